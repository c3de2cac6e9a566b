#pragma once

#include "engine/platform/log.h"
#include "engine/scene/event.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

/// What every file of the game starts from: objects, components, routines, events, the clock and the log.
namespace game {

using namespace engine;
namespace log = engine::log;
namespace time = engine::time;

}  // namespace game

namespace scenes {

using namespace game;
namespace log = engine::log;
namespace time = engine::time;

}  // namespace scenes
