#pragma once
// Stand-in for opening an address in the device's browser or store application. Only https
// addresses are opened; anything else is refused with an error line. A desktop run records the
// address and logs it instead of starting a browser, so runs stay repeatable.
#include <string>
#include <vector>

namespace engine {

class Browser {
public:
    // Whether the address was opened.
    static bool OpenURL(const std::string& url);
    static const std::vector<std::string>& Opened();
};

}  // namespace engine
