#pragma once

#include <deque>

#include "game/customers/ai_state.h"
#include "game/player/interactive_item.h"

namespace engine {
class Animator;
class AudioSource;
class BehaviorTree;
class Canvas;
class HeadLook;
class PathAgent;
class SkinnedMeshRenderer;
struct AudioClip;
struct Sprite;
}  // namespace engine

namespace game {

class Base_Grab;
class BurgerToServe;
class Cup;
class FriesBox;
class Seat;
class Table;
class WaitingLinePosition;
enum class CookingState;
struct CustomerVoicePack;
struct FoodMenu;
struct Ingredient;

/// The card or the bills that a customer holds out.
class CustomerPayment final : public Component {
public:
    static constexpr const char* PoolTag = "Customer Payment";

    Ref<Object> Dollar_Bills;
    Ref<Object> Card_Payment;
};

/// One character of the roster, parked below the floor between visits. Its behaviour tree
/// (assets/data/customer_tree.json) decides what it does when; these are the things it can do.
/// Its object also holds the tree, a PathAgent, a HeadLook and, first of its audio sources, the voice.
class Customer final : public Base_InteractiveItem {
public:
    bool CanBeInteractedWith = false;
    AIState AIStateOnSpawn = AIState::isStandingBy;
    float WalkSpeed = 1;
    float EatingDuration = 5;
    /// Its first child is the model.
    Ref<Object> Mesh_Parent;
    const Sprite* CustomerPortrait = nullptr;

    const game::CustomerVoicePack* CustomerVoicePack = nullptr;
    const AudioClip* Audio_FoodTrayGrab = nullptr;
    const AudioClip* Audio_FoodTrayDrop = nullptr;
    const AudioClip* Audio_MovementFoley = nullptr;
    const AudioClip* Audio_ChairSitDown = nullptr;
    const AudioClip* Audio_ChairSitUp = nullptr;
    std::vector<const AudioClip*> List_Audio_GetHit_Impact;
    Ref<engine::AudioSource> AudioSource_Footstep;

    /// The bubble that shows what is wrong with the tray.
    Ref<Canvas> Canvas_CustomerMain;
    Ref<Object> Parent_WrongOrderDetails;

    AIState CurrentAIState{};
    bool isSpawned = false;
    int CustomerSpawnListIndex = 0;
    Ref<Object> CurrentCustomerPaymentObj;
    Ref<Object> CurrentCustomer_RightHandBone;
    Ref<Object> CurrentCustomer_LeftHandBone;
    Ref<Object> CurrentCustomer_HeadBone;
    /// None for a customer who found every table taken, and so takes the food away.
    Ref<Table> CurrentTable;
    Ref<Object> CurrentFoodTrayInHand;
    std::deque<const AudioClip*> Current_Queue_Voice_Lines_Order;
    std::vector<Ref<Object>> List_WrongOrderDetailsGo;
    int CurrentNumber_WrongItemInOrderDetails_Displayed = 0;

    Customer() { StartEnabled = true; }

    /// Begins a visit, from wherever the customer has been put.
    Routine Initialize();
    void Despawn();
    void UpdateWaitingLinePosition(WaitingLinePosition& NewWaitingLinePosition);
    void SetCustomerSpawnListIndex(int index) { CustomerSpawnListIndex = index; }
    int GetCustomerSpawnListIndex() const { return CustomerSpawnListIndex; }
    const Sprite* GetCustomerPortraitSprite() const { return CustomerPortrait; }

    void OrderFood();
    /// Every call draws card or cash anew and tells the register.
    void SetIsHandingOverMoney(bool isGivingMoney, const Object& TargetToLookAt);
    /// Takes the orders' current tray, with these items on it. Start it on the customer.
    Routine ReceiveOrder(std::vector<Ref<Base_Grab>> List_CurrentItemServed);
    void AttachFoodTrayToHand();
    void DetachFoodTrayFromHand();
    /// A seat of CurrentTable, drawn once for the visit.
    Seat& ChosenSeat();
    void StartEating();
    void StopEating();
    void OnEvent_SitDown();
    void OnEvent_StandUp();

    void PlayGreeting();
    void InitializeCustomerOrderEvents(const std::vector<const FoodMenu*>& menus) { PlayOrderVoiceLine(menus); }
    void PlayOrderVoiceLine(const std::vector<const FoodMenu*>& menus);
    void PlayVoiceLine_Thanks();
    void SetDialogWrongOrderIsShowing(bool isShowing);
    void ResetWrongItemsInOrderDetails();
    /// The bubble shows the first two since the last reset.
    void AddWrongItemInOrderDetails(const Ingredient& ingredient, bool isMissing, CookingState state);

    void TurnToDirection(const Object& TargetObject);
    void SetBigHeadMode(bool isEnabled);
    void PlayFootstep();

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnCollisionEnter(Collider& other) override;

private:
    struct Pose {
        Vec3 Position{};
        Quat Rotation = NoRotation;
    };

    /// Something that is drawn on its way from where it lay to its place in a hand.
    struct Handover {
        Ref<Object> Thing;
        Ref<Object> Hand;
        Pose From;
        Pose InHand;
        float Done = 0;
    };

    Object& FindBone(std::string_view tag) const;
    void ResetCustomerAll();
    void ConfigureCustomerBehavior();
    void OnTreeEvent(std::string_view name);
    void TakeInHand(Object& thing, Object& hand, Vec3 position, Vec3 degrees);
    Routine GetHit();
    Routine PlayQueueVoiceLineOrder();

    Ref<engine::PathAgent> PathAgent;
    Ref<engine::BehaviorTree> BehaviorTree;
    Ref<engine::HeadLook> HeadLook;
    Ref<engine::AudioSource> AudioSource;
    Ref<engine::SkinnedMeshRenderer> SkinnedMeshRenderer;
    Ref<Animator> CurrentAnimator;
    Ref<Object> CurrentMesh;
    Ref<BurgerToServe> CurrentBurgerToServe;
    Ref<FriesBox> CurrentFriesBox;
    Ref<Cup> CurrentCup;
    Ref<Seat> chosenSeat;
    Handover handover;
    float Original_ArrivalDistance = 0;
    Vec3 Original_Scale{1};
    bool canPlayEventCollision = false;
};

}  // namespace game
