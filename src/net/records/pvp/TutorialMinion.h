/*
 * Spells out one minion for TutorialChest in full: its numbers, rarity, buffs and skills are all
 * written in the record, and nothing here computes one from another.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/Record.h"
#include "net/records/pvp/Buff.h"
#include "net/records/pvp/Rarity.h"

namespace POCO::Multiplayer {

// One minion of a tutorial chest; not read by the client. Configuration only.
struct TutorialMinion {
    // A plain number, whereas UpgradeBoxConfig stores its archetype as ArchetypeIds, so the
    // compiler does not check it against that type.
    std::int32_t ArchetypeId = 0;
    std::int32_t Experience = 0;
    std::int32_t Level = 0;
    std::int32_t League = 0;
    std::int32_t ModelId = 0;
    POCO::Multiplayer::Rarity Rarity{};
    std::int32_t AttackDV = 0;
    std::int32_t HealthDV = 0;
    std::int32_t SpeedDV = 0;
    std::int32_t CriticalDV = 0;
    Wire::List<std::shared_ptr<POCO::Multiplayer::Buff>> Buffs;
    // Active skills are given by text and passive ones by number, the same split as in
    // PrestigeChestConfig; the two lists are independent and need not be of equal length.
    Wire::List<Wire::Text> ActiveSkillAssets;
    Wire::List<std::int32_t> PassiveSkillIds;

    static constexpr auto WireKeys = Wire::Keys<TutorialMinion>(
        Wire::Key<0>(&TutorialMinion::ArchetypeId, "ArchetypeId"),
        Wire::Key<1>(&TutorialMinion::Experience, "Experience"),
        Wire::Key<2>(&TutorialMinion::Level, "Level"),
        Wire::Key<3>(&TutorialMinion::League, "League"),
        Wire::Key<4>(&TutorialMinion::ModelId, "ModelId"),
        Wire::Key<5>(&TutorialMinion::Rarity, "Rarity"),
        Wire::Key<6>(&TutorialMinion::AttackDV, "AttackDV"),
        Wire::Key<7>(&TutorialMinion::HealthDV, "HealthDV"),
        Wire::Key<8>(&TutorialMinion::SpeedDV, "SpeedDV"),
        Wire::Key<9>(&TutorialMinion::CriticalDV, "CriticalDV"),
        Wire::Key<10>(&TutorialMinion::Buffs, "Buffs"),
        Wire::Key<11>(&TutorialMinion::ActiveSkillAssets, "ActiveSkillAssets"),
        Wire::Key<12>(&TutorialMinion::PassiveSkillIds, "PassiveSkillIds"));
};

}  // namespace POCO::Multiplayer
