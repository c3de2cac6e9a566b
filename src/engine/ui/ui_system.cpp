/*
 * Turns pointers, the wheel and keys into calls on controls, and prepares the painter for drawing.
 * A pointer that lands on a control becomes a hold, which Begin opens and Continue feeds each
 * frame until the pointer lifts or the control stops responding. HitTest, which walks the canvases
 * in drawing order, decides what pointers, the wheel, shortcuts and hovering reach. Handlers may
 * destroy controls, so holds keep a Ref and test it again after a call.
 */
#include "engine/ui/ui_system.h"

#include "engine/platform/application.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/graphic.h"
#include "engine/ui/walk.h"

namespace engine {
namespace {

/// In canvas units.
constexpr float DragThreshold = 14;
constexpr float WheelStep = 70;

bool Responds(const Control* control) {
    return control && control->IsRunning() && Inherited::At(control->Owner()).TakesInput();
}

bool CatchesPointers(const Object& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        return graphic && graphic->RaycastTarget && graphic->Enabled();
    });
}

/// What the frontmost raycast target at that point of the canvas inherits.
std::optional<Inherited> TargetAt(const Canvas& root, Vec2 point) {
    // Later objects are drawn over earlier ones, so the last match is the frontmost. Returning
    // false leaves out everything below the object as well.
    std::optional<Inherited> target;
    Walk(root, [&](const Object& object, const Placement& placement, const Inherited& inherited) {
        if (!inherited.BlocksRaycasts || !inherited.Clip.Contains(point)) return false;
        if (placement.Contains(point) && CatchesPointers(object)) target = inherited;
        return true;
    });
    return target;
}

const Pointer* FindPointer(int id) {
    for (const Pointer& pointer : input::Pointers()) {
        if (pointer.Id == id) return &pointer;
    }
    return nullptr;
}

}  // namespace

UiSystem::UiSystem() { localization::SetLanguage("English"); }

// Defined here because unique_ptr needs the complete CanvasPainter type to delete it.
UiSystem::~UiSystem() = default;

void UiSystem::Add(Canvas& canvas) { canvases_.push_back(&canvas); }

void UiSystem::Remove(const Canvas& canvas) { std::erase(canvases_, &canvas); }

const std::vector<const Canvas*>& UiSystem::Roots(Canvas::Space space) const {
    roots_.clear();
    for (const Canvas* canvas : canvases_) {
        if (canvas->RenderSpace != space || RootCanvasOf(canvas->Owner()) != canvas) continue;
        // Inserting at the upper bound keeps canvases of equal SortOrder in the order they were
        // added.
        roots_.insert(std::ranges::upper_bound(roots_, canvas->SortOrder, {}, &Canvas::SortOrder), canvas);
    }
    return roots_;
}

std::optional<UiSystem::Hit> UiSystem::HitTest(Vec2 pixel) const {
    std::optional<Inherited> target;
    float nearest = Infinity;
    for (const auto space : {Canvas::Space::Screen, Canvas::Space::World}) {
        if (target) break;
        for (const Canvas* root : Roots(space)) {
            const auto point = ScreenToCanvas(*root, pixel);
            // Points on screen canvases have distance 0, so a later canvas, lying in front,
            // replaces an earlier one. A world canvas replaces another only if it is at least as
            // near.
            if (!point || point->z > nearest) continue;
            if (const auto found = TargetAt(*root, *point)) {
                target = found;
                nearest = point->z;
            }
        }
    }
    if (!target) return {};
    // The scroll view is judged by its own ancestors, so it still scrolls over content whose group
    // is not interactable.
    return Hit{target->Interactable && Responds(target->Control) ? target->Control : nullptr,
               Responds(target->Scroll) ? target->Scroll : nullptr};
}

bool UiSystem::Reaches(const Control& control) const {
    const Canvas* root = RootCanvasOf(control.Owner());
    if (!root || !Responds(&control)) return false;
    const Vec2 pixel = CanvasToScreen(*root, PlacementOf(control.Owner()).Center);
    const auto hit = Rect{{}, application::ScreenSize()}.Contains(pixel) ? HitTest(pixel) : std::nullopt;
    return hit && (hit->Control == &control || hit->Scroll == &control);
}

bool UiSystem::IsHeld(const Control& control) const {
    return std::ranges::any_of(pointerHolds_, [&](const PointerHold& hold) { return hold.Control.Get() == &control; });
}

void UiSystem::Update() {
    // Old holds must come before new pointers: Continue ends a hold whose pointer has just begun,
    // so it would drop at once what Begin adds below.
    for (std::size_t i = 0; i < pointerHolds_.size();) {
        if (Continue(pointerHolds_[i])) {
            ++i;
        } else {
            pointerHolds_.erase(pointerHolds_.begin() + std::ptrdiff_t(i));
        }
    }
    // By index and by value, since a handler that locks the cursor may change the list.
    for (std::size_t i = 0; i < input::Pointers().size(); ++i) {
        if (const Pointer pointer = input::Pointers()[i]; pointer.Began) Begin(pointer);
    }

    if (input::Wheel() != 0 && input::Cursor() != CursorMode::Locked) {
        const auto hit = HitTest(input::MousePosition());
        if (hit && hit->Scroll) hit->Scroll->ScrollBy(-input::Wheel() * WheelStep);
    }

    for (int key = int(Key::None) + 1; key < int(Key::Count); ++key) {
        if (input::Pressed(Key(key))) PressShortcut(Key(key));
    }
    ReleaseShortcuts();
}

void UiSystem::Begin(const Pointer& pointer) {
    const auto hit = HitTest(pointer.Position);
    if (!hit) return;
    if (pointer.Id == Pointer::Mouse) input::Consume(Key::MouseLeft);
    Control* control = hit->Control ? hit->Control : hit->Scroll;
    if (!control || IsHeld(*control)) return;

    // Made before the handler runs, so that afterwards the Ref can be tested instead of the raw
    // pointer. A pointer that came and went within one frame gets its release at once and is not
    // stored.
    const PointerHold hold{pointer, pointer.Position, control, hit->Scroll};
    control->OnPointerDown(pointer);
    if (!pointer.Ended) {
        pointerHolds_.push_back(hold);
    } else if (hold.Control) {
        control->OnPointerUp(pointer, Responds(control));
    }
}

bool UiSystem::Continue(PointerHold& hold) {
    const Pointer* listed = FindPointer(hold.Last.Id);
    // When the pointer has vanished, its id has begun anew or the control no longer responds, the
    // release carries the last known state and false.
    if (!listed || listed->Began || !Responds(hold.Control)) {
        if (hold.Control) hold.Control->OnPointerUp(hold.Last, false);
        return false;
    }
    const Pointer& pointer = hold.Last = *listed;

    // Start is in pixels and the threshold in canvas units: at a scale of 1.5, 14 units are 21
    // pixels.
    const bool isDragged = std::abs(pointer.Position.y - hold.Start.y) > DragThreshold * ScreenScale();
    // A vertical drag passes from a button to the scroll view around it. This happens once, as the
    // hold then no longer has a button, and the button is released with false before the view gets
    // its first move.
    if (isDragged && hold.Scroll && dynamic_cast<Button*>(hold.Control.Get()) && !IsHeld(*hold.Scroll) &&
        hold.Scroll->Overflow() > 0) {
        std::exchange(hold.Control, hold.Scroll)->OnPointerUp(pointer, false);
    }
    if (hold.Control && pointer.Delta != Vec2(0)) hold.Control->OnPointerMove(pointer);
    if (hold.Control && pointer.Ended) {
        const auto hit = HitTest(pointer.Position);
        hold.Control->OnPointerUp(pointer, hit && hit->Control == hold.Control.Get());
    }
    return !pointer.Ended;
}

void UiSystem::PressShortcut(Key key) {
    // Candidates are gathered first and tested afterwards, because Reaches refills roots_, which
    // the loop is still going through. They are listed from world to screen and back to front,
    // hence the search from the end.
    std::vector<Button*> candidates;
    for (const auto space : {Canvas::Space::World, Canvas::Space::Screen}) {
        for (const Canvas* root : Roots(space)) {
            root->Owner().Visit(
                [&](const Object& object) {
                    auto* button = object.Get<Button>();
                    if (button && button->Shortcut == key) candidates.push_back(button);
                },
                Inactive::Skip);
        }
    }
    const auto frontmost =
        std::find_if(candidates.rbegin(), candidates.rend(), [this](const Button* button) { return Reaches(*button); });
    if (frontmost == candidates.rend()) return;

    const Ref<Button> button = *frontmost;
    keyHolds_.push_back({key, button});
    button->OnPointerDown({});
    if (button) button->OnClick();
}

void UiSystem::ReleaseShortcuts() {
    std::erase_if(keyHolds_, [](const KeyHold& hold) {
        if (input::Held(hold.Key) && Responds(hold.Button)) return false;
        // The click was already given on the press, so the release passes false.
        if (hold.Button) hold.Button->OnPointerUp({}, false);
        return true;
    });
}

CanvasPainter& UiSystem::ReadyPainter() {
    if (!painter_) painter_ = std::make_unique<CanvasPainter>();
    const bool hasMouse = !application::Facts().IsMobile && input::Cursor() != CursorMode::Locked;
    const auto hit = hasMouse ? HitTest(input::MousePosition()) : std::nullopt;
    painter_->Hovered = hit ? hit->Control : nullptr;
    return *painter_;
}

void UiSystem::DrawWorldCanvases(const Camera& camera, unsigned depthTexture) {
    // ReadyPainter may refill roots_ through HitTest, but it is evaluated before the arguments, so
    // the painter still gets the world canvases.
    if (!canvases_.empty()) ReadyPainter().DrawWorld(Roots(Canvas::Space::World), camera, depthTexture);
}

void UiSystem::DrawScreenCanvases() {
    if (!canvases_.empty()) ReadyPainter().DrawScreen(Roots(Canvas::Space::Screen));
}

}  // namespace engine
