#pragma once

#include "engine/ai/behavior_tree.h"
#include "game/customers/ai_state.h"

namespace game {

using SharedAIState = engine::Shared<AIState>;

/// The engine's task types, and those through which a tree works its Customer.
const engine::TaskTypes& CustomerTaskTypes();

}  // namespace game
