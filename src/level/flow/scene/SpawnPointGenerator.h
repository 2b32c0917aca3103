#pragma once

#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Level {

// Marks where spawn points are generated while a level is edited. No behaviour.
class SpawnPointGenerator : public Platform::Component {};

}  // namespace Corvane::Gameplay::Level
