#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/base/ReturnPackage.h"
#include "net/records/pvp/Buff.h"
#include "net/records/pvp/Rarity.h"
#include "net/records/pvp/UpgradeBox.h"
#include "platform/time/DateTime.h"

namespace POCO::Multiplayer {

// One minion a player owns. Buffs, ActiveSkillAssets and PassiveSkillIds are read without a
// null test everywhere, so a nil there reads as an empty list.
struct Minion : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    // The archetype catalogue's id (ArchetypeIds numbering), not a MinionArchetype.
    std::int32_t ArchetypeId = 0;
    // Towards the next level, not a total.
    std::int32_t Experience = 0;
    std::int32_t Level = 0;
    std::int32_t League = 0;
    std::int32_t ModelId = 0;
    POCO::Multiplayer::Rarity Rarity{};
    std::int32_t AttackDV = 0;
    std::int32_t HealthDV = 0;
    std::int32_t SpeedDV = 0;
    std::int32_t CriticalDV = 0;
    std::vector<std::shared_ptr<POCO::Multiplayer::Buff>> Buffs;
    std::int32_t Crowns = 0;
    std::vector<std::string> ActiveSkillAssets;
    std::vector<std::int32_t> PassiveSkillIds;
    Platform::DateTime CreationDate;
    // Null means no boxes.
    Wire::List<std::shared_ptr<POCO::Multiplayer::UpgradeBox>> UpgradesActive;

    static constexpr auto WireKeys = Wire::Keys<Minion>(
        Wire::Key<0>(&Minion::Id, "Id"),
        Wire::Key<1>(&Minion::ArchetypeId, "ArchetypeId"),
        Wire::Key<2>(&Minion::Experience, "Experience"),
        Wire::Key<3>(&Minion::Level, "Level"),
        Wire::Key<4>(&Minion::League, "League"),
        Wire::Key<5>(&Minion::ModelId, "ModelId"),
        Wire::Key<6>(&Minion::Rarity, "Rarity"),
        Wire::Key<7>(&Minion::AttackDV, "AttackDV"),
        Wire::Key<8>(&Minion::HealthDV, "HealthDV"),
        Wire::Key<9>(&Minion::SpeedDV, "SpeedDV"),
        Wire::Key<10>(&Minion::CriticalDV, "CriticalDV"),
        Wire::Key<11>(&Minion::Buffs, "Buffs"),
        Wire::Key<12>(&Minion::Crowns, "Crowns"),
        Wire::Key<13>(&Minion::ActiveSkillAssets, "ActiveSkillAssets"),
        Wire::Key<14>(&Minion::PassiveSkillIds, "PassiveSkillIds"),
        Wire::Key<15>(&Minion::CreationDate, "CreationDate"),
        Wire::Key<16>(&Minion::UpgradesActive, "UpgradesActive"));
};

using MinionFormatter = Wire::Formatter<Minion>;

}  // namespace POCO::Multiplayer
