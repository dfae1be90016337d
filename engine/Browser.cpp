/*
 * Checks an address, then adds it to a list in an engine module and logs it; a refused address is
 * not recorded.
 */
#include "engine/Browser.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {
struct BrowserRecord {
    std::vector<std::string> opened;
};
BrowserRecord& Record() { return Engine::Get().Module<BrowserRecord>(); }
}  // namespace

bool Browser::OpenURL(const std::string& url) {
    const bool https = url.rfind("https://", 0) == 0 && url.size() > 8;
    bool printable = true;
    // Spaces, control characters and DEL are refused.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) printable = false;
    if (!https || !printable) {
        Log::Error("Browser: refused to open an address that is not a plain https address.");
        return false;
    }
    Record().opened.push_back(url);
    Log::Service("Browser stand-in: open " + url);
    return true;
}

const std::vector<std::string>& Browser::Opened() { return Record().opened; }

}  // namespace engine
