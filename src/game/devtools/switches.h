#pragma once

#include <functional>
#include <string_view>

namespace game {

class DebugManager;

using DeveloperSetting = std::function<void(DebugManager&)>;

/// Reads SWITCH or SWITCH=VALUE, where SWITCH names a field of DebugManager. A flag's value is true or false, and
/// true when left out. Throws std::invalid_argument, with one line that says what is wrong.
DeveloperSetting ParseDeveloperSwitch(std::string_view text);

}  // namespace game
