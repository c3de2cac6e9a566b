#pragma once

#include <string>

#include "game/core/prelude.h"

namespace engine {
class Label;
class RigidBody;
}  // namespace engine

/// A way to try a cabinet away from the restaurant: walk up to it, press a key, play.
namespace game::ArcadeMiniGames {

class BaseController;
class InputController;

/// Turns its object with the mouse.
class SimpleMouseLook final : public Component {
public:
    float sensitivityX = 2, sensitivityY = 2;
    float minimumY = -80, maximumY = 80;
    /// The pitch: positive looks down.
    float rotationY = 0;

    void OnFrame() override;
};

/// A rigid body that walks the way the mouse look below it faces.
class SimplePlayer final : public Component {
public:
    static inline Ref<SimplePlayer> Instance;

    float speed = 5;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

    void LockCamera();
    /// The look goes on from that rotation's pitch.
    void UnlockCamera(const Quat& rotation);

private:
    Ref<SimpleMouseLook> cam;
    Ref<RigidBody> rigidbody;
};

/// Keeps a cabinet's game active while a body is inside the trigger on its object.
class TriggerActivator final : public Component {
public:
    Ref<BaseController> ArcadeController;

    void OnTriggerEnter(Collider&) override;
    void OnTriggerExit(Collider&) override;
};

/// On a cabinet's controller: offers it to a camera nearby, flies that to the screen and back, and switches the input.
class ArcadeInteractor final : public Component {
public:
    Ref<Object> CenterPosition;
    float radius = 0;
    std::string UseButton = "Use", QuitButton = "Use";
    Ref<Object> CameraPosition;
    float transitionDuration = 1;
    Ref<Label> UseButtonDisplay;

    bool inTransition = false;
    bool arcadeInUse = false;

    void OnStart() override;
    void OnFrame() override;

private:
    /// E stands in for an input that is not defined.
    static bool GetButtonDown(std::string_view name);
    void OnGameEnd(float score, bool newHighScore, int place);
    void Offer(const Object& camera);
    void StartFlight(bool isEntering);
    void FlyIn(Object& camera);
    void FlyOut(Object& camera);

    Ref<BaseController> arcadeController;
    Ref<InputController> inputController;
    float transitionProgress = 0;
    Vec3 startPos{};
    Quat startRot = NoRotation;
    bool wasInRange = false;
};

/// Beside an interactor, does what that leaves to its scene: keeps the walker from strolling off on the keys that
/// play the game, and sends the start pulses.
class DemoAttendant final : public Component {
public:
    /// How long the start screen and the high scores stay.
    float ScreenSeconds = 1.5f;

    void OnFrame() override;

private:
    float waited = 0;
};

}  // namespace game::ArcadeMiniGames
