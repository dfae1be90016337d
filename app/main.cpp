#include <malloc.h>

#include <cstdio>

#include "app/App.h"

int main(int argc, char** argv) {
    // Start-up art is painted on helper threads; with an arena each, every helper would keep the
    // canvases it freed resident (about 9 MB). They allocate seldom, so all threads share one.
    mallopt(M_ARENA_MAX, 1);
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
