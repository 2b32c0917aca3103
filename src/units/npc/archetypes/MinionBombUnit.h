#pragma once

#include "units/npc/archetypes/NpcUnit.h"

namespace Corvane::Gameplay::Unit::Npc {

// A minion without skills that its placer's bomb rules drive; released like every unit when destroyed.
class MinionBombUnit final : public NpcUnit {};

}  // namespace Corvane::Gameplay::Unit::Npc
