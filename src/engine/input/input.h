#pragma once

#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/host.h"
#include "engine/scene/event.h"

namespace engine {

/// Something the player can do, bound to keys in assets/data/input.json. Reports only while its map is enabled.
struct InputAction {
    std::string Name;
    /// A button starts and is performed as it goes down, and is canceled as it comes up.
    /// A direction is performed at every change of its value, the return to zero included.
    Event<> Started, Performed, Canceled;
    /// A direction's value; a button's is (1, 0) while it is held.
    Vec2 Value{};
};

struct InputActionMap {
    std::string Name;
    std::deque<InputAction> Actions;
    bool IsEnabled = false;

    /// Throws LoadError when the map has no such action.
    InputAction& operator[](std::string_view action);
};

/// A finger on the screen, or the left mouse button with a free cursor. Pixels from the bottom left corner.
struct Pointer {
    static constexpr int Mouse = -1;

    int Id = 0;
    Vec2 Position{};
    Vec2 Delta{};
    /// Both hold for a tap within one frame. A pointer is listed from the frame it begins to the frame it ends.
    bool Began = false;
    bool Ended = false;
};

namespace input {

bool Held(Key key);
/// In this frame.
bool Pressed(Key key);
bool Released(Key key);

/// Named buttons and axes of assets/data/input.json. An unknown name is never pressed and reads 0.
bool HasButton(std::string_view name);
bool Held(std::string_view button);
bool Pressed(std::string_view button);
/// Keys ease towards -1, 0 or 1; "Mouse X" and "Mouse Y" measure this frame's movement.
float Axis(std::string_view name);
float RawAxis(std::string_view name);

/// Null when there is no map of that name.
InputActionMap* FindActionMap(std::string_view name);

std::span<const Pointer> Pointers();
Vec2 MousePosition();
/// Notches turned in this frame, away from the player positive.
float Wheel();

/// Hides a key's present press from whoever asks later: the interface does so with a click that it takes.
void Consume(Key key);

/// A locked cursor is hidden and points at nothing.
void SetCursor(CursorMode mode);
CursorMode Cursor();

}  // namespace input
}  // namespace engine
