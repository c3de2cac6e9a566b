/*
 * Fits the trash can, the big bin and the trash bag with their components, meshes and sounds. The
 * parts hang on names found in the restaurant model, so a node renamed there must be renamed here
 * too. AddTrash calls the builders, and BuildBag serves both the pool and the bag that lies ready
 * at the start.
 */
#include "game/management/trash.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "scenes/game_scene.h"
#include "scenes/items.h"

namespace scenes {
namespace {

void AddTrashCan(Object& station) {
    // The bag and the garbage in it are the can's to the eye, but the outline keeps to the can itself.
    auto& can = station.Find("TrashCan").Add<TrashCan>();
    Outline(can, station.Find("TrashCan/Can"));
    AddSound(can.Owner());
    can.StartEnabled = false;
    can.TrashBagOpenMesh = station.Find("TrashBagOpenMesh");
    can.List_GarbageMeshes = {station.Find("Garbage")};
    can.List_ItemsThatCantBeTrashed = ReadEnums<ItemType>(Data::Load("management")["ItemsThatCantBeTrashed"]);
    can.Audio_ThrowIn = LoadClip("management/trash_throw_in");
    can.Audio_PutBackTrashBag = LoadClip("management/trash_bag_put_back");
    station.Find("Opening").Add<TriggerTrashCan>().TrashCan = can;
}

void AddBigBin(Object& station) {
    auto& bin = station.Find("Opening").Add<BigTrashBin>();
    AddSound(bin.Owner());
    bin.ImpactBottom = LoadClip("management/big_bin_impact");
    bin.ClosedLid = LoadClip("management/big_bin_lid_close");
    bin.Animator = station.Add<Animator>("big_bin");
    // The name of the event is ignored, so whatever event this animator's clips raise calls
    // AnimEvent_EndCloseLid. A clip with a second event would need a test here.
    bin.Animator->OnClipEvent.Add(bin, [&bin](std::string_view) { bin.AnimEvent_EndCloseLid(); });
}

void BuildBag(Object& object) {
    AddItem<TrashBagFull>(object, ItemType::TrashBag).Audio_HitLid = LoadClip("management/trash_bag_hit_lid");
}

}  // namespace

void AddTrash(const GameScene& scene) {
    for (const auto& station : scene.Restaurant.Find("Stations").Children()) {
        if (station->Name == "Station_trash_can") AddTrashCan(*station);
    }
    AddBigBin(scene.Restaurant.Find("Station_big_bin"));
    scene.AddPool(std::string(TrashBagFull::PoolTag), BuildBag);

    Object& bag = scene.Restaurant.Find("TrashBagSpawn").AddChild("TrashBag");
    BuildBag(bag);
    const Vec3 spawn = bag.Position();
    // Keeps the spawn point's x and z but puts the bag at height 0.
    bag.SetPosition({spawn.x, 0, spawn.z});
}

}  // namespace scenes
