/*
 * Formats a line with fmt, which checks the format string against the argument types at compile
 * time, and hands the text to Write under the level its function is named for. The formatting is
 * done before Write sees the level, so a line too low to be printed costs it too.
 */
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine::log {

// In order of rising gravity, which gives the threshold its meaning.
enum class Level { Debug, Info, Warning, Error };

void Write(Level level, std::string_view text);

/// Lines below this level are not printed. Info by default.
void SetThreshold(Level level);

/// Hears every line, printed or not, until replaced.
void SetListener(std::function<void(Level, std::string_view)> listener);

template <class... Arguments>
void Debug(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Debug, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
}

template <class... Arguments>
void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    Write(Level::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
}

}  // namespace engine::log
