#pragma once
#include "app/AppOptions.h"

// Runs the game with the given options; returns the process exit code.
int RunApp(const AppOptions& options);
