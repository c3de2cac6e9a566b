/*
 * Runs one customer's visit from outside the tree. OnCreate finds the parts, OnStart parks the
 * customer and fills the tree's variables, and Initialize then opens each visit by waking the
 * parts and, a second later, the tree. From there the tree calls back into the methods here, while
 * OnFrame feeds the walking speed to the animator. Despawn parks the same object again, so
 * whatever a visit changes has to be put back by ResetCustomerAll or by the next Initialize.
 */
#include "game/customers/customer.h"

#include "engine/ai/behavior_tree.h"
#include "engine/ai/head_look.h"
#include "engine/ai/path_agent.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "game/core/debug_manager.h"
#include "game/core/game_manager.h"
#include "game/core/global_variables.h"
#include "game/core/pool_manager.h"
#include "game/customers/customer_parameters.h"
#include "game/customers/customers_manager.h"
#include "game/customers/voice_pack.h"
#include "game/management/upgrades.h"
#include "game/orders/cash_register_manager.h"
#include "game/orders/orders_manager.h"

namespace game {
namespace {

namespace parameter = customer_parameter;

// Five units under the floor; ResetCustomerAll also switches the model's renderer off there.
constexpr Vec3 ParkingPlace{0, -5, 0};
// Compared with a squared length, which saves a root: a thing at speed 4 gives 16 and is ignored,
// one at speed 5 gives 25 and hurts.
constexpr float HurtsAboveSquaredSpeed = 20;
constexpr float BigHeadScale = 3;

}  // namespace

// The first object with the tag wins, as `bone` is no longer replaced once set. Inactive objects
// are skipped, so a bone below one counts as missing. In that case an empty child named after the
// tag stands in, which lets the callers use the result without a check.
Object& Customer::FindBone(std::string_view tag) const {
    Object* bone = nullptr;
    CurrentMesh->Visit([&](Object& each) { bone = !bone && each.Tag == tag ? &each : bone; }, Inactive::Skip);
    if (bone) return *bone;
    log::Error("Please set tag {} for this customer! ({})", tag, Owner().Name);
    return CurrentMesh->AddChild(std::string(tag));
}

void Customer::OnCreate() {
    Base_InteractiveItem::OnCreate();
    BehaviorTree = Owner().Require<engine::BehaviorTree>();
    PathAgent = Owner().Require<engine::PathAgent>();
    AudioSource = Owner().Require<engine::AudioSource>();
    HeadLook = Owner().Require<engine::HeadLook>();

    // Mesh_Parent needs the model as its first child before this runs, and the bones are searched
    // for below that model, so CurrentMesh has to be set ahead of the FindBone calls.
    CurrentMesh = Mesh_Parent->Children().at(0).get();
    SkinnedMeshRenderer = CurrentMesh->GetAllBelow<engine::SkinnedMeshRenderer>().at(0);
    CurrentAnimator = CurrentMesh->Require<Animator>();
    CurrentCustomer_RightHandBone = FindBone("RightHandBone");
    CurrentCustomer_LeftHandBone = FindBone("LeftHandBone");
    CurrentCustomer_HeadBone = FindBone("HeadBone");
    if (!CurrentAnimator->HasParameter(parameter::SpeedZ)) {
        log::Error("Missing Animator Parameter!Please Set correct animator for this customer! ({})", Owner().Name);
    }
    HeadLook->Head = CurrentCustomer_HeadBone;
    if (!HeadLook->Renderer) HeadLook->Renderer = SkinnedMeshRenderer;

    // Both originals are read before a visit can change them: the bubble is scaled when it shows,
    // and ReceiveOrder sets another arrival distance.
    Original_Scale = Canvas_CustomerMain->Owner().LocalScale();
    Original_ArrivalDistance = PathAgent->ArrivalDistance;
    CurrentAnimator->SetEnabled(false);
}

// ResetCustomerAll switches the tree off before its variables are filled, and it stays off until
// Initialize, so a visit starts with all of them set.
void Customer::OnStart() {
    ResetAll();
    HeadLook->Target = GlobalVariablesManager::PlayerCamera;
    BehaviorTree->OnEvent.Add(*this, &Customer::OnTreeEvent);
    ResetCustomerAll();
    ConfigureCustomerBehavior();
    UpgradesManager::instance->OnUpgradeChange_BigHeadMode.Add(*this, &Customer::SetBigHeadMode);
}

// Takes back the two subscriptions of OnStart, so that neither the tree nor the upgrades call a
// disabled customer. Either may be absent at this point, hence the checks.
void Customer::OnDisable() {
    if (BehaviorTree) BehaviorTree->OnEvent.RemoveAll(*this);
    if (UpgradesManager::instance) UpgradesManager::instance->OnUpgradeChange_BigHeadMode.RemoveAll(*this);
}

// The state between visits, used both before the first one and after each. Clearing isSpawned also
// stops OnFrame from driving the animator.
void Customer::ResetCustomerAll() {
    isSpawned = false;
    Owner().SetPosition(ParkingPlace);
    PathAgent->SetCanMove(false);
    BehaviorTree->SetEnabled(false);
    HeadLook->IsLooking = false;
    Canvas_CustomerMain->SetEnabled(false);
    CurrentAnimator->Reset();
    CurrentAnimator->SetEnabled(false);
    SkinnedMeshRenderer->SetEnabled(false);
}

void Customer::ConfigureCustomerBehavior() {
    const GameManager& day = *GameManager::instance;
    engine::BehaviorTree& tree = *BehaviorTree;
    tree.SetVariable("CurrentAIState", CurrentAIState);
    tree.SetVariable("CurrentMesh", CurrentMesh);
    // With a debug switch on, 8 replaces the customer's own speed. The conditional makes both
    // branches a float, so the tree's variable has the same type either way; EatingDuration works
    // alike.
    tree.SetVariable("WalkSpeed", DebugManager::IsOn(&DebugManager::FastSpeedCustomers) ? 8 : WalkSpeed);
    tree.SetVariable("EatingDuration", DebugManager::IsOn(&DebugManager::FastEatingCustomers) ? 3 : EatingDuration);
    tree.SetVariable("CanTeleport", DebugManager::IsOn(&DebugManager::TeleportingCustomers));
    tree.SetVariable("BehindCounterDeskLookAtTarget", day.BehindCounterDesk_LookAtTarget);
    tree.SetVariable("CustomerExitDestination", day.CustomerExitDestination);
    tree.SetVariable("CustomerLeaveFrontDeskDestination", day.CustomerLeaveFrontDeskDestination);
    tree.SetVariable("List_TrayDisposalStations", day.List_TrayDisposalStations);
    canPlayEventCollision = true;
    SetIsEnabled(CanBeInteractedWith);
}

// Undoes what ResetCustomerAll switched off, in two steps: the body shows and can move at once,
// but the tree starts only after a second. The caller must have placed the customer first, as the
// position is not touched here.
Routine Customer::Initialize() {
    isSpawned = true;
    HeadLook->IsLooking = true;
    PathAgent->SetCanMove(true);
    // Needed for a visit that ended without StopEating, which would otherwise leave the wider
    // distance of ReceiveOrder in force.
    PathAgent->ArrivalDistance = Original_ArrivalDistance;
    CurrentAIState = AIStateOnSpawn;
    CurrentAnimator->SetEnabled(true);
    SkinnedMeshRenderer->SetEnabled(true);
    SetDialogWrongOrderIsShowing(false);

    co_await Seconds{1};
    Object& hand = *CurrentCustomer_RightHandBone;
    CurrentCustomerPaymentObj =
        PoolManager::instance->SpawnFromPool(CustomerPayment::PoolTag, hand.Position(), hand.Rotation());
    // The payment hangs from the hand, hidden, until SetIsHandingOverMoney chooses card or bills
    // and shows it.
    CurrentCustomerPaymentObj->SetParent(&hand);
    CurrentCustomerPaymentObj->SetActive(false);
    BehaviorTree->SetEnabled(true);
    HeadLook->ResetLook();

    // The tree has had a frame to start before the customer joins the line, whose position updates
    // reach it as events.
    co_await NextFrame{};
    CustomersManager::instance->AddCustomerToLine(*this);
}

void Customer::OnFrame() {
    if (!isSpawned) return;
    // A customer that may not move counts as standing, whatever velocity the agent still reports.
    // At speed 2, SpeedZ becomes 4 and Pace 2.
    const float squaredSpeed = PathAgent->CanMove() ? SquaredLength(PathAgent->Velocity()) : 0;
    CurrentAnimator->SetFloat(parameter::SpeedZ, squaredSpeed);
    CurrentAnimator->SetFloat(parameter::Pace, std::sqrt(squaredSpeed));
}

// The manager hears of it first, while the customer still stands where the visit ended and counts
// as spawned.
void Customer::Despawn() {
    CustomersManager::instance->OnCustomerDespawn(*this);
    ResetCustomerAll();
}

void Customer::UpdateWaitingLinePosition(WaitingLinePosition& NewWaitingLinePosition) {
    BehaviorTree->SendEvent("MoveToNewLinePosition", &NewWaitingLinePosition.Owner());
}

// The two names come from outside the code and must match exactly; any other event is ignored
// here.
void Customer::OnTreeEvent(std::string_view name) {
    if (name == "Event_SitDown") OnEvent_SitDown();
    if (name == "Event_StandUp") OnEvent_StandUp();
}

void Customer::OrderFood() { OrdersManager::instance->CustomerNextOrder(*this); }

void Customer::SetIsHandingOverMoney(bool isGivingMoney, const Object& TargetToLookAt) {
    bool isCard = Random().Int(0, 2) == 0;
    if (DebugManager::IsOn(&DebugManager::ForceDollarBillPayment)) isCard = false;
    // Comes last, so card wins when both debug switches are on.
    if (DebugManager::IsOn(&DebugManager::ForceCardPayment)) isCard = true;

    if (CurrentCustomerPaymentObj) {
        const auto& payment = CurrentCustomerPaymentObj->Require<CustomerPayment>();
        payment.Card_Payment->SetActive(isCard);
        payment.Dollar_Bills->SetActive(!isCard);
        CurrentCustomerPaymentObj->SetActive(isGivingMoney);
    }
    TurnToDirection(TargetToLookAt);
    CurrentAnimator->SetBool(parameter::isGivingMoney, isGivingMoney);
    // The register is told on every call, also when the money is put away, and gets the hand bone
    // along with the kind of payment.
    CashRegisterManager::instance->SetCurrentCustomerPaymentInfos(isCard, *CurrentCustomer_RightHandBone);
}

void Customer::TurnToDirection(const Object& TargetObject) {
    // The model catches up a moment later, so that the turn is seen as one.
    const Quat shown = Mesh_Parent->Rotation();
    // The target's height is dropped: one at (3, 1.6, 2) is faced as (3, 0, 2), so a customer
    // standing at height 0 turns without tilting.
    Owner().LookAt(TargetObject.Position() * Vec3(1, 0, 1));
    // The body has turned already; giving the model its old rotation back leaves a local offset,
    // which the tween then takes to none in a quarter of a second.
    Mesh_Parent->SetRotation(shown);
    tween::LocalRotate(*this, *Mesh_Parent, NoRotation, 0.25f);
}

void Customer::OnCollisionEnter(Collider& other) {
    // Only tagged things with a physics body count. The body test must come before the next line,
    // which reads its velocity.
    if (!canPlayEventCollision || other.Owner().Tag != tags::Interactables || !other.Body()) return;
    if (SquaredLength(other.Body()->Velocity()) > HurtsAboveSquaredSpeed) Start(GetHit());
}

Routine Customer::GetHit() {
    // Bars further hits for a second, so that one object bouncing against the customer does not
    // set off the cry and the animation again and again.
    canPlayEventCollision = false;
    CurrentAnimator->SetTrigger(parameter::GetHit_Body);
    if (!List_Audio_GetHit_Impact.empty()) AudioSource->PlayOneShot(Random().Pick(List_Audio_GetHit_Impact), 0.5f);
    AudioSource->PlayOneShot(CustomerVoicePack->VoicesLines_GetHit.Pick());
    co_await Seconds{1};
    canPlayEventCollision = true;
}

void Customer::SetBigHeadMode(bool isEnabled) { CurrentCustomer_HeadBone->SetLocalScale(isEnabled ? BigHeadScale : 1); }

void Customer::PlayFootstep() {
    AudioSource_Footstep->Pitch = Random().Float(0.9f, 1.1f);
    AudioSource_Footstep->Play();
}

}  // namespace game
