/*
 * Requests review information from the store service, then launches the prompt with it, turning
 * each callback into a wait by polling one flag.
 */
#include "game/frontend/in_app_review_manager.h"

#include "engine/services/services.h"

namespace game {

Routine InAppReviewManager::ShowPopup_InAppReview() {
    Request();
    while (isWaiting) co_await NextFrame{};
    // A failed request leaves this empty, so nothing is launched.
    if (!reviewInformation) co_return;

    Launch();
    while (isWaiting) co_await NextFrame{};
    reviewInformation.reset();
}

void InAppReviewManager::Request() {
    // Set before the call, so an immediate answer isn't overwritten.
    isWaiting = true;
    const auto onAnswered = [this](const std::string& error, const std::string& information) {
        isWaiting = false;
        if (error.empty()) reviewInformation = information;
    };
    OutsideServices().Review->Request({*this, onAnswered});
}

void InAppReviewManager::Launch() {
    isWaiting = true;
    OutsideServices().Review->Launch(*reviewInformation, {*this, [this](const std::string&) { isWaiting = false; }});
}

}  // namespace game
