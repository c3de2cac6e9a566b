/*
 * Provides shared pieces of the heads-up display: rimmed cards, a frame that follows the station
 * screens, a list of panels and a hook for each frame. EachFrame hangs a Refresher on an object,
 * and AddHudFrame uses it to slide the frame's edges between two layouts. The frame asks the
 * register and the computer through their instances, so both managers must exist once it runs.
 */
#include "scenes/hud.h"

#include "game/core/game_manager.h"
#include "game/frontend/pause_manager.h"
#include "game/management/computer.h"
#include "game/management/delivery.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/orders_manager.h"
#include "scenes/controls.h"
#include "scenes/game_scene.h"

namespace scenes {
namespace {

constexpr float RimWidth = 3;
/// Of a station's screen, as its camera shows it.
constexpr float StationScreenWidth = 1208;
constexpr float PauseButtonRoom = 102;
constexpr float SlideSeconds = 0.25f;

class Refresher final : public Component {
public:
    std::function<void()> Refresh;

    void OnLateFrame() override { Refresh(); }
};

bool IsAtAScreen() {
    return CashRegisterManager::instance->isUsingCashRegister || ComputerManager::instance->isUsingComputerLaptop;
}

}  // namespace

Image& AddHudCard(Widget parent, const Place& place, Color tint) {
    Image& rim = AddCard(parent, place, palette::Ink);
    // Inset by the rim on each side, so a card 100 wide shows 94 of tint. It is added before the
    // caller's content, which therefore lies above it.
    AddCard(rim, Fill(RimWidth), tint);
    return rim;
}

RectTransform& AddHudFrame(Widget screen) {
    RectTransform& frame = AddRect(screen, "Frame");
    EachFrame(frame, [&frame, &whole = RectOf(screen), docked = 0.0f]() mutable {
        // Runs from 0 to 1 in a quarter of a second, 15 frames at 60 a second, and turns back from
        // where it is if the state changes midway. The lambda holds docked itself, hence mutable.
        docked = std::clamp(docked + (IsAtAScreen() ? 1 : -1) * time::Delta() / SlideSeconds, 0.0f, 1.0f);
        // On a canvas 1600 wide this is 196. Undocked, the side insets are 0 and 102; docked, both
        // are 196, which leaves 1208; halfway they are 98 and 149.
        const float beside = (whole.Size().x - StationScreenWidth) / 2;
        SetPlace(frame, Fill(beside * docked, 0, Lerp(PauseButtonRoom, beside, docked), 0));
    });
    return frame;
}

std::vector<Ref<Object>> PanelsOverTheView(const GameScene& scene) {
    const auto& controls = scene.Manager<Controls>();
    return {scene.Manager<GameManager>().CanvasGroup_InGameUI_HUDInfos->Owner(),
            scene.Manager<OrdersManager>().OrdersList,
            scene.Manager<PauseManager>().Button_Pause,
            scene.Manager<DeliveryManager>().Parent_DeliveryHasArrived,
            controls.Joystick->Owner(),
            controls.Interact->Owner(),
            controls.InteractAlt->Owner(),
            controls.Sprint->Owner(),
            controls.Crouch->Owner(),
            controls.Zoom->Owner(),
            *controls.StaminaFill->Owner().Parent()};
}

void EachFrame(Widget owner, std::function<void()> refresh) {
    owner.Node.Add<Refresher>().Refresh = std::move(refresh);
}

}  // namespace scenes
