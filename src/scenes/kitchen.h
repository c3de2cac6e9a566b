#pragma once

#include "game/core/prelude.h"
#include "game/kitchen/item_type.h"

namespace game {
class Base_Cooking;
class ContainerItem;
}  // namespace game

/// What the builders of the kitchen's stations share.
namespace scenes {

struct GameScene;

void AddGrill(const GameScene& scene);
void AddDressing(const GameScene& scene);
void AddFryer(const GameScene& scene);
void AddSoda(const GameScene& scene);
void AddIceCream(const GameScene& scene);
void AddTrays(const GameScene& scene);

/// The station's node "Bin_<kind>" becomes a labelled stock bin. A pool of that kind is the caller's to add.
ContainerItem& AddBin(Object& station, ItemType kind);
/// Writes the name of a kind beside its picture on a node that has a canvas.
void AddNameplate(Object& node, ItemType kind);
/// Gives an item that is set up its colours, its bar, its sizzle and its smoke.
void SetUpCooking(Base_Cooking& food, std::string_view sizzleClip, float barHeight);
/// The ice cream on the ghost of a cone.
Object& AddSwirlPreview(Object& conePreview);

/// For a developer's scene: what the restaurant has no use for, in a row 1.7 m long along the +X of `place`.
void AddSpareStations(const GameScene& scene, Object& place);

}  // namespace scenes
