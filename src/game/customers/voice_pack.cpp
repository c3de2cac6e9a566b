/*
 * Builds voice packs from the "voices" data and picks recordings from them. LoadVoicePack reads a
 * pack through a static cache, and PickOrderLine later chooses a list by the menu's category, then
 * an entry by menu, then one of its clips at random.
 */
#include "game/customers/voice_pack.h"

#include "engine/audio/audio.h"
#include "engine/scene/random.h"
#include "engine/storage/assets.h"
#include "game/orders/food_menu.h"

namespace game {
namespace {

CustomerVoiceLines ReadLines(const Data& entry) {
    CustomerVoiceLines lines{FindMenu(ReadEnum<FoodMenuType>(entry["FoodMenu"]))};
    for (const Data& clip : entry["VoicesLines"].Items()) lines.VoicesLines.push_back(LoadClip(clip.AsString()));
    return lines;
}

std::vector<CustomerVoiceLines> ReadList(const Data& entries) {
    std::vector<CustomerVoiceLines> list;
    for (const Data& entry : entries.Items()) list.push_back(ReadLines(entry));
    // An empty list fails the load here, whereas an entry without clips is accepted and makes Pick
    // return null.
    if (list.empty()) entries.Fail("needs at least one entry");
    return list;
}

}  // namespace

const AudioClip* CustomerVoiceLines::Pick() const { return VoicesLines.empty() ? nullptr : Random().Pick(VoicesLines); }

const AudioClip* CustomerVoicePack::PickOrderLine(const FoodMenu& menu, bool isFirst) const {
    const auto* list = &VoicesLines_Order;
    if (isFirst && menu.FoodCategory == FoodCategory::Drinks) list = &VoicesLines_Order_Drinks_First;
    if (isFirst && menu.FoodCategory == FoodCategory::IceCream) list = &VoicesLines_Order_IceCream_First;
    if (isFirst && menu.FoodCategory == FoodCategory::Sides_Fries_Nuggets) list = &VoicesLines_Order_Fries_First;
    // Menus are compared by address, so the caller must pass the object that FindMenu returned; an
    // equal copy would match nothing.
    const auto entry = std::ranges::find(*list, &menu, &CustomerVoiceLines::FoodMenu);
    return entry == list->end() ? nullptr : entry->Pick();
}

const CustomerVoicePack* LoadVoicePack(std::string_view name) {
    static AssetCache<CustomerVoicePack> packs;
    return &packs.Get(name, [&] {
        const Data pack = Data::Load("voices")[name];
        // The arguments fill the fields in their order of declaration. Two lists swapped here
        // would still compile and play the wrong lines.
        return std::make_unique<CustomerVoicePack>(
            ReadLines(pack["VoicesLines_Greeting"]), ReadLines(pack["VoicesLines_GetHit"]),
            ReadList(pack["VoicesLines_Order"]), ReadList(pack["VoicesLines_Order_Fries_First"]),
            ReadList(pack["VoicesLines_Order_Drinks_First"]), ReadList(pack["VoicesLines_Order_IceCream_First"]),
            ReadList(pack["VoicesLines_Order_Wrong"]), ReadList(pack["VoicesLines_Order_Thanks"]));
    });
}

}  // namespace game
