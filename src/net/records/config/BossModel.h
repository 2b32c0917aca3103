/*
 * Declares the answer record that holds a boss's whole state and the table that places its members
 * on the wire. The formatter is made from that table, so the order of the members in the struct
 * has no effect on the bytes. Nested records are held by shared pointer, and a nil on the wire
 * becomes a null pointer.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/config/PassiveSkill.h"
#include "net/records/config/TemporaryBoostModel.h"
#include "net/records/inventory/Item.h"
#include "net/records/levels/LevelRankingPosition.h"
#include "platform/time/DateTime.h"

namespace POCO {

// One boss of a player. UnitType is the ten-digit unit-type text (UnitTypeText).
struct BossModel : ::POCO::Misc::ReturnPackage {
    std::int32_t Id = 0;
    Platform::DateTime CreationTime;
    Wire::Text Name;
    std::int32_t TitleId = 0;
    // Inside this struct the plain name UnitType means this text member, so the record of that
    // name must be written POCO::UnitType.
    Wire::Text UnitType;
    // Two kinds of null can occur here: the list itself may be absent, which differs from an empty
    // list, and an element may be a null pointer. Check both before using an item.
    Wire::List<std::shared_ptr<POCO::Item>> EquippedItems;
    Wire::List<std::int32_t> UnlockedActiveSkills;
    Wire::List<std::int32_t> EquipedRaceSkills;
    Wire::List<std::shared_ptr<POCO::PassiveSkill>> PassiveSkills;
    std::int32_t Experience = 0;
    std::int32_t CurrentEnergy = 0;
    Platform::DateTime LastTimeEnergyChanged;
    // The potion kind taken into levels, -1 for none.
    std::int32_t EquipedPotion = 0;
    std::int32_t DefeatedHeroesLifetime = 0;
    std::int32_t LuckyCharm = 0;
    Wire::List<std::shared_ptr<POCO::Item>> EquippedSkins;
    Wire::List<std::shared_ptr<POCO::Ranking::LevelRankingPosition>> LastRanking;
    bool DisplayRankingNotification = false;
    bool Deleted = false;
    std::int32_t Rank = 0;
    // Null when the wire has nil or the array ends before element 20.
    std::shared_ptr<POCO::Boss::TemporaryBoostModel> TemporaryBoost;
    Wire::List<std::int32_t> CompletedChaptersIds;
    Wire::List<std::int32_t> GuildSkills;

    // The keys run from 0 to 22 without a gap; elements 23 to 899 go out as nil and the envelope
    // follows at 900 to 904. A new member must take a key of its own below 900, in ascending
    // place, because changing an existing key moves that value to another position.
    static constexpr auto WireKeys = Wire::Keys<BossModel>(
        Wire::Key<0>(&BossModel::Id, "Id"),
        Wire::Key<1>(&BossModel::CreationTime, "CreationTime"),
        Wire::Key<2>(&BossModel::Name, "Name"),
        Wire::Key<3>(&BossModel::TitleId, "TitleId"),
        Wire::Key<4>(&BossModel::UnitType, "UnitType"),
        Wire::Key<5>(&BossModel::EquippedItems, "EquippedItems"),
        Wire::Key<6>(&BossModel::UnlockedActiveSkills, "UnlockedActiveSkills"),
        Wire::Key<7>(&BossModel::EquipedRaceSkills, "EquipedRaceSkills"),
        Wire::Key<8>(&BossModel::PassiveSkills, "PassiveSkills"),
        Wire::Key<9>(&BossModel::Experience, "Experience"),
        Wire::Key<10>(&BossModel::CurrentEnergy, "CurrentEnergy"),
        Wire::Key<11>(&BossModel::LastTimeEnergyChanged, "LastTimeEnergyChanged"),
        Wire::Key<12>(&BossModel::EquipedPotion, "EquipedPotion"),
        Wire::Key<13>(&BossModel::DefeatedHeroesLifetime, "DefeatedHeroesLifetime"),
        Wire::Key<14>(&BossModel::LuckyCharm, "LuckyCharm"),
        Wire::Key<15>(&BossModel::EquippedSkins, "EquippedSkins"),
        Wire::Key<16>(&BossModel::LastRanking, "LastRanking"),
        Wire::Key<17>(&BossModel::DisplayRankingNotification, "DisplayRankingNotification"),
        Wire::Key<18>(&BossModel::Deleted, "Deleted"),
        Wire::Key<19>(&BossModel::Rank, "Rank"),
        Wire::Key<20>(&BossModel::TemporaryBoost, "TemporaryBoost"),
        Wire::Key<21>(&BossModel::CompletedChaptersIds, "CompletedChaptersIds"),
        Wire::Key<22>(&BossModel::GuildSkills, "GuildSkills"));
};

using BossModelFormatter = Wire::Formatter<BossModel>;

}  // namespace POCO
