#pragma once

#include <string_view>

#include "game/player/drop_off.h"
#include "game/player/grab.h"

/// How carried things, and the places that take them, are set up from their models.
namespace scenes {

/// Outlines every mesh below `shape` while the item is selected.
void Outline(Base_InteractiveItem& item, Object& shape);

/// A target on a node that has a trigger, outlined by all the meshes below it.
template <class T>
T& AddTarget(Object& node) {
    T& item = node.Add<T>();
    Outline(item, node);
    return item;
}

/// A source heard from the object's place. A clip whose name ends in "_loop" loops.
AudioSource& AddSound(Object& object, std::string_view clip = {});

/// Builds assets/models/items/<model>.glb on the item's object, and gives the item its looks, body, outline and
/// preview, and the sounds and the pose in the hand that assets/data/items.json has for that model.
void SetUpItem(Base_Grab& item, ItemType kind, std::string_view model);

/// Makes a fresh object a carried thing. Its model is named after its kind unless given.
template <class T>
T& AddItem(Object& object, ItemType kind, std::string_view model = {}) {
    T& item = object.Add<T>();
    SetUpItem(item, kind, model.empty() ? Name(kind) : model);
    return item;
}

/// The meshes of one look of an item's model, as a new child of `parent`.
Object& AddLook(Object& parent, std::string_view model, std::string_view look = "Default_Obj");
/// The same as a hidden ghost.
Object& AddPreview(Object& parent, std::string_view model, std::string_view look = "Default_Obj");
/// A hidden ghost of a part of something, such as a filling, in that part's own place.
Object& AddPreviewOf(Object& part);
/// Turns the meshes below an object into such a ghost.
Object& MakePreview(Object& object);

/// The child "Pose" of a slot's node, where its item comes to lie, or else the node itself.
Object& PoseOf(Object& slotNode);

/// A drop-off on a node that has a trigger, for one kind of item, whose ghost it shows at its pose.
template <class T>
T& AddSlot(Object& node, ItemType kind) {
    T& slot = node.Add<T>();
    slot.List_AcceptedItems = {kind};
    slot.CurrentHologram = AddPreview(PoseOf(node), Name(kind));
    return slot;
}

}  // namespace scenes
