#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/player/grab.h"

namespace engine {
class Canvas;
class Image;
class ParticleEffect;
}  // namespace engine

namespace game {

class LookAtCam;

/// On a mesh of a cooking item that browns in colours of its own, such as grill marks or sesame seeds.
class CookingColors final : public Component {
public:
    Color Uncooked{}, PerfectlyCooked{}, Overcooked{};
};

/// Food that cooks while it lies on the grill or hangs in the fryer, and keeps its progress when taken away.
class Base_Cooking : public Base_Grab {
public:
    static constexpr float CookingStateValue_PerfectlyCooked = 0.373f;
    static constexpr float CookingStateValue_Overcooked = 0.66f;
    /// On the first day only.
    static inline Event<game::ItemType> Action_OnCookingStart;

    CookingState CurrentCookingState = CookingState::None;
    Color Color_Uncooked{0, 1, 1, 1};
    Color Color_PerfectlyCooked = color::Green;
    Color Color_Overcooked = color::Red;
    /// Swaps whole materials instead of tinting.
    bool UseMaterial = false;
    SharedMaterial Material_Uncooked, Material_PerfeclyCooked, Material_Overcooked;
    /// Shown instead of Default_Obj while cooking; may be absent.
    Ref<Object> OnGrill_Obj;
    /// The width of the solid box while OnGrill_Obj shows, when that spreads out; else 0.
    float Width_OnGrill = 0;
    Ref<engine::AudioSource> AudioSource_SizzlingOnGrill;
    const AudioClip* Audio_DropInOil = nullptr;
    Ref<Canvas> CookingUI;
    /// Takes the colour of the state.
    Ref<Image> Cooking_FillImage;
    bool ManuallySetCookingMeshRenderers = false;
    std::vector<Ref<MeshRenderer>> List_MeshRenderer_For_Cooking;
    Ref<ParticleEffect> FX_Smoke, FX_Sizzle;
    Ref<game::LookAtCam> LookAtCam;

    void OnCreate() override;
    void ResetAll() override;
    void OnInteract() override;
    void OnCollisionEnter(Collider& other) override;
    virtual void SetCookingState(CookingState state);

    void SetIsCooking(bool cooking);
    bool GetIsCooking() const { return isCooking; }
    void ResetCookingProgress();
    void UpdateCookingProgressUI();

protected:
    /// Which of three looks belongs to a state.
    template <class Look>
    static const Look& LookFor(CookingState state, const Look& raw, const Look& done, const Look& overdone) {
        if (state == CookingState::isPerfectlyCooked) return done;
        return state == CookingState::isOvercooked || state == CookingState::isBurning ? overdone : raw;
    }

    bool isCooking = false;

private:
    /// Progress per second.
    static constexpr float CookingSpeed = 0.1f;

    Routine UpdateCooking();
    void ShowGrillLook(bool isShown);
    Color TintOf(const MeshRenderer& renderer) const;

    float CookingProgress = 0;
    float defaultWidth = 0;
    RoutineHandle cookingRoutine;
};

class Beef_Patty final : public Base_Cooking {};

class Bacon final : public Base_Cooking {};

/// With UseMaterial, the two halves have materials of their own.
class Buns final : public Base_Cooking {
public:
    std::vector<Ref<MeshRenderer>> Array_Bun_Renderers_Top, Array_Bun_Renderers_Bottom;
    SharedMaterial Bun_Material_DefaultTop, Bun_Material_PerfectlyCookedTop, Bun_Material_OvercookedTop;
    SharedMaterial Bun_Material_DefaultBottom, Bun_Material_PerfectlyCookedBottom, Bun_Material_OvercookedBottom;

    void SetCookingState(CookingState state) override;
};

}  // namespace game
