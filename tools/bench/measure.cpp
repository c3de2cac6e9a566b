#include "bench/measure.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <array>
#include <chrono>

#include "bench/allocations.h"
#include "bench/floor_pass.h"
#include "bench/look.h"
#include "bench/rush_hour.h"
#include "engine/engine.h"

namespace bench {
namespace {

using namespace engine;

constexpr int SimulatedFrames = 1200;
/// The floor and the quality levels take turns, so that whatever else the machine does weighs on all alike.
constexpr int Turns = 8;
constexpr int PicturesPerTurn = 25;
/// The first of a turn are not counted: a change of quality makes new buffers and shaders.
constexpr int SettlingPictures = 3;

using Samples = std::vector<double>;

double Percentile(Samples samples, int percent) {
    std::ranges::sort(samples);
    return samples[samples.size() * percent / 100];
}

double Median(const Samples& samples) { return Percentile(samples, 50); }

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

template <class Drawing>
void TimeTurn(Samples& times, Drawing draw) {
    for (int picture = -SettlingPictures; picture < PicturesPerTurn; ++picture) {
        const double time = Milliseconds([&] {
            draw();
            glFinish();
        });
        if (picture >= 0) times.push_back(time);
    }
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

}  // namespace

std::string Measure() {
    ScriptedHost host;
    // This counts the mixing itself too, which a sound device would do on a thread of its own.
    host.Output = SoundOutput::Memory;
    Engine engine(host);
    const auto frame = [&] { engine.Frame(); };
    autoplay::Hands hands(host, frame);

    LaunchBusyDay();
    const double sceneLoad = Milliseconds(frame);
    PlayUntilRushHour(hands);

    Samples simulation, allocations;
    for (int i = 0; i < SimulatedFrames; ++i) {
        const long before = AllocationCount();
        const double time = Milliseconds(frame);
        allocations.push_back(double(AllocationCount() - before));
        simulation.push_back(time);
    }

    host.DrawsFrames = true;
    host.BeginPicture();
    const FloorPass floorPass;
    Samples floor;
    std::array<Samples, graphics::QualityLevelCount> frames;
    graphics::Statistics most;
    for (int turn = 0; turn < Turns; ++turn) {
        TimeTurn(floor, [&] { floorPass.Draw(host.Size); });
        for (int level = 0; level < graphics::QualityLevelCount; ++level) {
            graphics::SetQualityLevel(level);
            TimeTurn(frames[level], frame);
            most.DrawCalls = std::max(most.DrawCalls, graphics::LastPicture().DrawCalls);
            most.Triangles = std::max(most.Triangles, graphics::LastPicture().Triangles);
        }
    }

    // Last, so that the extra meshes weigh on no other figure.
    const LookCosts looks = TimeLooks();

    return fmt::format(R"({{"sim_ms_median":{:.3f},"sim_ms_p99":{:.3f},"allocs_median":{},"draw_calls":{},)"
                       R"("triangles":{},"floor_ms":{:.2f},"frame_ms":[{:.2f},{:.2f},{:.2f}],"scene_load_ms":{:.0f},)"
                       R"("peak_rss_mb":{},"look_us":[{:.2f},{:.2f}],"ray_us":[{:.2f},{:.2f}]}})",
                       Median(simulation), Percentile(simulation, 99), Median(allocations), most.DrawCalls,
                       most.Triangles, Median(floor), Median(frames[0]), Median(frames[1]), Median(frames[2]),
                       sceneLoad, PeakMegabytes(), looks.Look[0], looks.Look[1], looks.Ray[0], looks.Ray[1]);
}

}  // namespace bench
