/*
 * Writes log lines to stderr through spdlog and passes each one on to an optional listener.
 */
#include "engine/platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::log {
namespace {

std::function<void(Level, std::string_view)> currentListener;

spdlog::level::level_enum Convert(Level level) {
    // Indexed by the value of Level, so the order here must match that enum.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    return Levels[int(level)];
}

spdlog::logger& Logger() {
    // Made at first use, so logging works even during static initialisation. The _st sink takes no
    // lock and must not be used from several threads at once.
    static spdlog::logger logger = [] {
        spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
        made.set_pattern("%^%l%$: %v");
        return made;
    }();
    return logger;
}

}  // namespace

void Write(Level level, std::string_view text) {
    Logger().log(Convert(level), spdlog::string_view_t(text.data(), text.size()));
    // The threshold does not apply here: the listener also gets messages that the logger drops.
    if (currentListener) currentListener(level, text);
}

void SetThreshold(Level level) { Logger().set_level(Convert(level)); }

void SetListener(std::function<void(Level, std::string_view)> listener) { currentListener = std::move(listener); }

}  // namespace engine::log
