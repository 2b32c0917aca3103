#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/EquipmentSlot.h"
#include "items/EquipmentTier.h"
#include "items/UnitType.h"
#include "items/catalogues/EquipmentConfig.h"
#include "net/records/config/PassiveSkill.h"
#include "net/records/inventory/Item.h"
#include "net/records/player/PlayerModel.h"
#include "tools/bots/NamesAsset.h"

namespace Corvane::Tools {

// Builds the records of computer-made players: one boss each, its skills drawn from its class's tree
// as far as its level goes, a full set of campaign equipment of its tier. Every draw is the shared
// generator's, in a fixed order, so a seed gives the same bots. A bot that cannot be built (no names,
// a slot without candidates, a missing catalogue) is logged and none is returned, so nothing half
// made is ever stored.
class BotUtil {
public:
    static constexpr int MaxExperience = 1601142;
    static constexpr int FirstDeviceCounter = 5000;
    static constexpr std::size_t NameLength = 20;
    // Where the names ship among the built-in resources.
    static constexpr const char* NamesPath = "Misc/Names";

    // Every bot of every range; empty when the names do not load or any bot cannot be built.
    static std::vector<std::shared_ptr<POCO::PlayerModel>> GetRandomBots();
    static std::vector<std::shared_ptr<POCO::PlayerModel>> GetRandomBotsPerExperienceRange(const NamesAsset& names,
                                                                                            int& lastUniqueDeviceId);
    static std::shared_ptr<POCO::PlayerModel> GetRandomBot(int experience, const NamesAsset& names, int& lastUniqueDeviceId);
    // The experiences of the bots, in the order they are built.
    static std::vector<int> ExperienceSpread();
    static Units::UnitType GetRandomUnitType();
    // None when either list is empty.
    static std::optional<std::string> GetRandomName(const NamesAsset& names);
    static void GetRandomSkills(int experience, const Units::UnitType& unitType, std::vector<std::int32_t>& activeSkills,
                                std::vector<std::shared_ptr<POCO::PassiveSkill>>& passiveSkills);
    static Units::Items::EquipmentTier GetEquipmentTierByExperience(int experience);
    // The ten equipped items, or none when a slot has no candidate or the catalogue is missing.
    static std::optional<std::vector<std::shared_ptr<POCO::Item>>> GetRandomEquipments(const Units::UnitType& unitType,
                                                                                      int experience);
    // None when no candidate fits the slot.
    static std::shared_ptr<POCO::Item> GetRandomEquipment(const std::vector<const Units::Items::EquipmentConfig*>& equipments,
                                                          Units::Items::EquipmentSlot slot, Units::Items::EquipmentTier tier,
                                                          int& lastInstanceId);
    // The text's first `characters` characters; a character of several bytes is never split.
    static std::string FirstCharacters(const std::string& text, std::size_t characters);
    static std::optional<std::string> UnitTypeText(const Units::UnitType& unitType);
};

}  // namespace Corvane::Tools
