#pragma once

#include "platform/engine/Component.h"
#include "units/npc/movement/CompanionDefinition.h"

namespace Corvane::Gameplay::Level {

// Keeps the hired boss near the player's boss: when the AI boss controller announces the hired boss,
// the hired boss gets a companion skill made from a copy of Companion, following the player's boss.
// Without either boss (or when the hired one is not the player's hired boss) nothing is added. It
// stops listening when it goes.
class HiredBossCompanionOption : public Platform::Component {
public:
    Unit::Npc::CompanionDefinition Companion;

    void Awake() override;
    void OnDestroy() override;
    void OnHiredBossSpawned();

private:
    bool _registered = false;
};

}  // namespace Corvane::Gameplay::Level
