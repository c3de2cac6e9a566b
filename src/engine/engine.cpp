/*
 * Ties the systems together and runs the frame. A frame changes scene if one waits, reads time and
 * events from the host, simulates, and draws only if a picture is due. The systems share one
 * Clock, and the order of the calls in Simulate decides what each sees of the others' work. The
 * free functions at the end reach the same state through Systems::Get.
 */
#include "engine/engine.h"

#include "engine/animation/tween_system.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/application.h"
#include "engine/render/render_system.h"
#include "engine/scene/clock.h"
#include "engine/scene/random.h"
#include "engine/scene/routine_system.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/services/services.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

/// While game time stands still and nobody touches anything, one picture in this many real seconds is enough.
constexpr double RestingPictureSeconds = 1;

}  // namespace

/// The world comes last, so that every system is there for as long as any component is.
struct Engine::Systems : System<Engine::Systems> {
    engine::Host& Host;
    engine::Clock Clock;
    InputSystem Input{Host};
    PhysicsSystem Physics;
    AudioSystem Audio{Host.Sound()};
    RoutineSystem Routines;
    TweenSystem Tweens;
    RenderSystem Renderer;
    UiSystem Interface;
    engine::Services Services;
    engine::World World;

    std::vector<HostEvent> Events;
    int FrameRateCap = 60;
    // Game time that physics has not yet stepped through; less than one step once StepPhysics is
    // done.
    float UnsteppedSeconds = 0;
    double StirredAt = 0;
    double DrawnAt = 0;
    Vec2 DrawnSize{};
    bool IsInBackground = false;
    bool WantsToQuit = false;
    bool HasQuit = false;

    explicit Systems(engine::Host& host) : Host(host) {}

    void ReadHost();
    void StepPhysics();
    void Simulate();
    bool IsPictureDue();
};

void Engine::Systems::ReadHost() {
    const float elapsed = Host.WaitForFrame(FrameRateCap);
    // Uses the state from before this frame's events, so the frame that brings the program back
    // still counts as no time and the absence does not reach the game.
    Clock.Advance(IsInBackground ? 0 : elapsed);
    Events.clear();
    Host.Poll(Events);
    Input.Frame(Events);

    for (const HostEvent& event : Events) {
        // Adds to the flag, so that a request made through application::Quit is not lost.
        WantsToQuit |= event.Type == HostEvent::Kind::Quit;
        if (event.Type != HostEvent::Kind::Background && event.Type != HostEvent::Kind::Foreground) continue;
        IsInBackground = event.Type == HostEvent::Kind::Background;
        World.ForEachCreated([this](Component& component) { component.OnApplicationPause(IsInBackground); });
    }
}

void Engine::Systems::StepPhysics() {
    // With 2.5 steps of time gathered, this steps twice and interpolates at 0.5. A short frame may
    // not step at all, and only the interpolation moves on.
    for (UnsteppedSeconds += Clock.Delta; UnsteppedSeconds >= time::PhysicsStep;
         UnsteppedSeconds -= time::PhysicsStep) {
        World.Run(Phase::PhysicsStep);
        Physics.Step();
    }
    Physics.Interpolate(UnsteppedSeconds / time::PhysicsStep);
}

// Sounds that have run out go before game code runs, and cameras move after the last phase. Audio
// ends after that, so it hears sources and listener where this frame leaves them. Destroyed
// objects are freed last, when no phase of this frame can still come upon them.
void Engine::Systems::Simulate() {
    Renderer.BeginFrame();
    Audio.BeginFrame();
    StepPhysics();
    Interface.Update();
    World.Run(Phase::Frame);
    Routines.Frame();
    Tweens.Frame();
    World.Run(Phase::Think);
    World.Run(Phase::Animate);
    World.Run(Phase::LateFrame);
    Renderer.MoveCameras();
    Audio.EndFrame(IsInBackground);
    World.FreeDestroyed();
}

bool Engine::Systems::IsPictureDue() {
    if (!Host.WantsPicture()) return false;
    const double now = Clock.RealNow;
    const Vec2 lastSize = std::exchange(DrawnSize, Host.ScreenSize());
    if (Clock.Scale != 0 || !Events.empty() || Tweens.RunsOnRealTime() || DrawnSize != lastSize) StirredAt = now;
    // For a second after the last stir every frame is drawn. After that, a picture drawn 0.3
    // seconds ago puts the next one off, and one drawn a full second ago does not.
    if (now - StirredAt > RestingPictureSeconds && now - DrawnAt < RestingPictureSeconds) return false;
    DrawnAt = now;
    return true;
}

Engine::Engine(Host& host) : systems_(std::make_unique<Systems>(host)) { Random() = Generator(host.Facts().Seed); }

// Destroys the world's objects while the systems are all still whole, since components may call on
// them as they go.
Engine::~Engine() { systems_->World.DestroyAll(true); }

void Engine::Run() {
    while (!HasQuit()) Frame();
}

void Engine::Frame() {
    Systems& all = *systems_;
    all.World.ChangeScene();
    all.ReadHost();
    all.Simulate();
    if (all.IsPictureDue()) {
        Draw();
        all.Host.Present();
    }
    // The exchange lets components hear of quitting once, after the frame's work is done, even if
    // Frame is called again.
    if (all.WantsToQuit && !std::exchange(all.HasQuit, true)) all.World.ForEachCreated(&Component::OnApplicationQuit);
}

bool Engine::HasQuit() const { return systems_->HasQuit; }

// Leaves presenting to Frame, so that Screenshot can draw without showing the picture.
void Engine::Draw() {
    systems_->Host.BeginPicture();
    systems_->Renderer.Draw();
}

void Engine::Screenshot(const std::string& path) {
    Draw();
    systems_->Renderer.SaveScreen(path);
}

Services& OutsideServices() { return Engine::Systems::Get().Services; }

const DeviceFacts& application::Facts() { return Engine::Systems::Get().Host.Facts(); }
Vec2 application::ScreenSize() { return Engine::Systems::Get().Host.ScreenSize(); }
void application::SetFrameRateCap(int framesPerSecond) { Engine::Systems::Get().FrameRateCap = framesPerSecond; }
void application::Quit() { Engine::Systems::Get().WantsToQuit = true; }

}  // namespace engine
