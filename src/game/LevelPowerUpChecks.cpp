/*
 * Copies what the popup's checks need from the current level into a plain PowerUpLevel: the
 * condition trees by recursion, the loot lists as their sizes only. Current returns a pointer to
 * one static object, so the next call overwrites what an earlier one returned; copy it to keep it.
 */
#include "game/LevelPowerUpChecks.h"

#include "items/UnitClassNew.h"
#include "items/UnitRace.h"
#include "level/flow/Level.h"
#include "level/flow/conditions/LevelCondition.h"
#include "level/flow/conditions/LevelConditionReader.h"
#include "level/flow/scene/LevelManager.h"

namespace Corvane::Game {

namespace {

// Nothing is summed here: a condition of 50 XP with children of 20 and 10 gives Xp 50 and two
// Childs holding 20 and 10. A condition that is not a LevelCondition has no children to follow and
// gives its own XP alone.
Units::Items::PowerUpLevelCondition ConditionOf(const Gameplay::Level::ILevelCondition& condition) {
    Units::Items::PowerUpLevelCondition read;
    read.Xp = condition.Rewards.Xp;
    const auto* tree = dynamic_cast<const Gameplay::Level::LevelCondition*>(&condition);
    if (tree == nullptr) return read;
    // Obligatory children come before optional ones in a single list, which no longer tells them
    // apart.
    for (const auto* children : {&tree->ObligatoryChilds, &tree->OptionalChilds}) {
        for (const auto& child : *children) {
            if (child) read.Childs.push_back(ConditionOf(*child));
        }
    }
    return read;
}

}  // namespace

const Units::Items::PowerUpLevel* LevelPowerUpChecks::Current() {
    // Read afresh at each check: the popup asks only while it opens, and the current level may change
    // between two openings.
    static Units::Items::PowerUpLevel read;
    Level::Level* level = Level::LevelManager::CurrentLevel;
    if (level == nullptr) return nullptr;
    // The object is static, so without this reset the conditions would pile up from call to call,
    // and a level with no matching loot table would show the previous level's.
    read = {};
    for (const auto& condition : Gameplay::Level::LevelConditionReader::Templates(*level)) {
        if (condition) read.LevelConditions.push_back(ConditionOf(*condition));
    }
    const auto& loot = level->LevelLoot;
    // This is the number of entries, not a chance: three entries give 3 whatever they hold.
    read.BoosterDropChance = static_cast<int>(loot.BoosterDropChance.size());
    if (const auto* table = loot.GetLootTable(static_cast<int>(Units::UnitClassNew::AnyClass), static_cast<int>(Units::UnitRace::AnyPlayableRace))) {
        read.AnyLootTable = Units::Items::PowerUpLootTable{static_cast<int>(table->LootTable.MineralsLootConfig.size()),
                                                           static_cast<int>(table->LootTable.TrinketsLootConfig.size()),
                                                           static_cast<int>(table->LootTable.FragmentLootConfig.size())};
    }
    return &read;
}

}  // namespace Corvane::Game
