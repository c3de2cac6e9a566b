/*
 * Plays the game in a real window on a virtual X display, with xdotool supplying keys and mouse
 * movement, then ends it by signal and looks for the saved day. Play runs in a child process and
 * returns the first step that failed as text. The exit code is 0 either way, so the parent judges
 * by what was printed to stderr.
 */
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/window_host.h"
#include "game/player/walk_test.h"

using namespace game;

namespace {

/// Starts a virtual screen that ends with this process, and makes it the display.
bool StartDisplay() {
    int ends[2];
    if (pipe(ends) != 0) return false;
    if (fork() == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // Xvfb picks a free display number and writes it with a newline to the inherited pipe, so
        // that 99 becomes the display :99.
        execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", "640x360x24", nullptr);
        _exit(1);
    }
    // With the parent's copy of the write end closed, a child that cannot start Xvfb closes the
    // last one as it exits. The read then returns 0, the name stays a bare colon and the result is
    // false.
    close(ends[1]);
    std::string display = ":";
    for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    setenv("DISPLAY", display.c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    setenv("ALSOFT_DRIVERS", "null", true);
    return display.size() > 1;
}

class RealWindow : public WalkTest {
protected:
    /// Says what went wrong, or "played".
    std::string Play() {
        if (!StartDisplay()) return "Xvfb did not start";
        setenv("XDG_DATA_HOME", options.SaveFolder.c_str(), true);
        signal(SIGHUP, SIG_DFL);
        WindowHost window({.Title = "Test", .ProgramName = "test", .Icon = "textures/icon.png", .Size = {640, 360}});
        running.reset();
        Engine program(window);
        options.Scene = "Game";
        options.DeveloperSwitches.emplace();
        scenes::Launch(options);
        DebugManager::instance->AlwaysSkipTutorial = true;
        const auto leadsTo = [&](const std::string& gesture, const std::function<bool()>& outcome) {
            // The gesture is complete before the first frame runs; the game then has 300 frames to
            // show the outcome.
            if (std::system(("xdotool " + gesture).c_str()) != 0) return false;
            for (int frame = 0; frame < 300; ++frame) {
                program.Frame();
                if (outcome()) return true;
            }
            return false;
        };

        if (!leadsTo("mousemove 320 180", [] { return Legs().canMove && time::Now() > 1.5; })) return "no day began";
        const Vec3 start = Body().Position();
        const Vec3 right = Body().Right();
        if (!leadsTo("keydown a", [&] { return glm::dot(Body().Position() - start, right) < -0.5f; })) return "no walk";
        if (!leadsTo("keyup a", [] { return !Legs().isMoving; })) return "no stop";
        // At least about 12 degrees to the right of the starting direction and 6 degrees below the
        // horizon.
        const auto hasTurned = [&] { return glm::dot(Body().Forward(), right) > 0.2f && Eyes().Forward().y < -0.1f; };
        if (!leadsTo("mousemove_relative 160 80", hasTurned)) return "no turn";

        // A hang-up is passed on as SIGTERM, so this tries both.
        raise(SIGHUP);
        if (!leadsTo("sleep 0", [&] { return program.HasQuit(); })) return "no quit";
        return OnDisk().KeyExists(Key_CurrentDay) ? "played" : "no save";
    }

    [[noreturn]] void PlayAndExit() {
        std::fputs(Play().c_str(), stderr);
        std::filesystem::remove_all(options.SaveFolder);
        std::_Exit(0);
    }
};

TEST_F(RealWindow, RealKeysAndMouseMoveThePlayerAndATerminationSignalSavesTheDay) {
    // In a fresh process: this one may be drawing off screen already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(PlayAndExit(), testing::ExitedWithCode(0), "played$");
}

}  // namespace
