/*
 * Builds random bot players, each with one boss, as records ready to be used elsewhere.
 * GetRandomBots loads the names and walks the experience values of ExperienceSpread; for each one
 * GetRandomBot draws a unit type, skills, names and equipment, with level and item tier both
 * derived from the experience. The draws made here share the global random generator, so their
 * order affects what comes out. The skill and item catalogues must be loaded beforehand: without
 * skills a bot is still made, but without names, equipment or a unit type text the whole batch
 * comes back empty.
 */
#include "tools/bots/BotUtil.h"

#include <array>

#include "core/collections/EnumCache.h"
#include "core/registry/Alias.h"
#include "core/util/CVRandom.h"
#include "items/EquipmentSource.h"
#include "items/ItemCollectionAsset.h"
#include "items/formulas/ValuesUtil.h"
#include "items/minerals/Alloy.h"
#include "net/records/config/BossModel.h"
#include "player/helpers/BossUtil.h"
#include "platform/assets/Resources.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "units/boss/controllers/BossMigrationUtil.h"
#include "units/skills/SkillCollectionAsset.h"

namespace Corvane::Tools {

namespace {

using Gameplay::Wrappers::CVRandom;
using Units::Items::EquipmentSlot;
using Units::Items::EquipmentTier;

// One row of the skill tree's draws: the level indices it covers and the positions drawn from.
struct SkillDraw {
    // Level indices count from 0, so index 0 is the draw for level 1. Both bounds are inclusive.
    int FirstLevel;
    int LastLevel;
    // Chooses the catalogue list to search: active skills when true, passive ones when false.
    bool Active;
    // Inclusive as well; equal bounds leave a single possible position.
    int FirstPosition;
    int LastPosition;
};

// The seven-to-ten group draws position 15 only: so the tree was authored, and bots keep it.
constexpr std::array<SkillDraw, 16> SkillDraws{{
    {0, 1, false, 1, 4},     {2, 2, true, 5, 7},      {3, 5, false, 8, 11},    {6, 6, true, 12, 14},
    {7, 10, false, 15, 15},  {11, 14, false, 19, 22}, {15, 15, true, 23, 25},  {16, 19, false, 26, 29},
    {20, 23, false, 30, 33}, {24, 27, false, 34, 37}, {28, 28, true, 38, 40},  {29, 32, false, 41, 44},
    {33, 36, false, 45, 48}, {37, 40, false, 49, 52}, {41, 44, false, 53, 56}, {45, 45, true, 57, 59},
}};

// One item is drawn for each entry, in this order, so the head gets instance id 1 and the weapon
// 10. AnyFinger stands here four times and each is drawn on its own, so a bot may wear the same
// ring definition more than once.
constexpr std::array<EquipmentSlot, 10> Slots{EquipmentSlot::Head,      EquipmentSlot::Chest,     EquipmentSlot::Hands,
                                              EquipmentSlot::Legs,      EquipmentSlot::Shoulders, EquipmentSlot::AnyFinger,
                                              EquipmentSlot::AnyFinger, EquipmentSlot::AnyFinger, EquipmentSlot::AnyFinger,
                                              EquipmentSlot::Weapon};

// The rows cover the indices 0 to 45 without a gap or an overlap, so the first match is the only
// one. Index 46 and above give null, which ends the draws in GetRandomSkills.
const SkillDraw* DrawAt(int levelIndex) {
    for (const auto& draw : SkillDraws) {
        if (levelIndex >= draw.FirstLevel && levelIndex <= draw.LastLevel) return &draw;
    }
    return nullptr;
}

// Unit types and the skill catalogue use different class enumerations, so the class must be
// converted before it is compared with a skill's.
Units::BossClass ClassOf(const Units::UnitType& unitType) {
    return static_cast<Units::BossClass>(
        Gameplay::Unit::Bosses::BossMigrationUtil::GetClassFromUnitClass(static_cast<int>(unitType.Class)));
}

// An index into a list of `count`; none for an empty list, where RangeI(0, -1) would name no entry.
std::optional<std::size_t> DrawIndex(std::size_t count) {
    if (count == 0) return std::nullopt;
    // The upper bound of RangeI is itself a possible result, so three entries are drawn with
    // RangeI(0, 2).
    const int last = static_cast<int>(count) - 1;
    const int index = CVRandom::GlobalRandom().RangeI(0, last);
    if (index < 0 || index > last) return std::nullopt;
    return static_cast<std::size_t>(index);
}

}  // namespace

// Gives ten beginners at 0, then bands of ten rising values. The first band starts at 100000 with
// a step of (125000 - 75000) / 10 = 5000 and runs to 145000; the next starts at 150000 with a step
// of 7500. A step is a twentieth of the start, so ten of them reach the next start, which is one
// and a half times the last.
std::vector<int> BotUtil::ExperienceSpread() {
    std::vector<int> spread(10, 0);
    int start = 100000;
    while (start < MaxExperience) {
        const float s = static_cast<float>(start);
        const int step = Platform::Mathf::FloatToInt((s * 1.25f + s * -0.75f) / 10.0f);
        int experience = start;
        for (int i = 0; i < 10; ++i) {
            spread.push_back(experience);
            // Values that would pass the maximum are held at it, so the last band may repeat
            // MaxExperience but still has ten entries.
            experience = std::min(MaxExperience, experience + step);
        }
        start = Platform::Mathf::FloatToInt(s * 1.5f);
    }
    return spread;
}

// Returns an empty list when the names do not load. The device counter starts afresh on each call,
// and the first bot gets the number after FirstDeviceCounter.
std::vector<std::shared_ptr<POCO::PlayerModel>> BotUtil::GetRandomBots() {
    const auto names = Platform::Resources::Load<NamesAsset>(NamesPath);
    if (!names) {
        Platform::Debug::LogError("The bots' names do not load: " + names.Error);
        return {};
    }
    int lastUniqueDeviceId = FirstDeviceCounter;
    return GetRandomBotsPerExperienceRange(*names.Asset, lastUniqueDeviceId);
}

// All or nothing: one bot that cannot be made discards those already built, so a caller gets
// either a bot for each experience value, in the order of the spread, or none.
std::vector<std::shared_ptr<POCO::PlayerModel>> BotUtil::GetRandomBotsPerExperienceRange(const NamesAsset& names,
                                                                                         int& lastUniqueDeviceId) {
    std::vector<std::shared_ptr<POCO::PlayerModel>> bots;
    for (const int experience : ExperienceSpread()) {
        auto bot = GetRandomBot(experience, names, lastUniqueDeviceId);
        if (!bot) return {};
        bots.push_back(std::move(bot));
    }
    return bots;
}

// Returns null when a name, an item or the unit type's text is missing; missing skills are not a
// failure. The counter is raised before anything can fail, so no two calls sharing it use the same
// device id.
std::shared_ptr<POCO::PlayerModel> BotUtil::GetRandomBot(int experience, const NamesAsset& names, int& lastUniqueDeviceId) {
    const Units::UnitType unitType = GetRandomUnitType();
    ++lastUniqueDeviceId;
    std::vector<std::int32_t> activeSkills;
    std::vector<std::shared_ptr<POCO::PassiveSkill>> passiveSkills;
    GetRandomSkills(experience, unitType, activeSkills, passiveSkills);
    const auto playerName = GetRandomName(names);
    const auto bossName = GetRandomName(names);
    if (!playerName || !bossName) {
        Platform::Debug::LogError("No bot can be named: the names' lists are empty");
        return nullptr;
    }
    auto items = GetRandomEquipments(unitType, experience);
    const auto typeText = UnitTypeText(unitType);
    if (!items || !typeText) return nullptr;

    auto boss = std::make_shared<POCO::BossModel>();
    // The player is given this one boss only, so a fixed id cannot clash within its list.
    boss->Id = 1;
    boss->Name = *bossName;
    boss->UnitType = *typeText;
    boss->Experience = experience;
    boss->EquippedItems = std::move(*items);
    boss->UnlockedActiveSkills = std::move(activeSkills);
    boss->PassiveSkills = std::move(passiveSkills);

    auto player = std::make_shared<POCO::PlayerModel>();
    player->Name = *playerName;
    player->Experience = experience;
    player->UniqueDeviceId = std::to_string(lastUniqueDeviceId);
    player->IsBot = true;
    player->MaxBossTier = experience;
    player->Bosses = std::vector<std::shared_ptr<POCO::BossModel>>{boss};
    return player;
}

// Both bounds of RangeI can come up, so the default branches below take the value 3. The spec is
// drawn as a number between Spec1 and Spec3, which relies on the enumerators between them being
// consecutive.
Units::UnitType BotUtil::GetRandomUnitType() {
    auto& random = CVRandom::GlobalRandom();
    Units::UnitType type;
    type.Controller = Units::UnitController::Player;
    switch (random.RangeI(1, 3)) {
        case 1: type.Race = Units::UnitRace::Skeleton; break;
        case 2: type.Race = Units::UnitRace::Dragon; break;
        default: type.Race = Units::UnitRace::Squid; break;
    }
    switch (random.RangeI(1, 3)) {
        case 1: type.Class = Units::UnitClassNew::Warrior; break;
        case 2: type.Class = Units::UnitClassNew::Mage; break;
        default: type.Class = Units::UnitClassNew::Archer; break;
    }
    type.Spec = static_cast<Units::UnitSpec>(random.RangeI(static_cast<int>(Units::UnitSpec::Spec1),
                                                           static_cast<int>(Units::UnitSpec::Spec3)));
    type.Special = Units::UnitSpecial::None;
    return type;
}

// Joins a first name and a surname with a space, then cuts the whole to NameLength characters, so
// a long surname loses its end. If either list is empty there is no name at all.
std::optional<std::string> BotUtil::GetRandomName(const NamesAsset& names) {
    const auto first = DrawIndex(names.FirstNames.size());
    const auto last = DrawIndex(names.SurNames.size());
    if (!first || !last) return std::nullopt;
    return FirstCharacters(names.FirstNames[*first] + " " + names.SurNames[*last], NameLength);
}

// Plays through the skill tree with one draw for each level reached and appends the results to the
// two lists. A bot of level 7 uses the indices 0 to 6: active draws at 2 and 6, passive ones at
// the other five. From level 46 on, the whole table is used. Without the catalogue both lists stay
// as they were.
void BotUtil::GetRandomSkills(int experience, const Units::UnitType& unitType, std::vector<std::int32_t>& activeSkills,
                              std::vector<std::shared_ptr<POCO::PassiveSkill>>& passiveSkills) {
    const int level = Units::Items::ValuesUtil::GetExperienceLevel(experience);
    const Units::BossClass bossClass = ClassOf(unitType);
    const auto catalogue = Util::Alias::Get<Units::SkillCollectionAsset>();
    if (!catalogue) {
        Platform::Debug::LogError("The bots get no skills: the skill catalogue is not loaded");
        return;
    }
    auto& random = CVRandom::GlobalRandom();
    for (int i = 0; i < level; ++i) {
        const SkillDraw* draw = DrawAt(i);
        if (draw == nullptr) break;
        const int position = random.RangeI(draw->FirstPosition, draw->LastPosition);
        if (draw->Active) {
            const Units::ActiveSkillInfo* found = nullptr;
            for (const auto& skill : catalogue->ActiveSkillInfos) {
                // Every class has its own skill at a position, so both must match; the first match
                // is taken.
                if (skill.Position == position && skill.Class == bossClass) {
                    found = &skill;
                    break;
                }
            }
            // A position the catalogue does not fill costs the bot that draw: the gap is logged
            // and the next level goes on.
            if (found == nullptr) {
                Platform::Debug::LogError("RANDOM SKILL NULL: " + std::to_string(position) + " FOR BOSSCLASS: " +
                                          *UnitTypeText(unitType));
                continue;
            }
            // No duplicate check is needed here: each active row covers a single level and no two
            // rows share a position.
            activeSkills.push_back(found->Id);
            continue;
        }
        const Units::PassiveSkillInfo* found = nullptr;
        for (const auto& skill : catalogue->PassiveSkillInfos) {
            if (skill.Position == position && skill.Class == bossClass) {
                found = &skill;
                break;
            }
        }
        if (found == nullptr) {
            Platform::Debug::LogError("RANDOM SKILL NULL: " + std::to_string(position) + " FOR BOSSCLASS: " +
                                      Utils::EnumCache<Units::BossClass>::String(bossClass));
            continue;
        }
        // Several levels draw from the same passive positions, so a skill may come up again and is
        // then raised instead of listed twice. If the indices 0 and 1 both draw position 3, the
        // list holds one entry with level 2.
        bool raised = false;
        for (const auto& held : passiveSkills) {
            if (held->Id == found->Id) {
                ++held->Level;
                raised = true;
                break;
            }
        }
        if (!raised) {
            auto skill = std::make_shared<POCO::PassiveSkill>();
            skill->Id = found->Id;
            skill->Level = 1;
            passiveSkills.push_back(std::move(skill));
        }
    }
    for (const std::int32_t id : activeSkills) Platform::Debug::Log(std::to_string(id));
    for (const auto& skill : passiveSkills) Platform::Debug::Log(skill->ToString());
}

// Each limit belongs to the higher tier: 1131 is still One, 1132 is Two, 20000 is Three and 135000
// is Four. In the first band of ExperienceSpread, 100000 to 130000 therefore give tier Three and
// 135000 to 145000 tier Four.
EquipmentTier BotUtil::GetEquipmentTierByExperience(int experience) {
    if (experience < 1132) return EquipmentTier::One;
    if (experience < 20000) return EquipmentTier::Two;
    if (experience < 135000) return EquipmentTier::Three;
    return EquipmentTier::Four;
}

// Fills every entry of Slots or returns nothing, so a caller never sees a partly equipped bot.
std::optional<std::vector<std::shared_ptr<POCO::Item>>> BotUtil::GetRandomEquipments(const Units::UnitType& unitType,
                                                                                   int experience) {
    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    if (!catalogue) {
        Platform::Debug::LogError("No bot can be equipped: the item catalogue is not loaded");
        return std::nullopt;
    }
    const EquipmentTier tier = GetEquipmentTierByExperience(experience);
    const int level = Units::Items::ValuesUtil::GetExperienceLevel(experience);
    const auto ofTier = catalogue->EquipmentByTierByUnitType(unitType, tier, Units::Items::EquipmentSource::Campaign, 0, false);
    std::vector<const Units::Items::EquipmentConfig*> equipments;
    // The tier alone may hold items above the bot's level, so those it could not wear yet are left
    // out before the draws.
    for (const auto* equipment : ofTier) {
        if (equipment->LevelRequirement <= level) equipments.push_back(equipment);
    }
    // The question mark only serves the log lines; GetRandomBot tests the text itself and refuses
    // a bot without one.
    const std::string typeText = UnitTypeText(unitType).value_or("?");
    Platform::Debug::Log("Experience: " + std::to_string(experience));
    Platform::Debug::Log("Level: " + std::to_string(level));
    Platform::Debug::Log("equipments.count: " + std::to_string(equipments.size()) + "    tier: " +
                         Utils::EnumCache<EquipmentTier>::String(tier) + "     experienceLevel: " + std::to_string(level) +
                         "    unitType: " + typeText + "     EquipmentByTierByUnitType.count: " + std::to_string(ofTier.size()));
    std::vector<std::shared_ptr<POCO::Item>> items;
    int lastInstanceId = 0;
    for (const EquipmentSlot slot : Slots) {
        auto item = GetRandomEquipment(equipments, slot, tier, lastInstanceId);
        if (!item) {
            Platform::Debug::LogError("No bot can be equipped: no " + Utils::EnumCache<EquipmentSlot>::String(slot) +
                                      " of tier " + Utils::EnumCache<EquipmentTier>::String(tier) + " for " + typeText +
                                      " at level " + std::to_string(level));
            return std::nullopt;
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Draws one definition among those of exactly this slot and returns null if there are none. The
// counter is raised only once an item is certain, so the instance ids run without gaps.
std::shared_ptr<POCO::Item> BotUtil::GetRandomEquipment(const std::vector<const Units::Items::EquipmentConfig*>& equipments,
                                                        EquipmentSlot slot, EquipmentTier tier, int& lastInstanceId) {
    std::vector<const Units::Items::EquipmentConfig*> ofSlot;
    for (const auto* equipment : equipments) {
        if (equipment->Slot == slot) ofSlot.push_back(equipment);
    }
    const auto index = DrawIndex(ofSlot.size());
    if (!index) return nullptr;
    const auto* definition = ofSlot[*index];
    auto item = std::make_shared<POCO::Item>();
    item->Id = definition->Id;
    item->InstanceId = ++lastInstanceId;
    item->Upgrade = 0;
    // The minerals are drawn for the definition's own slots and the bot's tier, then copied into
    // the record's integer type.
    const std::vector<int> minerals = Units::Items::Alloy::RandomMineralIdList(definition->MineralSlots, tier);
    item->Minerals = std::vector<std::int32_t>(minerals.begin(), minerals.end());
    return item;
}

// Counts characters and not bytes, so a cut never splits a UTF-8 character. For "né!" and a limit
// of 2, n and the first byte of é are counted, the second byte is skipped, and the cut falls at
// byte 3, leaving "né". A text within the limit comes back whole.
std::string BotUtil::FirstCharacters(const std::string& text, std::size_t characters) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A byte that continues a character (10xxxxxx) starts none.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (count == characters) return text.substr(0, i);
        ++count;
    }
    return text;
}

// The result may be empty: GetRandomBot takes that as a failure, while GetRandomEquipments puts a
// question mark in its place.
std::optional<std::string> BotUtil::UnitTypeText(const Units::UnitType& unitType) {
    return Players::BossUtil::GetStringUnitType(unitType);
}

}  // namespace Corvane::Tools
