#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "units/core/combat/Teams.h"
#include "units/core/effects/SlowEffect.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::CVDebug {

// A developer's tool, placed in a scene by hand, for trying combat rules in a running level from the
// keyboard: Up makes the ally hit itself for half its health, Space slows "myself", Right places
// "myself" at a cycling distance from the enemy. It survives scene loads.
class Test final : public Platform::Component {
public:
    std::string MyselfName;  // part of the object name of the unit to slow and to move (player's team)
    std::string AllyName;    // part of the object name of the unit to damage (player's team)
    std::string EnemyName;   // part of the object name of the enemy to move next to (heroes' team)
    Unit::SlowEffect SlowEffect;
    bool IsBasicAttack = false;

    void Awake() override;
    void Update() override;

    // The first registered unit whose object name contains targetName and whose team is team.
    static Unit::IEntity* GetEntity(std::string_view targetName, Unit::Teams team);
    // Places the ally on the line from the target through the ally, distance × 5 from the target.
    static void MoveRelativeTo(Unit::IEntity* ally, Unit::IEntity* target, float distance);

    float CurrentDistance() const { return _distance; }

private:
    float _distance = 0.0f;
};

}  // namespace Corvane::Gameplay::CVDebug
