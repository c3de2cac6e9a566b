#pragma once

#include <optional>

#include "game/core/prelude.h"

namespace game {

/// Asks the store to show its rating prompt.
class InAppReviewManager : public Component {
public:
    static inline Ref<InAppReviewManager> instance;

    void OnCreate() override { instance = this; }
    Routine ShowPopup_InAppReview();

private:
    void Request();
    void Launch();

    bool isWaiting = false;
    std::optional<std::string> reviewInformation;
};

}  // namespace game
