#pragma once

#include <array>
#include <bitset>

#include "engine/input/input.h"
#include "engine/scene/system.h"

namespace engine {

/// Turns the host's events into this frame's keys, axes, actions and pointers.
class InputSystem : public System<InputSystem> {
public:
    using Keys = std::bitset<std::size_t(Key::Count)>;

    struct NamedButton {
        std::string Name;
        Keys Bound;
    };

    struct NamedAxis {
        std::string Name;
        Keys Negative, Positive;
        /// A mouse axis reads the movement times this; a key axis has none.
        Vec2 PerMousePixel{};
        float Raw = 0;
        float Smooth = 0;
    };

    Keys Held, Pressed, Released, Consumed;
    std::vector<NamedButton> Buttons;
    std::vector<NamedAxis> Axes;
    std::deque<InputActionMap> Maps;
    std::vector<Pointer> Pointers;
    Vec2 MousePosition{};
    float Wheel = 0;
    CursorMode Cursor = CursorMode::Free;

    explicit InputSystem(Host& host);

    void Frame(std::span<const HostEvent> events);
    void SetCursor(CursorMode mode);
    Keys HeldUnconsumed() const { return Held & ~Consumed; }

private:
    struct Binding {
        InputActionMap* Map;
        InputAction* Action;
        /// A button has only the first.
        Keys Right, Left, Up, Down;
        bool IsDirection;
    };

    void Handle(const HostEvent& event);
    void SetKey(Key key, bool isDown);
    void MovePointer(int id, Vec2 position, bool ends);
    void UpdateAxes();
    void UpdateAction(const Binding& binding);
    float Push(const Keys& negative, const Keys& positive) const;

    Host& host_;
    std::vector<Binding> bindings_;
    Vec2 mouseDelta_{};
};

}  // namespace engine
