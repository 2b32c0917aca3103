/*
 * Describes a boss of another player with its experience, gear, skills and ranking, at wire keys 0
 * to 11. BossForHireList carries these records to the client. ToString gives a text form and has
 * no part in the wire layout.
 */
#pragma once

#include <cstdint>
#include <string>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/config/PassiveSkill.h"
#include "net/records/inventory/Item.h"
#include "net/records/levels/LevelRankingPosition.h"

namespace POCO {

// Another player's boss offered for hire.
struct BossForHire : Misc::ReturnPackage {
    Wire::Text PlayerId;
    std::int32_t BossId = 0;
    Wire::Text BossName;
    std::int32_t Experience = 0;
    Wire::Text UnitType;
    // Items and skins share one type, a list of Item pointers, so only the keys, 5 here and 9 for
    // EquippedSkins, keep them apart on the wire.
    Wire::List<std::shared_ptr<Item>> EquippedItems;
    // Active, race and guild skills are plain integers, while PassiveSkills holds pointers to
    // whole records that can be null.
    Wire::List<std::int32_t> UnlockedActiveSkills;
    Wire::List<std::int32_t> EquipedRaceSkills;
    Wire::List<std::shared_ptr<PassiveSkill>> PassiveSkills;
    Wire::List<std::shared_ptr<Item>> EquippedSkins;
    Wire::List<std::shared_ptr<Ranking::LevelRankingPosition>> LastRanking;
    Wire::List<std::int32_t> GuildSkills;
    // Its text form (RecordTexts writes it).
    std::string ToString() const;

    // The string at key 7 repeats the member's spelling with one p, so a rename has to consider
    // both.
    static constexpr auto WireKeys = Wire::Keys<BossForHire>(
        Wire::Key<0>(&BossForHire::PlayerId, "PlayerId"),
        Wire::Key<1>(&BossForHire::BossId, "BossId"),
        Wire::Key<2>(&BossForHire::BossName, "BossName"),
        Wire::Key<3>(&BossForHire::Experience, "Experience"),
        Wire::Key<4>(&BossForHire::UnitType, "UnitType"),
        Wire::Key<5>(&BossForHire::EquippedItems, "EquippedItems"),
        Wire::Key<6>(&BossForHire::UnlockedActiveSkills, "UnlockedActiveSkills"),
        Wire::Key<7>(&BossForHire::EquipedRaceSkills, "EquipedRaceSkills"),
        Wire::Key<8>(&BossForHire::PassiveSkills, "PassiveSkills"),
        Wire::Key<9>(&BossForHire::EquippedSkins, "EquippedSkins"),
        Wire::Key<10>(&BossForHire::LastRanking, "LastRanking"),
        Wire::Key<11>(&BossForHire::GuildSkills, "GuildSkills"));
};

using BossForHireFormatter = Wire::Formatter<BossForHire>;

}  // namespace POCO
