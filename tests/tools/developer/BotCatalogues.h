/*
 * Builds small skill and equipment catalogues in memory, loads the shipped level configuration and
 * registers all three under their global aliases for as long as the object lives. The constructor
 * fills each catalogue completely before registering it, and the destructor clears the aliases
 * again. Since the aliases are shared by the whole program, keep one object at a time and let it
 * outlive the code that looks the catalogues up.
 */
#pragma once

#include <memory>

#include "core/registry/Alias.h"
#include "items/EquipmentSlot.h"
#include "items/EquipmentSource.h"
#include "items/EquipmentTier.h"
#include "items/ItemCollectionAsset.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"
#include "units/skills/SkillCollectionAsset.h"

namespace TestSupport {

// Catalogues the bots can be built from: for each class a skill at every position the tree draws
// from, and campaign equipment any boss may wear for every tier and slot (ids: tier x 100 + slot);
// the levels of experience are the shipped ones.
class BotCatalogues {
public:
    // Positions end at 59, far below the 500 that sets active skills apart, so the ids never meet.
    // For class value 2, position 4 is passive 2004 and position 5 is active 2505.
    static constexpr int PassiveId(int bossClass, int position) { return bossClass * 1000 + position; }
    static constexpr int ActiveId(int bossClass, int position) { return bossClass * 1000 + 500 + position; }

    BotCatalogues() {
        using namespace Corvane::Units;
        using namespace Corvane::Units::Items;
        auto skills = std::make_shared<SkillCollectionAsset>();
        for (const BossClass bossClass : {BossClass::Warrior, BossClass::Mage, BossClass::Archer}) {
            for (int position = 1; position <= 59; ++position) {
                // Five groups of three are active: 5-7, 12-14, 23-25, 38-40 and 57-59. That makes
                // 15 active and 44 passive skills for each class.
                const bool active = (position >= 5 && position <= 7) || (position >= 12 && position <= 14) ||
                                    (position >= 23 && position <= 25) || (position >= 38 && position <= 40) ||
                                    position >= 57;
                if (active) {
                    ActiveSkillInfo skill;
                    skill.Id = ActiveId(static_cast<int>(bossClass), position);
                    skill.Position = position;
                    skill.Class = bossClass;
                    skills->ActiveSkillInfos.push_back(skill);
                } else {
                    PassiveSkillInfo skill;
                    skill.Id = PassiveId(static_cast<int>(bossClass), position);
                    skill.Position = position;
                    skill.Class = bossClass;
                    skills->PassiveSkillInfos.push_back(skill);
                }
            }
        }
        Skills = skills;
        auto items = std::make_shared<ItemCollectionAsset>();
        // Four tiers by seven slots give 28 pieces, one for each pair.
        for (const EquipmentTier tier : {EquipmentTier::One, EquipmentTier::Two, EquipmentTier::Three, EquipmentTier::Four}) {
            for (const EquipmentSlot slot : {EquipmentSlot::Head, EquipmentSlot::Chest, EquipmentSlot::Hands, EquipmentSlot::Legs,
                                             EquipmentSlot::Shoulders, EquipmentSlot::AnyFinger, EquipmentSlot::Weapon}) {
                EquipmentConfig equipment;
                equipment.Id = static_cast<int>(tier) * 100 + static_cast<int>(slot);
                equipment.Tier = tier;
                equipment.Slot = slot;
                equipment.Source = EquipmentSource::Campaign;
                equipment.Type.Controller = UnitController::Player;
                equipment.Type.Race = UnitRace::AnyPlayableRace;
                equipment.Type.Class = UnitClassNew::AnyClass;
                equipment.Type.Spec = UnitSpec::AnySpec;
                items->EquipmentList.push_back(equipment);
            }
        }
        Items = items;
        // Goes before the bundle is opened, so that a content root set earlier does not decide
        // where it is looked for.
        Platform::AssetLoader::ResetContentRoot();
        // If the bundle does not open, the level configuration is left unregistered while the
        // skills and items below are still set.
        if (auto essential = Platform::AssetBundle::Open("scriptableobjects/essential")) {
            auto levels = essential->LoadAsset<Corvane::Configuration::PlayerAndBossConfigurationAsset>("PlayerAndBossConfiguration");
            Corvane::Util::Alias::Set<Corvane::Configuration::PlayerAndBossConfigurationAsset>(levels.Asset);
        }
        Corvane::Util::Alias::Set<SkillCollectionAsset>(Skills);
        Corvane::Util::Alias::Set<ItemCollectionAsset>(Items);
    }
    // Sets the aliases to null and does not bring back what they held before, so a second object
    // alive at the same time would lose its catalogues too.
    ~BotCatalogues() {
        Corvane::Util::Alias::Set<Corvane::Configuration::PlayerAndBossConfigurationAsset>(nullptr);
        Corvane::Util::Alias::Set<Corvane::Units::SkillCollectionAsset>(nullptr);
        Corvane::Util::Alias::Set<Corvane::Units::Items::ItemCollectionAsset>(nullptr);
    }
    // A copy's destructor would clear the aliases while the first object is still in use.
    BotCatalogues(const BotCatalogues&) = delete;
    BotCatalogues& operator=(const BotCatalogues&) = delete;

    std::shared_ptr<Corvane::Units::SkillCollectionAsset> Skills;
    std::shared_ptr<Corvane::Units::Items::ItemCollectionAsset> Items;
};

}  // namespace TestSupport
