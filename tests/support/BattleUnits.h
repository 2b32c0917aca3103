/*
 * Makes the two halves of a tank for battle tests: the archetype with its stats, and a unit in the
 * scene built from a minion record. They meet only through archetype id 2, which both use, so a
 * change to one must be made to the other.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/records/pvp/Formation.h"
#include "net/records/pvp/Minion.h"
#include "platform/engine/GameObject.h"
#include "pvp/config/ArchetypeInfo.h"
#include "pvp/match/MultiplayerUnit.h"
#include "units/core/combat/Teams.h"

namespace TestSupport {

// The tank archetype (id 2) the battle tests fight with.
inline Corvane::Multiplayer::ArchetypeInfo BattleTank(int health, int attack, std::string basicAttack = {}) {
    Corvane::Multiplayer::ArchetypeInfo tank;
    tank.Id = 2;
    tank.MinionArchetype = POCO::Multiplayer::MinionArchetype::TANK;
    tank.BaseHealth = health;
    tank.BaseAttack = attack;
    tank.Range = 2.0f;
    tank.BasicAttackAsset = std::move(basicAttack);
    return tank;
}

// A battle unit of the tank's level-1 league-1 minion with those passives, its set-up started where it
// stands.
inline Corvane::Multiplayer::MultiplayerUnit* SpawnBattleUnit(Corvane::Gameplay::Unit::Teams team, Platform::Vector3 at, int id,
                                                              std::uint32_t flags = 1581059u, std::vector<std::int32_t> passiveIds = {}) {
    auto* object = Platform::GameObject::Create("Unit");
    // Position and flags are in place before the set-up coroutine starts, so it sees their final
    // values.
    object->GetTransform().SetPosition(at);
    auto* unit = object->AddComponent<Corvane::Multiplayer::MultiplayerUnit>();
    unit->SetFlags(flags);
    auto minion = std::make_shared<POCO::Multiplayer::Minion>();
    minion->Id = id;
    minion->ArchetypeId = 2;
    minion->PassiveSkillIds = std::move(passiveIds);
    minion->League = 1;
    minion->Level = 1;
    // Set-up is a coroutine: whatever it does after a yield happens once this function has
    // returned, so a test must let frames run before relying on it.
    unit->StartCoroutine(unit->Setup(minion, team, std::make_shared<POCO::Multiplayer::Formation>(), {}));
    return unit;
}

}  // namespace TestSupport
