#include <cstdio>

#include "app/App.h"

int main(int argc, char** argv) {
    AppOptions options;
    if (auto error = options.Parse(argc, argv)) {
        std::fprintf(stderr, "%s\n%s", error->c_str(), AppOptions::Usage());
        return 64;
    }
    if (options.showHelp) {
        std::fputs(AppOptions::Usage(), stdout);
        return 0;
    }
    return RunApp(options);
}
