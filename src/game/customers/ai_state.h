#pragma once

namespace game {

/// The phases of a customer's visit, as its behaviour tree marks them.
enum class AIState {
    isStandingBy = 10,
    isMovingToNewWaitingLinePosition = 20,
    isWaitingInLine = 40,
    isOrdering = 50,
    isSearchingForSeat = 60,
    isEating = 70,
    isLeaving = 80,
};

}  // namespace game
