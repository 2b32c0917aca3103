/*
 * Builds a fresh ally boss from another player's record. The kind is read first because the
 * default specialisation depends on it; the equipment follows, whose weapon can replace that
 * specialisation, then the skills, the experience and last the attributes. The equipment is filled
 * by the same helper that serves the player's own bosses.
 */
#include "player/model/BossForHireExtensionMethods.h"

#include <string>
#include <vector>

#include "items/catalogues/EquipmentConfig.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/formulas/ValuesUtil.h"
#include "player/helpers/BossUtil.h"
#include "platform/log/LogSink.h"
#include "platform/msgpack/DecodeError.h"
#include "player/model/BossModelExtensionMethods.h"

namespace Corvane::Players {

std::shared_ptr<Units::Items::HiredBossInformation> BossForHireExtensionMethods::GetHiredBossInformation(
    const POCO::BossForHire& bossModel) {
    auto boss = std::make_shared<Units::Items::HiredBossInformation>();
    boss->Id = bossModel.BossId;
    boss->Name = bossModel.BossName.value_or(std::string());
    try {
        boss->UnitType = BossUtil::GetUnitType(bossModel.UnitType);
    } catch (const Platform::MsgPack::DecodeError& error) {
        // Another player's boss whose kind cannot be read keeps no kind rather than failing the level.
        Platform::Debug::LogError("boss for hire " + std::to_string(bossModel.BossId) + ": " + error.what());
    }
    // Read after the catch, so a boss with an unreadable kind gets the id of the class that a new
    // boss starts with.
    boss->ClassId = static_cast<int>(boss->UnitType.Class);

    // The level is derived from the total experience, and both equipment sets must get the same
    // one. The closing false tells the helper that this is not a boss of the player.
    const int level = Units::Items::ValuesUtil::GetExperienceLevel(bossModel.Experience);
    BossModelExtensionMethods::FillEquipments(boss->Equipments, bossModel.EquippedItems, level, boss->Id, false);
    BossModelExtensionMethods::FillEquipments(boss->SkinEquipments, bossModel.EquippedSkins, level, boss->Id, false);

    // The boss fights in the specialisation of the weapon it wears, whatever its record says.
    boss->UnitType.Spec = Units::Items::EquipmentUtil::GetDefaultUnitSpec(boss->UnitType);
    // The first piece in the weapon slot decides. Pieces without a definition are passed over, as
    // they have no slot to read.
    for (const auto& piece : boss->Equipments.Equips) {
        if (piece.Equipment != nullptr && piece.Equipment->Slot == Units::Items::EquipmentSlot::Weapon) {
            boss->UnitType.Spec = piece.Equipment->Type.Spec;
            break;
        }
    }

    // Parallel lists: one index is one skill and its level, so a null entry is left out of both.
    std::vector<int> passiveIds;
    std::vector<int> passiveLevels;
    if (bossModel.PassiveSkills) {
        for (const auto& passive : *bossModel.PassiveSkills) {
            if (!passive) continue;
            passiveIds.push_back(passive->Id);
            passiveLevels.push_back(passive->Level);
        }
    }
    // An absent list is passed as null, but the passive lists are given even when empty.
    boss->SetSkills(bossModel.UnlockedActiveSkills ? &*bossModel.UnlockedActiveSkills : nullptr, &passiveIds,
                    &passiveLevels, bossModel.EquipedRaceSkills ? &*bossModel.EquipedRaceSkills : nullptr,
                    bossModel.GuildSkills ? &*bossModel.GuildSkills : nullptr);
    boss->InitializeExperiences(bossModel.Experience);
    boss->SetAllAttributeValues();
    return boss;
}

}  // namespace Corvane::Players
