/*
 * Splits an integer into decimal digits and shows each by shifting its model's texture.
 */
#include "game/arcade/number.h"

namespace game::ArcadeMiniGames {

void Number::Initialize() {
    // Set or SetColor may come before OnCreate, and a second run would list every material twice.
    if (std::exchange(init, true)) return;
    for (Object* digit : scoreDigits) {
        auto& renderer = digit->Require<MeshRenderer>();
        renderer.OwnMaterial();
        scoreDigitMaterials.push_back(renderer.Material);
    }
}

void Number::Set(int newValue) {
    if (newValue != value) Show(newValue);
}

void Number::ResetValue() { Show(0); }

void Number::Show(int number) {
    Initialize();
    value = number;
    int remaining = std::max(number, 0);
    for (const SharedMaterial& place : scoreDigitMaterials) {
        // For 42 the offsets are 0.2, 0.4, then 0 for each higher place.
        place->TextureOffset = {0.1f * float(remaining % 10), 0};
        remaining /= 10;
    }
}

void Number::SetColor(Color color) {
    Initialize();
    for (const SharedMaterial& place : scoreDigitMaterials) place->BaseColor = color;
}

}  // namespace game::ArcadeMiniGames
