find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(system REQUIRED IMPORTED_TARGET
    bullet fontconfig freetype2 glesv2 harfbuzz libunibreak openal sdl2 sndfile stb)

# These come with no package description.
find_path(RECAST_INCLUDE Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(library IN ITEMS Recast Detour DetourCrowd tinygltf)
    find_library(${library}_LIBRARY ${library} REQUIRED)
    list(APPEND plain_libraries ${${library}_LIBRARY})
endforeach()

add_library(engine_dependencies INTERFACE)
target_include_directories(engine_dependencies SYSTEM INTERFACE ${RECAST_INCLUDE})
target_link_libraries(engine_dependencies INTERFACE
    PkgConfig::system ${plain_libraries} nlohmann_json::nlohmann_json spdlog::spdlog)
