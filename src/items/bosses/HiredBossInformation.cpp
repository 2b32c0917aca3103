/*
 * Computes a hired boss's attributes, skills and level from plain ids, equipment and experience.
 * Three vectors hold the base, equipment and passive parts, each parallel to Attributes, and
 * SetAllTotalAttributes adds them up into the attributes themselves. UnitType and Rank have to be
 * set first, because skills, base values and speed are chosen from them. Changing equipment or
 * skills does not update the totals; the matching part and then the totals must be computed again.
 */
#include "items/bosses/HiredBossInformation.h"

#include <algorithm>

#include "items/config/UnitConfigurationAsset.h"
#include "core/collections/EnumCache.h"
#include "items/config/BaseAttributes.h"
#include "core/util/TextFormat.h"
#include "items/ItemsConfig.h"
#include "items/attributes/AttributeEffectUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "items/bosses/PassiveAttributeRules.h"
#include "items/formulas/AttributeUtility.h"
#include "items/formulas/ValuesUtil.h"
#include "platform/log/LogSink.h"
#include "units/skills/SkillCollectionAsset.h"

namespace Corvane::Units::Items {

using Attributes::AttributeIndex;
using Minerals::MineralType;

// Grows by 0.02 per level and starts over every 60 levels: level 1 gives 1.0, level 26 gives 1.5,
// levels 51 to 60 stay at the cap of 2.0, and level 61 is back at 1.0.
float HiredBossInformation::Scale() const {
    return std::min(1.0f + 0.02f * static_cast<float>((_experienceLevel - 1) % 60), 2.0f);
}

// Uses the raw level, which does not wrap as in Scale: level 14 has one stage, 15 to 29 two, and
// from 30 on, 61 included, three.
int HiredBossInformation::NumberOfStages() const {
    if (_experienceLevel < 15) return 1;
    if (_experienceLevel < 30) return 2;
    return 3;
}

int HiredBossInformation::ExperienceNeededToLevelUp() const { return CalculateNeededExperience(_experienceLevel); }
int HiredBossInformation::CalculateNeededExperience(int experienceLevel) { return ValuesUtil::CalculateNeededExperience(experienceLevel); }
// _experience holds only the progress within the current level, so the sum for the level reached
// is added to it.
int HiredBossInformation::TotalExperience() const { return _experience + ValuesUtil::GetTotalExperience(_experienceLevel); }

// Skills come before the attributes, so the passive part is computed from the emptied passive list
// and not from earlier skills.
void HiredBossInformation::InitializeBoss() {
    SetSkills(nullptr, nullptr, nullptr, nullptr, nullptr);
    Equipments.SetEquipments(nullptr, -1, -1, false);
    SkinEquipments.SetEquipments(nullptr, -1, -1, false);
    Configuration::BaseAttributes::InitializeAttributes(Attributes, true);
    SetAllAttributeValues();
}

void HiredBossInformation::SetBasicAttacks() {
    const auto* skills = ItemsConfig::Skills();
    // Any class other than Archer or Mage, None included, counts as Warrior, the same fallback
    // GetBaseSpeed uses.
    const BossClass bossClass = UnitType.Class == UnitClassNew::Archer ? BossClass::Archer
                                : UnitType.Class == UnitClassNew::Mage ? BossClass::Mage
                                                                       : BossClass::Warrior;
    BasicAttacks = skills != nullptr ? skills->GetBasicAttacks(bossClass) : std::vector<const ActiveSkillInfo*>{};
}

// Turns ids into pointers to the collection's skill infos; an id the collection does not know is
// dropped. Each passive instance copies Rank as it is now, so Rank must be set before this call.
void HiredBossInformation::SetSkills(const std::vector<int>* unlockedActiveSkills, const std::vector<int>* unlockedPassiveSkills,
                                     const std::vector<int>* passiveSkillsLevels, const std::vector<int>* equipedRaceSkills,
                                     const std::vector<int>* unlockedGuildSkills) {
    (void)equipedRaceSkills;
    SetBasicAttacks();
    UnlockedPassiveSkills.clear();
    UnlockedActiveSkills.clear();
    const auto* skills = ItemsConfig::Skills();
    if (skills == nullptr) return;
    if (unlockedPassiveSkills != nullptr) {
        for (std::size_t i = 0; i < unlockedPassiveSkills->size(); ++i) {
            const PassiveSkillInfo* info = skills->PassiveSkillById((*unlockedPassiveSkills)[i]);
            if (info == nullptr) continue;
            // Levels pair with ids by input position, not by position in the result. With ids 7,
            // 8, 9 and levels 3, 5, skill 8 gets level 5 even if 7 is unknown, and skill 9 falls
            // back to level 0.
            const int level = passiveSkillsLevels != nullptr && i < passiveSkillsLevels->size() ? (*passiveSkillsLevels)[i] : 0;
            UnlockedPassiveSkills.push_back(PassiveSkillInstance{info, level, Rank});
        }
    }
    if (unlockedActiveSkills != nullptr) {
        for (int id : *unlockedActiveSkills) {
            if (const ActiveSkillInfo* skill = skills->ActiveSkillById(id)) UnlockedActiveSkills.push_back(skill);
        }
    }
    if (unlockedGuildSkills != nullptr) {
        for (int id : *unlockedGuildSkills) {
            if (const GuildSkillInfo* skill = skills->GetGuildSkillById(id)) UnlockedGuildSkillInfo.push_back(skill);
        }
    }
}

// Spends xp on level steps, counting up from the level already held. If levels 1 and 2 needed 100
// and 150, an xp of 180 at level 1 would end at level 2 with 80 left. Without the player and boss
// configuration the xp is stored unspent.
void HiredBossInformation::InitializeExperiences(int xp) {
    _experience = xp;
    if (ItemsConfig::PlayerAndBoss() == nullptr) return;
    while (true) {
        const int needed = CalculateNeededExperience(_experienceLevel);
        // A need of zero or less ends the loop, which could otherwise go on raising the level
        // without using up any experience.
        if (needed <= 0 || _experience < needed) break;
        _experience -= needed;
        ++_experienceLevel;
        // The attributes follow every level step.
        SetAllBaseAttributes();
        SetAllTotalAttributes();
    }
}

// A negative result means that the boss has no such attribute; callers skip the effect then.
int HiredBossInformation::AttributePosition(AttributeIndex index) { return _attributeIndexCache.Position(Attributes, index); }

float HiredBossInformation::AttributeTotal(AttributeIndex index) const { return AttributeIndexCache::Total(Attributes, index); }

// Recomputes all three parts and then their sum, so the totals have to come last. A unit not
// controlled by a player is logged and keeps its attributes unchanged.
void HiredBossInformation::SetAllAttributeValues() {
    if (UnitType.Controller != UnitController::Player) {
        Platform::Debug::Log("Controller is not player. Unit Type must be wrong.");
        return;
    }
    if (Attributes.empty()) Configuration::BaseAttributes::InitializeAttributes(Attributes, true);
    SetAllBaseAttributes();
    SetAllEquipmentAttributes();
    SetAllPassiveSkillAttributes();
    SetAllTotalAttributes();
}

void HiredBossInformation::SetAllBaseAttributes() {
    _baseAttributeValues.assign(Attributes.size(), 0.0f);
    const auto* unit = ItemsConfig::Unit();
    for (std::size_t i = 0; i < Attributes.size(); ++i) {
        const AttributeIndex index = Attributes[i].Index;
        if (UnitType.Special == UnitSpecial::EvilBoss) {
            // The evil boss passes a constant 1 where the other branch passes the experience
            // level, so its base values do not grow with the level. Without a unit configuration
            // each of them is -1.
            _baseAttributeValues[i] = unit != nullptr ? Configuration::BaseAttributes::GetBaseAttributeValueTotal(
                                                            unit->EvilBossBaseAttributes, unit->EvilBossLevelAttributes, index, 1)
                                                      : -1.0f;
        } else {
            _baseAttributeValues[i] = Configuration::BaseAttributes::GetBaseAttributeValue(UnitType.Class, index, _experienceLevel);
        }
    }
}

// Starts from zero and adds up over all pieces, so two pieces with the same attribute stack and
// repeated calls do not accumulate.
void HiredBossInformation::SetAllEquipmentAttributes() {
    _equipmentAttributeValuesAdditive.assign(Attributes.size(), 0.0f);
    for (const InventoryItem& item : Equipments.Equips) {
        const EquipmentConfig* definition = item.Equipment;
        if (definition == nullptr || definition->ConstantEffects.empty()) continue;
        for (const auto& effect : definition->ConstantEffects) {
            if (effect.Type == AttributeIndex::None) continue;
            const int position = AttributePosition(effect.Type);
            if (position < 0) continue;
            _equipmentAttributeValuesAdditive[static_cast<std::size_t>(position)] +=
                AttributeUtility::GetTrueValue(effect.Type, effect.Value, definition->BaseItemLevel, item.UpgradeLevel);
        }
        if (!item.Alloy.has_value()) continue;
        // Enhancers are summed in a pass of their own because they strengthen all other minerals
        // of the alloy, including those listed before them. Enhancements of 0.1 and 0.15 give
        // 1.25, so an effect of 8 with an attribute factor of 1 adds 10.
        float enhancement = 1.0f;
        for (const auto& mineral : item.Alloy->Minerals) {
            if (mineral.Type == MineralType::Enhancer) enhancement += mineral.Enhancement;
        }
        for (const auto& mineral : item.Alloy->Minerals) {
            if (mineral.Type == MineralType::Enhancer) continue;
            for (const auto& effect : mineral.Effects) {
                const int position = AttributePosition(effect.Type);
                if (position < 0) continue;
                _equipmentAttributeValuesAdditive[static_cast<std::size_t>(position)] +=
                    enhancement * effect.Value * Attributes::AttributeEffectUtil::AttributeFactor(effect.Type);
            }
        }
    }
}

void HiredBossInformation::SetAllPassiveSkillAttributes() {
    _passiveAttributeValuesAdditive = PassiveAttributeRules::Contributions(
        UnlockedPassiveSkills, Rank, Attributes, [this](AttributeIndex index) { return AttributePosition(index); },
        PassiveSkillAction::AttributeEffect);
}

// Computes a part here only when its size differs from Attributes, as on a level step before the
// first full computation. A part of the right size is taken as current, even if equipment or
// skills have changed since.
void HiredBossInformation::SetAllTotalAttributes() {
    if (_baseAttributeValues.size() != Attributes.size()) SetAllBaseAttributes();
    if (_equipmentAttributeValuesAdditive.size() != Attributes.size()) SetAllEquipmentAttributes();
    if (_passiveAttributeValuesAdditive.size() != Attributes.size()) SetAllPassiveSkillAttributes();
    for (std::size_t i = 0; i < Attributes.size(); ++i) {
        const float total = _baseAttributeValues[i] + _equipmentAttributeValuesAdditive[i] + _passiveAttributeValuesAdditive[i];
        Attributes[i].DefaultValue = total;
        // The current value is reset along with the default, so any change made to it in the
        // meantime is lost.
        Attributes[i].CurrentValue = total;
    }
}

float HiredBossInformation::GetBaseSpeed() const {
    const auto* unit = ItemsConfig::Unit();
    if (unit == nullptr) return 0.0f;
    switch (UnitType.Class) {
        case UnitClassNew::Mage: return unit->MageBaseSpeed;
        case UnitClassNew::Archer: return unit->ArcherBaseSpeed;
        default: return unit->WarriorBaseSpeed;
    }
}

// Refills one member vector and returns a reference to it, so the next call overwrites what an
// earlier caller still holds. Empty slots are left out, which means that a position in the result
// does not identify a slot.
const std::vector<InventoryItem>& HiredBossInformation::GetEquipmentsToDisplay() {
    _equipmentsToDisplay.clear();
    for (EquipmentSlot slot : {EquipmentSlot::Head, EquipmentSlot::Chest, EquipmentSlot::Hands, EquipmentSlot::Legs,
                               EquipmentSlot::Shoulders, EquipmentSlot::Weapon}) {
        const InventoryItem* skin = SkinEquipments.ItemByEquipmentSlot(slot, 0);
        // A skin hides the real piece in the same slot; the rings below are taken from the real
        // equipment only.
        const InventoryItem* chosen = skin != nullptr ? skin : Equipments.ItemByEquipmentSlot(slot, 0);
        if (chosen != nullptr) _equipmentsToDisplay.push_back(*chosen);
    }
    for (int finger = 1; finger <= 4; ++finger) {
        if (const InventoryItem* ring = Equipments.ItemByEquipmentSlot(EquipmentSlot::AnyFinger, finger)) _equipmentsToDisplay.push_back(*ring);
    }
    return _equipmentsToDisplay;
}

std::string HiredBossInformation::ToString() const {
    return Util::TextFormat::Format("Name: {0}, Race: {1}, Class: {2}",
                                    {Name, Corvane::Utils::EnumCache<UnitRace>::String(UnitType.Race),
                                     Corvane::Utils::EnumCache<UnitClassNew>::String(UnitType.Class)});
}

}  // namespace Corvane::Units::Items
