#pragma once

#include <string_view>
#include <vector>

namespace engine {
struct AudioClip;
}

namespace game {

struct FoodMenu;

/// Interchangeable recordings of one line.
struct CustomerVoiceLines {
    /// The menu that an order line asks for.
    const game::FoodMenu* FoodMenu = nullptr;
    std::vector<const engine::AudioClip*> VoicesLines;

    /// Null when there is no recording.
    const engine::AudioClip* Pick() const;
};

/// All that one voice can say. An order's first menu has lines of its own, so that the order plays as one sentence.
struct CustomerVoicePack {
    CustomerVoiceLines VoicesLines_Greeting;
    CustomerVoiceLines VoicesLines_GetHit;
    std::vector<CustomerVoiceLines> VoicesLines_Order;
    std::vector<CustomerVoiceLines> VoicesLines_Order_Fries_First;
    std::vector<CustomerVoiceLines> VoicesLines_Order_Drinks_First;
    std::vector<CustomerVoiceLines> VoicesLines_Order_IceCream_First;
    std::vector<CustomerVoiceLines> VoicesLines_Order_Wrong;
    std::vector<CustomerVoiceLines> VoicesLines_Order_Thanks;

    /// Null when the voice has no line for that menu.
    const engine::AudioClip* PickOrderLine(const FoodMenu& menu, bool isFirst) const;
};

/// A voice of assets/data/voices.json. Throws LoadError.
const CustomerVoicePack* LoadVoicePack(std::string_view name);

}  // namespace game
