/*
 * Reads the command line into the settings, plays the days asked for and reports how it went. A
 * successful outcome gives exit code 0 and any other gives 1, so a script can tell them apart.
 */
#include "autoplay/playthrough.h"
#include "engine/platform/log.h"
#include "scenes/command_line.h"

int main(int argc, char** argv) {
    autoplay::Settings settings;
    bool isVerbose = false;

    CLI::App options("Plays Griddle & Till by keys, mouse or touch, without a window.", "autoplay");
    // Options write straight into the settings as they are parsed, and those not given keep their
    // defaults.
    options.add_option("--days", settings.Days, "Play this many more days")
        ->type_name("N")
        ->required()
        ->check(CLI::Range(1, 100000));
    // The check answers with an error text, and an empty text means that the folder is accepted.
    options.add_option("--save-dir", settings.SaveFolder, "Go on from the save in this folder")
        ->type_name("DIR")
        ->required()
        ->check([](const std::string& folder) { return folder.empty() ? "a folder is expected" : ""; });
    options.add_option("--seed", settings.Seed, "Seed the random numbers")->type_name("N");
    options.add_flag("--phone", settings.IsPhone, "Play by touch, as on a phone");
    scenes::AddSizeOption(options, settings.Size);
    options.add_option("--language", settings.Language, "Choose this language in the options")->type_name("NAME");
    options.add_option("--shots", settings.ShotsFolder, "Keep a picture of each screen and station")->type_name("DIR");
    options.add_flag("--chaos", settings.IsChaotic, "Misbehave at random, and recover");
    options.add_flag("--verbose", isVerbose, "Print every task as it begins");

    return scenes::RunProgram(options, argc, argv, [&] {
        // The threshold is lowered before play begins, so that the first tasks are printed too.
        if (isVerbose) engine::log::SetThreshold(engine::log::Level::Debug);
        const autoplay::Outcome outcome = autoplay::Play(settings);
        // The reason for getting stuck goes to the error stream, which leaves the summary alone on
        // standard output.
        if (!outcome.Stuck.empty()) fmt::print(stderr, "{}\n", outcome.Stuck);
        fmt::print("{}\n", outcome.Summary());
        return outcome.IsSuccess() ? 0 : 1;
    });
}
