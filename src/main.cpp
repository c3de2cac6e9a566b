/*
 * Turns the command line into window and launch options, then builds the window host, the engine
 * and the first scene and runs the main loop. The options write straight into local variables,
 * which the callback given to RunProgram reads, so they have to be declared before it.
 */
#include <CLI/CLI.hpp>

#include "engine/engine.h"
#include "engine/platform/log.h"
#include "engine/platform/window_host.h"
#include "scenes/command_line.h"
#include "scenes/launch.h"

int main(int argc, char** argv) {
    engine::WindowOptions window{.Title = "Griddle & Till", .ProgramName = "griddle", .Icon = "textures/icon.png"};
    scenes::LaunchOptions launch;
    std::string services;
    std::vector<std::string> switches;

    CLI::App options("Griddle & Till: run a diner, one order at a time.", "griddle");
    options.add_flag("--phone", window.ActsAsPhone, "Play as on a phone, the mouse being a finger");
    scenes::AddSizeOption(options, window.Size);
    options.add_flag("--fullscreen", window.IsFullscreen, "Fill the screen");
    options.add_option("--save-dir", launch.SaveFolder, "Keep progress.sav in this folder")->type_name("DIR");
    options.add_option("--seed", window.Seed, "Seed the random numbers")->type_name("N");
    options.add_option("--scene", launch.Scene, "Open this scene first")->type_name("NAME");
    options.add_option("--services", services, "Ads, consent and review: none, or labelled placards")
        ->check(CLI::IsMember({"offline", "demo"}));
    options.add_flag("--playtest", launch.IsPlayTest, "No ads, no review prompt, quick deliveries");
    const CLI::Option* developer = options.add_option("--dev", switches, "Developer tools, with these switches")
                                       ->type_name("SWITCH[=VALUE]")
                                       ->expected(0, -1);

    return scenes::RunProgram(options, argc, argv, [&] {
        // Leaving the option out has the same effect as "offline"; other words are refused while
        // parsing.
        launch.UsesDemoServices = services == "demo";
        std::erase(switches, "");
        // Asks whether the option was given, not whether it has switches, so a bare --dev still
        // turns on debug logging.
        if (*developer) {
            launch.DeveloperSwitches = switches;
            engine::log::SetThreshold(engine::log::Level::Debug);
        }
        scenes::Check(launch);
        window.DataFolder = launch.SaveFolder;

        engine::WindowHost host(window);
        // Declared after the host it uses, so it is destroyed before it.
        engine::Engine engine(host);
        scenes::Launch(launch);
        engine.Run();
        return 0;
    });
}
