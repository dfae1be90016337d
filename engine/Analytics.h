#pragma once
// Local stand-in for the analytics client: design events by name, recorded for tests.
#include <string>
#include <vector>

namespace engine {

class Analytics {
public:
    static void RecordDesignEvent(const std::string& eventName);
    static const std::vector<std::string>& DesignEvents();
};

}  // namespace engine
