/*
 * Steps a real engine frame by frame on a scripted host and gathers what it logs. Advance,
 * AdvanceUntil, Tap and TapAt all move time through Frames. The listener set on construction puts
 * every message into `logged` and errors into `errors_` too, and the destructor turns the errors
 * nobody took into test failures.
 */
#include "support/engine_test.h"

using namespace engine;

EngineTest::EngineTest() {
    log::SetThreshold(log::Level::Warning);
    log::SetListener([this](log::Level level, std::string_view text) {
        logged.emplace_back(text);
        if (level == log::Level::Error) errors_.emplace_back(text);
    });
    RestartEngine();
}

EngineTest::~EngineTest() {
    // The engine ends while the listener is still set, so that errors logged during its shutdown
    // count as well.
    running.reset();
    log::SetListener({});
    for (const std::string& error : errors_) ADD_FAILURE() << "Logged: " << error;
}

// emplace destroys the old engine before it builds the new one, so two never share `host`.
void EngineTest::RestartEngine() { running.emplace(host); }

void EngineTest::Build(std::function<void()> build) {
    scene::Register("Test", std::move(build));
    scene::Load("Test");
    Frames();
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) running->Frame();
}

void EngineTest::Advance(float seconds) { Frames(int(std::lround(seconds / host.FrameSeconds))); }

bool EngineTest::AdvanceUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tried before the first frame, so one that holds already costs no time.
    for (; seconds > 0 && !condition(); seconds -= host.FrameSeconds) Frames();
    return condition();
}

void EngineTest::Tap(Key key) {
    host.Press(key);
    Frames();
    host.Release(key);
    Frames();
}

void EngineTest::TapAt(Vec2 pixel) {
    if (!host.Device.IsMobile) {
        host.MoveMouseTo(pixel);
        return Tap(Key::MouseLeft);
    }
    host.TouchDown(0, pixel);
    Frames();
    host.TouchUp(0, pixel);
    Frames();
}

std::vector<std::string> EngineTest::TakeErrors() { return std::exchange(errors_, {}); }

bool EngineTest::WasLogged(std::string_view text) const {
    return std::ranges::any_of(logged, [&](const std::string& line) { return line.find(text) != line.npos; });
}
