/*
 * Locates the assets folder on first use and reads files below it whole. Both a missing folder and
 * an unreadable file end in LoadError.
 */
#include "engine/storage/assets.h"

#include <SDL.h>

#include <filesystem>

namespace engine {
namespace {

std::string FindAssetFolder() {
    const std::unique_ptr<char, void (*)(void*)> base(SDL_GetBasePath(), SDL_free);
    const std::filesystem::path programs = base ? base.get() : ".";
    // Tried in this order from the program's folder, or from the working directory if SDL gives
    // none: /opt/g/bin/ leads first to /opt/g/share/griddle/assets.
    for (const char* place : {"../share/griddle/assets", "../assets", "assets"}) {
        const std::filesystem::path folder = (programs / place).lexically_normal();
        if (std::filesystem::is_directory(folder)) return folder.string() + "/";
    }
    throw LoadError("The assets folder was not found beside " + programs.string());
}

}  // namespace

std::string AssetPath(std::string_view relative) {
    // A search that throws leaves this unset, so the next call searches again.
    static const std::string folder = FindAssetFolder();
    return folder + std::string(relative);
}

std::string ReadAsset(std::string_view relative) {
    std::size_t size = 0;
    const std::unique_ptr<void, void (*)(void*)> bytes(SDL_LoadFile(AssetPath(relative).c_str(), &size), SDL_free);
    if (!bytes) throw LoadError("assets/" + std::string(relative) + ": cannot be read");
    return {static_cast<const char*>(bytes.get()), size};
}

}  // namespace engine
