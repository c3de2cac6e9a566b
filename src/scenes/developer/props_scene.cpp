/*
 * Builds a showroom court where each exhibit puts some of the game's props to work beside a sign
 * that tells how to use them. BuildProps makes the idle restaurant for its managers and a few
 * stations, then hands each node of the court to the builder of that exhibit. The builders find
 * child nodes by name, add components to them and join these through events, so that a pad or a
 * button drives the prop. Where a state is shown, the label from Describe goes to ShowReading with
 * a function that puts the state into words.
 */
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/render/particles.h"
#include "game/management/trash.h"
#include "game/player/grab_drop_manager.h"
#include "game/player/level_props.h"
#include "game/player/light_volume_receiver.h"
#include "game/player/look_at_cam.h"
#include "game/player/on_trigger_events.h"
#include "scenes/developer/developer.h"
#include "scenes/items.h"
#include "scenes/kitchen.h"
#include "scenes/player.h"

namespace scenes {
namespace {

/// Something to aim at, for props that are no targets themselves.
class PushButton final : public Base_InteractiveItem {
public:
    Event<> OnPushed;

    void OnInteract() override { OnPushed(); }
};

/// Moves its object to and fro for ever.
class Shuttle final : public Component {
public:
    Vec3 Travel{};
    float LegSeconds = 4;

    void OnStart() override {
        // Travel counts from where the object stands at this moment, so each round has to end
        // where it began. The two yoyo legs see to that, one out and one back, 8 seconds in all
        // with the default of 4. With an odd number the next round would begin at the far end and
        // carry the object further away.
        tween::LocalMove(*this, Owner(), Owner().LocalPosition() + Travel, LegSeconds)
            .Eased(Ease::InOutSine)
            .Yoyo(2)
            .Then([this] { OnStart(); });
    }
};

/// Writes on an exhibit's sign. Returns the line that is left for its state.
Label& Describe(Object& exhibit, const char* title, const char* use) {
    Canvas& sign = AddWorldCanvas(exhibit.Find("Sign"), 480);
    AddLabel(sign, TopBand(60, 4, 12), title, 46, palette::Tomato);
    AddLabel(sign, Fill(14, 62, 14, 52), use, 31);
    return AddLabel(sign, BottomBand(48, 6, 12), "", 34, palette::Teal);
}

PushButton& AddPushButton(Object& node) {
    // The sound and the animation are only laid ready here. OnInteract does not start them;
    // AddPlacer, for one, adds a handler that does.
    node.Add<Animator>("push_button");
    AddSound(node, "kitchen/soda_button");
    return AddTarget<PushButton>(node);
}

void AddMirror(Object& exhibit, Object& eye) {
    Describe(exhibit, "Mirror", "The camera stays opposite you, through the middle of the glass.");
    auto& mirror = exhibit.Find("Reflection").Add<MirrorCamera>();
    mirror.playerCamera = eye;
    mirror.mirrorSurface = exhibit.Find("Glass");
    mirror.Owner().Add<LookAtCam>().SetIsUpdating(true);
}

void AddRelay(Object& exhibit) {
    Object& light = exhibit.Find("Light");
    auto& relay = exhibit.Add<BoundEventsRelay>();
    // Entering the pad plays Event1 and leaving it plays Event2; the relay's handlers do the
    // switching. They run after this function has returned and still reach the light, because
    // capturing a reference by reference binds to the object and not to the local name.
    relay.Event1.Add(relay, [&light] { light.SetActive(true); });
    relay.Event2.Add(relay, [&light] { light.SetActive(false); });
    auto& pad = exhibit.Find("Pad").Add<OnTriggerEvents>();
    pad.EventOnTriggerEnter.Add(relay, &BoundEventsRelay::PlayEvent1);
    pad.EventOnTriggerExit.Add(relay, &BoundEventsRelay::PlayEvent2);
    ShowReading(Describe(exhibit, "Relays", "Stand on the pad to light the lamp."),
                [&light] { return light.IsActive() ? "On" : "Off"; });
}

void AddDelayedLoop(Object& exhibit) {
    Object& pot = exhibit.Find("Pot");
    AudioSource& sound = AddSound(pot, "kitchen/fryer_sizzle_loop");
    auto& delay = pot.Add<DelayAudioLoopStart>();
    // The sign below names these five seconds too, so change both together. The sound repeats once
    // started because its clip's name ends in "_loop", which AddSound looks for.
    delay.DelayBeforeStart = 5;
    ShowReading(Describe(exhibit, "Delayed loop", "The pot starts to bubble five seconds in."),
                [&sound] { return sound.IsPlaying() ? "Playing" : "Waiting"; });
}

void AddEnding(Object& exhibit) {
    auto& door = exhibit.Find("EndDoor").Add<DoorEnd>();
    door.Owner().Add<Animator>("end_door");
    PushButton& target = AddPushButton(exhibit.Find("Button"));
    auto& button = target.Owner().Add<Button_DoorEnd>();
    button.EmissionColor_Activated = Rgb(0x70C040);
    target.OnPushed.Add(button, &Button_DoorEnd::OnInteract);
    target.OnPushed.Add(door, &DoorEnd::OpenDoor);

    auto& trigger = exhibit.Find("Pad").Add<TriggerEndMusic>();
    AudioSource& music = exhibit.Add<AudioSource>("music/menu_loop");
    trigger.AudioSource_EndMusic = music;
    auto& confetti = exhibit.Find("Trophy").Add<ParticleEffect>("confetti");
    trigger.Owner().Add<OnTriggerEvents>().EventOnTriggerEnter.Add(confetti, &ParticleEffect::Play);
    ShowReading(Describe(exhibit, "End door and music", "Push the button, then walk in."), [&] {
        // The order of the tests decides: once the music plays, it hides the state of the button,
        // even while that is activated.
        return music.IsPlaying() ? "Music playing" : button.isActivated ? "Open" : "Shut";
    });
}

void AddPlainDoor(Object& exhibit) {
    Describe(exhibit, "Door", "It can be aimed at, and stays shut. It also carries the empty markers.");
    Object& door = AddTarget<Door>(exhibit.Find("Leaf")).Owner();
    door.Add<AnimEvent>();
    door.Add<Interface_Interaction>();
    door.Add<OnTrigger_ShowInteract>();
}

void AddPlacer(Object& exhibit) {
    Describe(exhibit, "Placer", "The button puts the trophy on a plinth drawn at random.");
    auto& placer = exhibit.Find("Trophy").Add<Button_Spawn>();
    // Each child node of "Places" becomes a candidate, so a plinth is added in the model and not
    // here.
    for (const auto& place : exhibit.Find("Places").Children()) placer.List_SpawnPositions.push_back(*place);
    PushButton& button = AddPushButton(exhibit.Find("Button"));
    button.OnPushed.Add(placer, &Button_Spawn::SpawnRandom);
    // Plays the press. The flag has to fall back after 0.2 seconds, or it would still be true at
    // the next push and setting it would change nothing.
    button.OnPushed.Add(button, [&button] {
        button.Owner().Require<AudioSource>().Play();
        button.Owner().Require<Animator>().SetBool("isPressed", true);
        button.After(0.2f, [&button] { button.Owner().Require<Animator>().SetBool("isPressed", false); });
    });
}

void AddFall(Object& exhibit) {
    auto& fall = exhibit.Find("Pit").Add<TriggerPlayerFall>();
    fall.RespawnPosition_SideA = exhibit.Find("SideA");
    fall.RespawnPosition_SideB = exhibit.Find("SideB");
    // Both pads report to the same pit, and the comparison marks only the first as side A. The two
    // positions must be set before this loop, since it reads its pads from them.
    for (Object* pad : {fall.RespawnPosition_SideA, fall.RespawnPosition_SideB}) {
        auto& side = pad->Add<Trigger_PlayerFall_SideDetection>();
        side.TriggerPlayerFall = fall;
        side.isTriggerSideA = pad == fall.RespawnPosition_SideA;
    }
    ShowReading(Describe(exhibit, "Fall triggers", "The pit remembers which pad you last stood on."),
                [&fall] { return fall.isSideA ? "Side A: yellow" : "Side B: green"; });
}

void AddLightVolumes(Object& exhibit) {
    exhibit.Find("WarmVolume").Add<CustomLightVolumeTrigger>();
    Object& moving = exhibit.Find("CoolVolume");
    moving.Add<CustomLightVolumeTrigger>().movable = true;
    auto& sway = moving.Add<Shuttle>();
    // OnStart works from these values, so they have to be set before the component starts.
    sway.Travel = {-0.7f, 0, 0};
    sway.LegSeconds = 2.3f;

    Object& ball = exhibit.Find("Ball");
    ball.Add<RigidBody>().SetKinematic(true);
    // Minus twice the position mirrors the ball about its parent's origin: from x = 1.5 it travels
    // -3 and turns at -1.5. A ball placed at x = 0 would not move.
    ball.Add<Shuttle>().Travel = {-2 * ball.LocalPosition().x, 0, 0};
    auto& receiver = ball.Add<CustomLightVolumeReceiver>();
    ShowReading(Describe(exhibit, "Light volumes", "The ball takes the light of the box it entered last."), [&] {
        return receiver.enterCounter == 0 ? "Daylight" : receiver.movableTrigger ? "Moving volume" : "Fixed volume";
    });
}

/// Takes one of the restaurant's stations to the node of the same name.
Object& Borrow(const GameScene& scene, Object& exhibit, const char* name) {
    // The station itself is moved, not a copy, and it remains a child of the restaurant. So one
    // station can stand in one exhibit only.
    Object& station = scene.Restaurant.Find(name);
    station.CopyPose(exhibit.Find(name));
    return station;
}

void AddSpareKitchen(const GameScene& scene, Object& exhibit) {
    Describe(exhibit, "Spare stations", "Lay a patty in the grill slot, or fill the basket with nuggets.");
    for (const char* name : {"Station_raw_bins", "Station_fryer", "Station_fries_station"})
        Borrow(scene, exhibit, name);
    Object& spares = exhibit.Find("Spares");
    AddSpareStations(scene, spares);
    for (const char* item : {"ChickenNuggets_Box", "FriesPackFrozen"}) {
        spares.Find(item).CopyPose(exhibit.Find(std::string("Table/") + item));
    }
}

void AddBagChange(const GameScene& scene, Object& exhibit) {
    auto& can = Borrow(scene, exhibit, "Station_trash_can").Find("TrashCan").Require<TrashCan>();
    exhibit.Find("TakeOut").Add<OnTriggerEvents>().EventOnTriggerEnter.Add(can, &TrashCan::TakeOutTrashBag);
    exhibit.Find("PutBack").Add<OnTriggerEvents>().EventOnTriggerEnter.Add(can, [&can] {
        // Without a full bag in hand the pad does nothing.
        if (auto* bag = Held<TrashBagFull>()) can.PutBackTrashBag(*bag);
    });
    ShowReading(Describe(exhibit, "Trash bag", "The yellow pad takes the bag out; the green one puts it back."),
                [&can] { return can.hasTrashBagInside ? "In the can" : "Taken out"; });
}

}  // namespace

void BuildProps() {
    // The restaurant lends its managers and a few stations, from beyond the horizon.
    const GameScene scene = BuildIdleRestaurant();
    // Has to come before any station is borrowed. Borrowed stations are still children of the
    // restaurant, so a later move would carry them 400 units away from their exhibits.
    scene.Restaurant.SetLocalPosition({400, 0, 0});

    Object& court = AddModel(Object::Create("Showroom"), "developer/showroom");
    const auto& player = scene.Manager<Player>();
    player.Body->CopyPose(court.Find("StartSpawn"));
    AddMirror(court.Find("Mirror"), *player.Camera);
    AddRelay(court.Find("Relay"));
    AddDelayedLoop(court.Find("DelayedLoop"));
    AddEnding(court.Find("Ending"));
    AddPlainDoor(court.Find("PlainDoor"));
    AddPlacer(court.Find("Placer"));
    AddFall(court.Find("Fall"));
    AddLightVolumes(court.Find("LightVolumes"));
    AddSpareKitchen(scene, court.Find("SpareKitchen"));
    AddBagChange(scene, court.Find("BagChange"));
}

}  // namespace scenes
