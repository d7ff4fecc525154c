#pragma once
// The registry of screens that pictures are taken of: each entry builds one screen in a driver,
// in the state a player would see it.

#include <functional>
#include <string>
#include <vector>

namespace engine::testing {

class Driver;

struct ScreenEntry {
    std::string name;
    std::function<bool(Driver&)> build;  // false when the screen could not be built
};

void RegisterScreen(std::string name, std::function<bool(Driver&)> build);
const std::vector<ScreenEntry>& Screens();

// The engine's own pages.
void RegisterEngineScreens();

}  // namespace engine::testing
