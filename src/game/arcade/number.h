#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/core/prelude.h"

namespace game::ArcadeMiniGames {

/// A row of digit models that shows an integer by sliding a strip of the ten digits across each.
class Number final : public Component {
public:
    /// One model for each place, the least significant first.
    std::vector<Ref<Object>> scoreDigits;

    void OnCreate() override { Initialize(); }
    void Initialize();

    int Value() const { return value; }
    /// A negative number shows as zeros, and one too long for the row by its lowest digits.
    void Set(int newValue);
    void ResetValue();
    void SetColor(Color color = color::White);

private:
    void Show(int number);

    std::vector<SharedMaterial> scoreDigitMaterials;
    int value = 0;
    bool init = false;
};

}  // namespace game::ArcadeMiniGames
