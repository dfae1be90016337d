/*
 * Appends the name of each design event to a list held in an engine module and writes it to the
 * service log; DesignEvents returns that list in recording order.
 */
#include "engine/Analytics.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
struct AnalyticsState {
    std::vector<std::string> events;
};
}  // namespace

void Analytics::RecordDesignEvent(const std::string& eventName) {
    Engine::Get().Module<AnalyticsState>().events.push_back(eventName);
    Log::Service("Analytics stand-in: design event " + eventName);
}

const std::vector<std::string>& Analytics::DesignEvents() { return Engine::Get().Module<AnalyticsState>().events; }

}  // namespace engine
