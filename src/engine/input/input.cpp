/*
 * Turns the host's events into keys, pointers, axes and actions. The constructor reads the
 * bindings from the input data. Each frame, Frame clears what lasts one frame only, handles the
 * events in order, and then works out axes and actions from the resulting keys. The input
 * functions at the end read that state; Consume changes it, so that code running later in the
 * frame no longer sees the key.
 */
#include "engine/input/input_system.h"
#include "engine/scene/time.h"
#include "engine/storage/assets.h"
#include "engine/storage/data.h"

namespace engine {
namespace {

using Keys = InputSystem::Keys;

// An axis takes a sixth of a second from 0 to 1, and a third from -1 to 1.
constexpr float AxisEasePerSecond = 6;

// Relies on the order of Key: the letters in a row from A, then the names of this table from Up
// on. "C" gives A + 2, and "Left" gives Up + 2.
Key KeyNamed(const Data& data) {
    constexpr std::string_view AfterLetters[] = {"Up",      "Down",      "Left",       "Right",      "Space",
                                                 "Tab",     "Enter",     "Escape",     "Back",       "Shift",
                                                 "Control", "MouseLeft", "MouseRight", "MouseMiddle"};
    // Checks the number of names but not their order, which must be kept in step with Key by hand.
    static_assert(std::size(AfterLetters) == int(Key::Count) - int(Key::Up));

    const std::string name = data.AsString();
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return Key(int(Key::A) + name[0] - 'A');
    const auto found = std::ranges::find(AfterLetters, name);
    // Fail must not return, or the line below would give Key::Count.
    if (found == std::end(AfterLetters)) data.Fail("there is no such key");
    return Key(int(Key::Up) + (found - AfterLetters));
}

Keys ReadKeys(const Data& list) {
    Keys keys;
    for (const Data& name : list.Items()) keys.set(std::size_t(KeyNamed(name)));
    return keys;
}

// Gives null for an unknown name. The result points into the list, so it lasts only as long as the
// element stays in place.
template <class List>
auto* FindNamed(List& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &List::value_type::Name);
    return found == list.end() ? nullptr : &*found;
}

bool AnyOf(std::string_view button, const Keys& keys) {
    const auto* found = FindNamed(InputSystem::Get().Buttons, button);
    return found && (found->Bound & keys).any();
}

}  // namespace

InputAction& InputActionMap::operator[](std::string_view action) {
    InputAction* found = FindNamed(Actions, action);
    if (!found) throw LoadError("assets/data/input.json > " + Name + ": no action \"" + std::string(action) + "\"");
    return *found;
}

InputSystem::InputSystem(Host& host) : host_(host) {
    const Data& data = Data::Load("input");
    for (const auto& [name, keys] : data["buttons"].Members()) Buttons.push_back({name, ReadKeys(keys)});
    for (const auto& [name, axis] : data["axes"].Members()) {
        // An axis is either moved by the mouse or pushed by keys; with perMousePixel, any key
        // lists are not read.
        if (axis.Has("perMousePixel")) {
            Axes.push_back({.Name = name, .PerMousePixel = axis["perMousePixel"].AsVec2()});
        } else {
            Axes.push_back({name, ReadKeys(axis["negative"]), ReadKeys(axis["positive"])});
        }
    }
    for (const auto& [mapName, actions] : data["maps"].Members()) {
        // Bindings keep pointers to the maps and their actions, so neither may move once it has
        // been added.
        InputActionMap& map = Maps.emplace_back(mapName);
        for (const auto& [name, keys] : actions.Members()) {
            InputAction* action = &map.Actions.emplace_back(name);
            if (keys.IsList()) {
                // A plain list of keys is stored as Right, so the action's value is (1, 0) while
                // one is down and (0, 0) otherwise.
                bindings_.push_back({.Map = &map, .Action = action, .Right = ReadKeys(keys), .IsDirection = false});
            } else {
                bindings_.push_back({&map, action, ReadKeys(keys["right"]), ReadKeys(keys["left"]),
                                     ReadKeys(keys["up"]), ReadKeys(keys["down"]), true});
            }
        }
    }
}

void InputSystem::Frame(std::span<const HostEvent> events) {
    Pressed.reset();
    Released.reset();
    // A consumed key stays so until it is let go; the next press then counts again.
    Consumed &= Held;
    Wheel = 0;
    mouseDelta_ = {};
    // An ended pointer stays in the list for the rest of its frame, so that its end can be seen,
    // and goes here.
    std::erase_if(Pointers, [](const Pointer& pointer) { return pointer.Ended; });
    // Keeps the id and place and clears the rest, so Began and Delta tell of one frame only.
    for (Pointer& pointer : Pointers) pointer = {.Id = pointer.Id, .Position = pointer.Position};

    for (const HostEvent& event : events) Handle(event);

    UpdateAxes();
    for (const Binding& binding : bindings_) {
        // While a map is disabled its actions keep their last value. Once it is enabled, the first
        // update compares the keys with that old value.
        if (binding.Map->IsEnabled) UpdateAction(binding);
    }
}

void InputSystem::Handle(const HostEvent& event) {
    using Kind = HostEvent::Kind;
    switch (event.Type) {
        case Kind::KeyDown: return SetKey(event.Key, true);
        case Kind::KeyUp: return SetKey(event.Key, false);
        case Kind::Wheel: Wheel += event.Delta.y; return;
        case Kind::MouseMove:
            mouseDelta_ += event.Delta;
            MousePosition = event.Position;
            return MovePointer(Pointer::Mouse, MousePosition, false);
        case Kind::TouchDown:
            return Pointers.push_back({.Id = event.Finger, .Position = event.Position, .Began = true});
        case Kind::TouchMove: return MovePointer(event.Finger, event.Position, false);
        case Kind::TouchUp: return MovePointer(event.Finger, event.Position, true);
        case Kind::Background:
            // Whatever is let go while the program is away is never reported.
            Released |= std::exchange(Held, {});
            // Ended pointers are still listed for this frame and removed at the start of the next.
            for (Pointer& pointer : Pointers) pointer.Ended = true;
            return;
        default: return;
    }
}

void InputSystem::SetKey(Key key, bool isDown) {
    const auto bit = std::size_t(key);
    // A repeated KeyDown is no new press, and a KeyUp that arrives after Background has cleared
    // Held is no second release.
    if (key == Key::None || Held[bit] == isDown) return;
    Held[bit] = isDown;
    (isDown ? Pressed : Released).set(bit);

    // The left button also acts as a pointer, so that mouse and touch can be read alike. None
    // begins while the cursor is locked, and a release then finds nothing to end.
    if (key != Key::MouseLeft) return;
    if (!isDown) {
        MovePointer(Pointer::Mouse, MousePosition, true);
    } else if (Cursor != CursorMode::Locked) {
        Pointers.push_back({.Id = Pointer::Mouse, .Position = MousePosition, .Began = true});
    }
}

void InputSystem::MovePointer(int id, Vec2 position, bool ends) {
    for (Pointer& pointer : Pointers) {
        // An ended pointer is passed over because a new one with the same id may have begun in the
        // same frame, as in a quick double click.
        if (pointer.Id != id || pointer.Ended) continue;
        pointer.Delta += position - pointer.Position;
        pointer.Position = position;
        pointer.Ended = ends;
    }
}

float InputSystem::Push(const Keys& negative, const Keys& positive) const {
    // A tap that begins and ends within one frame still counts for that frame.
    const Keys down = HeldUnconsumed() | Pressed;
    // Gives -1, 0 or 1; keys held on both sides cancel out.
    return float((down & positive).any()) - float((down & negative).any());
}

void InputSystem::UpdateAxes() {
    const float step = AxisEasePerSecond * time::RealDelta();
    for (NamedAxis& axis : Axes) {
        // Mouse movement is already an amount per frame, so it is neither eased nor scaled by
        // time: 10 pixels at 0.1 each give 1.
        if (axis.PerMousePixel != Vec2()) {
            axis.Smooth = axis.Raw = glm::dot(mouseDelta_, axis.PerMousePixel);
        } else {
            axis.Raw = Push(axis.Negative, axis.Positive);
            // Moves toward Raw by one step at most and does not overshoot. At 60 frames a second a
            // step is 0.1, so a full push takes ten frames.
            axis.Smooth += std::clamp(axis.Raw - axis.Smooth, -step, step);
        }
    }
}

// The value is stored before the callbacks, so they can read the new one. From rest, a push calls
// Started and then Performed. A direction that goes from (0, 1) to (1, 1) calls Performed again,
// and on release Performed and then Canceled; a plain action only calls Canceled on release.
void InputSystem::UpdateAction(const Binding& binding) {
    InputAction& action = *binding.Action;
    const Vec2 value{Push(binding.Left, binding.Right), Push(binding.Down, binding.Up)};
    const Vec2 previous = std::exchange(action.Value, value);
    if (value == previous) return;
    if (previous == Vec2()) action.Started();
    if (binding.IsDirection || value != Vec2()) action.Performed();
    if (value == Vec2()) action.Canceled();
}

void InputSystem::SetCursor(CursorMode mode) {
    Cursor = mode;
    host_.SetCursor(mode);
}

bool input::Held(Key key) { return InputSystem::Get().HeldUnconsumed()[std::size_t(key)]; }
bool input::Pressed(Key key) { return InputSystem::Get().Pressed[std::size_t(key)]; }
// Unlike the two above, this is not affected by Consume.
bool input::Released(Key key) { return InputSystem::Get().Released[std::size_t(key)]; }

bool input::HasButton(std::string_view name) { return FindNamed(InputSystem::Get().Buttons, name); }
bool input::Held(std::string_view button) { return AnyOf(button, InputSystem::Get().HeldUnconsumed()); }
bool input::Pressed(std::string_view button) { return AnyOf(button, InputSystem::Get().Pressed); }

float input::Axis(std::string_view name) {
    const auto* axis = FindNamed(InputSystem::Get().Axes, name);
    return axis ? axis->Smooth : 0;
}

float input::RawAxis(std::string_view name) {
    const auto* axis = FindNamed(InputSystem::Get().Axes, name);
    return axis ? axis->Raw : 0;
}

InputActionMap* input::FindActionMap(std::string_view name) { return FindNamed(InputSystem::Get().Maps, name); }
// A view of the live list, which the next Frame changes.
std::span<const Pointer> input::Pointers() { return InputSystem::Get().Pointers; }
Vec2 input::MousePosition() { return InputSystem::Get().MousePosition; }
float input::Wheel() { return InputSystem::Get().Wheel; }

// Hides the press at once and the held key until it is let go. This frame's axes and actions are
// already worked out, so they feel it from the next frame on.
void input::Consume(Key key) {
    InputSystem& system = InputSystem::Get();
    system.Pressed.reset(std::size_t(key));
    system.Consumed.set(std::size_t(key));
}

void input::SetCursor(CursorMode mode) { InputSystem::Get().SetCursor(mode); }
CursorMode input::Cursor() { return InputSystem::Get().Cursor; }

}  // namespace engine
