/*
 * Plays the game in a scripted host until enough days have passed or nothing moves forward any
 * more. Run takes one task at a time from the planner or from chaos, and Perform carries it out.
 * Time passes through the hands, which call back into Frame; that advances the engine, keeps the
 * score and audits the ledger. The scene, the day and the score can therefore change in the middle
 * of a task, and Frame breaks off such a task by throwing Interruption through it.
 */
#include "autoplay/playthrough.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "autoplay/chaos.h"
#include "autoplay/ledger.h"
#include "engine/engine.h"
#include "game/core/game_manager.h"
#include "game/core/global_variables.h"
#include "game/core/player_data_manager.h"
#include "game/frontend/options_manager.h"
#include "game/orders/orders_manager.h"
#include "scenes/launch.h"

namespace autoplay {
namespace {

/// It gives up when this much time, or this many tasks in a row, have come to nothing.
constexpr double PatienceSeconds = 900;
constexpr int MostFumblesInARow = 40;

/// Thrown through the task in hand when the scene changes under it, or when chaos takes over.
struct Interruption {};

int ResidentMegabytes() {
    long total = 0, resident = 0;
    // The second number is the resident size in pages. With pages of 4096 bytes, 25600 of them
    // make 104857600 bytes, and the shift by 20 turns that into 100. If the file cannot be read
    // the result is 0.
    std::ifstream("/proc/self/statm") >> total >> resident;
    return int(resident * sysconf(_SC_PAGESIZE) >> 20);
}

std::optional<Languages> LanguageNamed(const std::string& name) {
    const auto language = ParseEnum<Languages>(name);
    // An empty name passes as no choice at all; only a name that was given and is not known is an
    // error.
    if (!language && !name.empty()) throw std::invalid_argument("There is no language \"" + name + "\"");
    return language;
}

ScriptedHost HostFor(const Settings& settings) {
    ScriptedHost host;
    host.Device.IsMobile = settings.IsPhone;
    host.Device.Seed = settings.Seed;
    host.Size = settings.Size;
    host.FrameSeconds = settings.FrameSeconds;
    return host;
}

class Playthrough {
public:
    explicit Playthrough(const Settings& settings);
    // The listener holds a pointer to this object, so it must not outlive it.
    ~Playthrough() { log::SetListener({}); }

    Outcome Run();

private:
    void Launch();
    void Perform(const Task& task);
    void Frame();
    void KeepScore();
    void Photograph(const std::string& name);

    // The order of these members matters: the host is built from the settings, and the hands,
    // body, skills and planner each take references to members above them. The settings are not
    // copied and must outlive the object.
    const Settings& settings;
    Outcome outcome;
    ScriptedHost host = HostFor(settings);
    std::optional<Engine> engine;
    Hands hands{host, [this] { Frame(); }};
    Body body{hands};
    Skills skills{hands, body};
    Planner planner{hands, body, skills, LanguageNamed(settings.Language)};
    Chaos chaos{hands, body, skills, settings.Seed};
    Ledger ledger;

    // Empty outside the restaurant, which is how the rest of the class tells the menu from the
    // game.
    Ref<GameManager> scene;
    // Zero until a day has first been seen.
    int day = 0;
    bool wasOrderPending = false;
    bool isMisbehaving = false;
    double lastProgress = 0;
    int fumblesInARow = 0;
    std::string lastFumble;
    std::vector<std::string> photographed;
};

Playthrough::Playthrough(const Settings& settings) : settings(settings) {
    log::SetListener([this](log::Level level, std::string_view) { outcome.Errors += level == log::Level::Error; });
    if (!settings.ShotsFolder.empty()) {
        std::filesystem::create_directories(settings.ShotsFolder);
        skills.OnSight = [this](const std::string& sight) { Photograph(sight); };
        body.OnAimed = [this](const Object& target) {
            // The target is often only a part of a station, so its parents are searched for the
            // name.
            for (const Object* part = &target; part; part = part->Parent()) {
                if (part->Name.starts_with("Station_")) Photograph(part->Name);
            }
        };
    }
    Launch();
}

// Also used when the game has quit by itself. The new engine replaces the old one and starts from
// the same save folder. The first frame goes straight to the engine, so it is neither scored nor
// able to throw Interruption.
void Playthrough::Launch() {
    engine.emplace(host);
    scenes::Launch({.SaveFolder = settings.SaveFolder});
    engine->Frame();
}

Outcome Playthrough::Run() {
    while (outcome.Days < settings.Days && outcome.Stuck.empty()) {
        // Chaos keeps to the restaurant: in the menu it would sooner or later start a new game.
        isMisbehaving &= bool(scene);
        const Task task = isMisbehaving ? chaos.Next() : planner.Next();
        Perform(task);
        // Two limits are needed: one catches tasks that keep failing, the other catches tasks that
        // succeed without ever finishing an order or a day.
        if (fumblesInARow >= MostFumblesInARow || outcome.GameSeconds - lastProgress > PatienceSeconds) {
            outcome.Stuck = fmt::format("Stuck on day {} after {:.0f} s, trying to {}{}", day, outcome.GameSeconds,
                                        task.Intent, fumblesInARow ? ": " + lastFumble : "");
            if (skills.OnSight) Photograph("stuck");
        }
    }
    host.Send({.Type = HostEvent::Kind::Quit});
    // This bypasses the Frame of this class, which would answer the quit by launching the game
    // again.
    engine->Frame();
    outcome.Deeds = skills.Deeds;
    return outcome;
}

void Playthrough::Perform(const Task& task) {
    log::Debug("{:.1f} s: {}", outcome.GameSeconds, task.Intent);
    // Remembered now because Frame may set isMisbehaving during the task. A takeover in the middle
    // of a planner's task must survive to the next round of Run, so the flag is cleared below only
    // if this task was itself mischief.
    const bool isMischief = isMisbehaving;
    try {
        hands.LetGo();
        task.Do();
        fumblesInARow = 0;
    } catch (const Interruption&) {
    } catch (const Fumble& fumble) {
        if (!isMischief) {
            ++fumblesInARow;
            lastFumble = fumble.what();
            log::Info("{:.1f} s: failed to {}: {}", outcome.GameSeconds, task.Intent, lastFumble);
        }
    }
    // Mischief earns no orders, so its time must not count against the patience.
    if (isMischief) lastProgress = outcome.GameSeconds;
    // Time passes between tasks too, however quickly one has failed.
    try {
        hands.LetGo();
        hands.Wait(fumblesInARow ? 0.5f : hands.FrameSeconds());
    } catch (const Interruption&) {
    }
    if (isMischief) isMisbehaving = false;
}

void Playthrough::Frame() {
    const bool wasInRestaurant = scene;
    const Ref<Component> before = scene;
    engine->Frame();
    outcome.GameSeconds += host.FrameSeconds;
    if (engine->HasQuit()) Launch();
    scene = GameManager::instance;
    // A restart can replace one GameManager by another within a single frame, so comparing before
    // and after for presence is not enough. If there was one, the change shows in the old
    // reference having gone empty; if there was none, in a new one having appeared.
    const bool hasSceneChanged = wasInRestaurant ? !before : bool(scene);
    // An order that vanished with its scene was not completed and must not be counted.
    if (hasSceneChanged) wasOrderPending = false;
    KeepScore();
    ledger.Audit();

    const bool takesOver = settings.IsChaotic && !isMisbehaving && chaos.WantsToTakeOver();
    isMisbehaving |= takesOver;
    // Thrown last, so that this frame has already been scored and audited.
    if (hasSceneChanged || takesOver) throw Interruption{};
}

void Playthrough::KeepScore() {
    if (!scene || GlobalVariablesManager::CurrentDayNumber == 0) return;
    const bool isOrderPending = OrdersManager::instance->OrderIsPending;
    // An order counts on the frame where it stops being pending, and only then.
    if (std::exchange(wasOrderPending, isOrderPending) && !isOrderPending) {
        ++outcome.Orders;
        lastProgress = outcome.GameSeconds;
    }
    const int yesterday = std::exchange(day, GlobalVariablesManager::CurrentDayNumber);
    // The first day seen is only a starting point. A save that opens on day 3 goes from 0 to 3 and
    // counts nothing; the step from 3 to 4 counts as one day.
    if (yesterday == 0 || day == yesterday) return;
    ++outcome.Days;
    outcome.ResidentMegabytes.push_back(ResidentMegabytes());
    outcome.Money = PlayerDataManager::instance->CurrentMoney;
    lastProgress = outcome.GameSeconds;
    log::Info("Day {} is over, with $ {:.2f} in the till", yesterday, outcome.Money);
}

void Playthrough::Photograph(const std::string& name) {
    if (std::ranges::count(photographed, name)) return;
    photographed.push_back(name);
    // The name was added just before, so the numbers start at 01, and the third picture taken is
    // 03.
    engine->Screenshot(fmt::format("{}/{:02}_{}.png", settings.ShotsFolder, photographed.size(), name));
}

}  // namespace

std::string Outcome::Summary() const {
    return fmt::format(R"({{"days":{},"orders":{},"errors":{},"game_s":{:.1f},"wall_s":{:.1f},"rss_mb":[{}]}})", Days,
                       Orders, Errors, GameSeconds, WallSeconds, fmt::join(ResidentMegabytes, ","));
}

Outcome Play(const Settings& settings) {
    const auto start = std::chrono::steady_clock::now();
    // The temporary is destroyed at the end of this line, so the time measured includes shutting
    // the engine down.
    Outcome outcome = Playthrough(settings).Run();
    outcome.WallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return outcome;
}

}  // namespace autoplay
