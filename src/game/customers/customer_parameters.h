#pragma once

#include "engine/animation/animator.h"

/// The parameters of assets/data/animators/customer.json that code sets. The behaviour tree sets the others.
namespace game::customer_parameter {

/// The square of the speed.
inline constexpr engine::AnimatorParameter SpeedZ = "SpeedZ";
/// How fast the walk, which is made for a metre a second, must play for the feet not to slide.
inline constexpr engine::AnimatorParameter Pace = "Pace";
inline constexpr engine::AnimatorParameter isGivingMoney = "isGivingMoney";
inline constexpr engine::AnimatorParameter isHoldingFoodTray = "isHoldingFoodTray";
inline constexpr engine::AnimatorParameter GetHit_Body = "GetHit_Body";
inline constexpr engine::AnimatorParameter FoodIndex = "FoodIndex";
/// The meal has nothing that is taken in the hand, so there is no burger to mime.
inline constexpr engine::AnimatorParameter isEmptyHanded = "isEmptyHanded";

}  // namespace game::customer_parameter
