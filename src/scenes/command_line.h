#pragma once

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/scene/math.h"

/// What the game and its tools share of being a program.
namespace scenes {

inline void AddSizeOption(CLI::App& options, engine::Vec2& size) {
    const auto parse = [&size](const std::string& text) {
        int width = 0, height = 0;
        char extra = 0;
        const bool isPair = std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) == 2;
        if (!isPair || std::min(width, height) < 200 || std::max(width, height) > 8192) {
            throw CLI::ValidationError("--size", "a size such as 1280x720 is expected, from 200 to 8192 each way");
        }
        size = {width, height};
    };
    options.add_option_function<std::string>("--size", parse, "Screen size in pixels")->type_name("WxH");
}

/// Reads the options and runs `body`. A failure is one line, and exit code 2 for a bad option or 1 for anything else.
inline int RunProgram(CLI::App& options, int argc, char** argv, const std::function<int()>& body) {
    const auto fail = [&](const std::exception& error, int code) {
        fmt::print(stderr, "{}: {}\n", options.get_name(), error.what());
        return code;
    };
    try {
        options.parse(argc, argv);
        return body();
    } catch (const CLI::Success& help) {
        return options.exit(help);
    } catch (const CLI::ParseError& error) {
        return fail(error, 2);
    } catch (const std::invalid_argument& error) {
        return fail(error, 2);
    } catch (const std::exception& error) {
        return fail(error, 1);
    }
}

}  // namespace scenes
