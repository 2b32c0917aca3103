/*
 * Keeps the state of one boss: experience and level, skills, equipment, and the attributes derived
 * from them. Attribute values come from four sources (base, equipment, passive skills, guild
 * skills), each stored in an array parallel to Attributes and combined last by
 * SetAllTotalAttributes. The skill setters and the equip methods do not recompute attributes
 * themselves, so SetAllAttributeValues has to follow such changes. Skill lists hold raw pointers
 * into the skill catalogue, which the boss keeps alive through its own handle.
 */
#include "items/bosses/BossInformation.h"

#include <algorithm>

#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/config/UnitConfigurationAsset.h"
#include "core/collections/EnumCache.h"
#include "items/config/BaseAttributes.h"
#include "core/registry/Alias.h"
#include "core/registry/LocalPrefsUtils.h"
#include "core/util/TextFormat.h"
#include "items/IItemsPlayerContext.h"
#include "items/ItemsConfig.h"
#include "units/core/combat/AttributeUtil.h"
#include "items/bosses/PassiveAttributeRules.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/formulas/ValuesUtil.h"
#include "platform/log/LogSink.h"
#include "units/skills/SkillCollectionAsset.h"

namespace Corvane::Units::Items {

using Attributes::Attribute;
using Attributes::AttributeIndex;
using Corvane::Utils::LocalPrefsUtils;

namespace {

// The skill catalogue is queried by three boss classes. Every other unit class, None included, is
// treated as Warrior.
BossClass ClassOf(UnitClassNew unitClass) {
    switch (unitClass) {
        case UnitClassNew::Archer: return BossClass::Archer;
        case UnitClassNew::Mage: return BossClass::Mage;
        default: return BossClass::Warrior;
    }
}

// The base list's value plus (level - 1) times the per-level list's value at the same position;
// -1 when the attribute is not in the base list.
float TotalOfLists(const std::vector<Attribute>& base, const std::vector<Attribute>& perLevel, AttributeIndex index, int level) {
    return Configuration::BaseAttributes::GetBaseAttributeValueTotal(base, perLevel, index, level);
}

// Null when there is no current player context. The uses in this file test for that and skip the
// notification, warning or bonus.
IItemsPlayerContext* Context() { return IItemsPlayerContext::Current; }

}  // namespace

BossInformation::BossInformation() = default;

void BossInformation::SetLuckyCharm(int value) {
    _luckyCharm = value;
    // Called after the value is stored, so a listener that reads the boss sees the new one.
    LuckyCharmChange.Call(value);
}

float BossInformation::Scale() const {
    // Grows by 0.02 per level within a rank and starts again at 1.0 on the rank's first level. Ten
    // levels further it is 1.2; the cap of 2.0 corresponds to 50 steps.
    return std::min(1.0f + 0.02f * static_cast<float>((_experienceLevel - 1) % LevelsPerRank), 2.0f);
}

int BossInformation::ExperienceNeededToLevelUp() const { return ValuesUtil::CalculateNeededExperience(_experienceLevel); }
int BossInformation::ExperienceNeededToPriorLevelUp() const { return ValuesUtil::CalculateNeededExperience(_experienceLevel - 1); }
int BossInformation::ExperienceNeededToNextLevelUp() const { return ValuesUtil::CalculateNeededExperience(_experienceLevel + 1); }
// _experience counts progress within the current level, so the total for the level is added to it.
int BossInformation::TotalExperience() const { return ValuesUtil::GetTotalExperience(_experienceLevel) + _experience; }

int BossInformation::UsedSkillPoints() {
    // An active skill costs one point, the initial skill included; a passive skill costs its
    // level. Guild skills cost nothing here.
    int used = static_cast<int>(UnlockedActiveSkills.size());
    for (const auto& passive : UnlockedPassiveSkills) used += passive.SkillLevel;
    return used;
}

// Three points plus one per level gained within the rank, less those spent. At level 1 with just
// the initial skill unlocked this is 0 + 3 - 1 = 2. The result can be negative when more is spent
// than the level grants.
int BossInformation::SkillPoints() { return (_experienceLevel - 1) % LevelsPerRank + 3 - UsedSkillPoints(); }

int BossInformation::NumberOfStages() const {
    // Levels 14, 15, 29 and 30 give 1, 2, 2 and 3 stages.
    if (_experienceLevel < 15) return 1;
    if (_experienceLevel < 30) return 2;
    return 3;
}

int BossInformation::LevelCapOfRank() const {
    // The result is an amount of experience, not a level: SetExperienceLevel converts it with
    // GetExperienceLevel. It is 0 when there is no configuration or the list is empty.
    const auto* config = ItemsConfig::PlayerAndBoss();
    if (config == nullptr || config->LevelCapByRank.empty()) return 0;
    if (Rank >= 0 && static_cast<std::size_t>(Rank) < config->LevelCapByRank.size()) {
        return config->LevelCapByRank[static_cast<std::size_t>(Rank)];
    }
    // A rank outside the list uses the first entry.
    return config->LevelCapByRank.front();
}

void BossInformation::SetExperienceLevel(int value) {
    _experienceLevel = value;
    // The cap of this boss's own rank: another boss selected at the moment has a cap of its own.
    DisplayRankUp = ValuesUtil::GetExperienceLevel(LevelCapOfRank()) == value;
    if (auto* context = Context()) context->OnBossExperienceLeveledUp();
    ExperienceLevelChange.Call(value);
    // The context is fetched again, since a listener of the event may have changed it.
    if (auto* context = Context()) {
        context->HandleAchievements();
        if (!context->HasSkillPointNotification()) HandleSkillPointNotification();
    }
}

void BossInformation::SetExperience(int value) {
    _experience = value;
    const int level = ValuesUtil::GetExperienceLevelRemovingExperience(_experience, _experienceLevel);
    // The level event, if there is one, comes before the experience event. Setting experience
    // without a level change raises the latter alone.
    if (level != _experienceLevel) SetExperienceLevel(level);
    // Passes the field as it stands after the level calculation, not the argument.
    ExperienceChange.Call(_experience);
}

void BossInformation::HandleSkillPointNotification() {
    if (SkillPoints() > 0 && Context() != nullptr) Context()->SetSkillPointNotification();
}

void BossInformation::InitializeExperiences(int xp) {
    // Sets the same two fields as SetExperience but raises no event, sends no notification and
    // leaves DisplayRankUp alone. The level already held is an input to the calculation.
    _experience = xp;
    _experienceLevel = ValuesUtil::GetExperienceLevelRemovingExperience(_experience, _experienceLevel);
}

// ---- creation ----

void BossInformation::InitializeBoss() {
    // The order matters. Unlocking clears the equipped skills and records the initial skill in the
    // local preferences, and equipping then reads both. Attributes are filled before their values
    // are computed, after skills and equipment are in place.
    SetBasicAttacks();
    SetUnlockedActiveSkills(nullptr, true);
    SetEquippedActiveSkills();
    SetUnlockedPassiveSkills(nullptr, nullptr);
    SetUnlockedGuildSkills(nullptr);
    Equipments.SetEquipments(nullptr, -1, Id, true);
    SkinEquipments.SetEquipments(nullptr, -1, Id, true);
    Configuration::BaseAttributes::InitializeAttributes(Attributes, true);
    SetAllAttributeValues();
}

// ---- skills ----

namespace {
// Catalogues a boss's skill lists pointed into before it read from a newer one: one list may still
// point into the old catalogue while another is refreshed from the new, so the old one stays.
std::vector<std::shared_ptr<const SkillCollectionAsset>>& RetiredSkillCatalogues() {
    // Shared by all bosses and kept until the program ends. Nothing here removes an entry, so it
    // grows with each different catalogue that is replaced.
    static std::vector<std::shared_ptr<const SkillCollectionAsset>> retired;
    return retired;
}
}  // namespace

void BossInformation::KeepSkillCatalogue() {
    // Has to run before a skill list takes pointers from the catalogue, which is why the skill
    // setters that read it call this first. When none is loaded, the boss keeps the handle it has.
    auto catalogue = Util::Alias::Get<SkillCollectionAsset>();
    if (catalogue == nullptr || catalogue == _skillCatalogue) return;
    if (_skillCatalogue != nullptr) {
        auto& retired = RetiredSkillCatalogues();
        // Several bosses can leave the same catalogue; the search stores it once.
        if (std::find(retired.begin(), retired.end(), _skillCatalogue) == retired.end()) retired.push_back(_skillCatalogue);
    }
    _skillCatalogue = std::move(catalogue);
}

void BossInformation::SetBasicAttacks() {
    KeepSkillCatalogue();
    const auto* skills = ItemsConfig::Skills();
    BasicAttacks = skills != nullptr ? skills->GetBasicAttacks(ClassOf(UnitType.Class)) : std::vector<const ActiveSkillInfo*>{};
}

void BossInformation::SetUnlockedActiveSkills(const std::vector<int>* skillIDs, bool usePlayerPrefs) {
    KeepSkillCatalogue();
    UnlockedActiveSkills.clear();
    // Cleared together with the unlocked list, so no slot keeps a skill that is no longer
    // unlocked. SetEquippedActiveSkills has to be called afterwards to fill the slots again.
    EquippedActiveSkills.clear();
    const auto* skills = ItemsConfig::Skills();
    if (skills == nullptr) return;
    const ActiveSkillInfo* initial = skills->GetInitialSkill(ClassOf(UnitType.Class));
    if (initial != nullptr) UnlockedActiveSkills.push_back(initial);
    if (skillIDs != nullptr) {
        for (int id : *skillIDs) {
            // The initial skill is already in the list. Adding it again would also cost a second
            // skill point in UsedSkillPoints.
            if (initial != nullptr && id == initial->Id) continue;
            // Ids that the catalogue does not know are left out.
            if (const ActiveSkillInfo* skill = skills->ActiveSkillById(id)) UnlockedActiveSkills.push_back(skill);
        }
    }
    // Records the initial skill when this boss has no record of it, so that
    // SetEquippedActiveSkills finds it. An existing record is kept, and with it the position the
    // player chose.
    if (usePlayerPrefs && initial != nullptr && !LocalPrefsUtils::HasSkill(initial->Id, Id)) {
        LocalPrefsUtils::SetSkill(initial->Id, Id, 0);
    }
}

void BossInformation::SetEquippedActiveSkills() {
    const auto* unit = ItemsConfig::Unit();
    const int maxSlots = unit != nullptr ? unit->MaximumClassSkillSlots : 0;
    // There are never more slots than unlocked skills: 2 unlocked with a maximum of 4 gives 2
    // slots, and 6 unlocked gives 4.
    const int wanted = std::min(static_cast<int>(UnlockedActiveSkills.size()), maxSlots);
    // Only adds empty slots; those already present keep their skill unless a recorded position
    // below overwrites it.
    for (int i = static_cast<int>(EquippedActiveSkills.size()); i < wanted; ++i) EquippedActiveSkills.push_back(nullptr);
    for (const ActiveSkillInfo* skill : UnlockedActiveSkills) {
        if (skill == nullptr || !LocalPrefsUtils::HasSkill(skill->Id, Id)) continue;
        const int position = LocalPrefsUtils::GetSkillPosition(skill->Id, Id);
        // The recorded position may come from a time with more slots. With 2 slots, positions 0
        // and 1 are valid, and a skill recorded at 3 loses its record. If two skills share a
        // position, the later one in the unlocked list takes it.
        if (position >= 0 && position < static_cast<int>(EquippedActiveSkills.size())) {
            EquippedActiveSkills[static_cast<std::size_t>(position)] = skill;
        } else {
            LocalPrefsUtils::RemoveSkill(skill->Id, Id);
        }
    }
}

void BossInformation::SetUnlockedPassiveSkills(const std::vector<int>* skillIDs, const std::vector<int>* skillLevels) {
    KeepSkillCatalogue();
    UnlockedPassiveSkills.clear();
    const auto* skills = ItemsConfig::Skills();
    if (skills == nullptr || skillIDs == nullptr) return;
    for (std::size_t i = 0; i < skillIDs->size(); ++i) {
        // The index i pairs an id with its level, so an unknown id is skipped without shifting the
        // levels of those after it.
        const PassiveSkillInfo* info = skills->PassiveSkillById((*skillIDs)[i]);
        if (info == nullptr) continue;
        // A level list shorter than the id list leaves the missing levels at 0.
        const int level = skillLevels != nullptr && i < skillLevels->size() ? (*skillLevels)[i] : 0;
        UnlockedPassiveSkills.push_back(PassiveSkillInstance{info, level, Rank});
    }
}

void BossInformation::SetUnlockedGuildSkills(const std::vector<int>* skillIDs) {
    KeepSkillCatalogue();
    UnlockedGuildSkills.clear();
    const auto* skills = ItemsConfig::Skills();
    if (skills == nullptr || skillIDs == nullptr) return;
    for (int id : *skillIDs) {
        // The tier is not checked here. A skill above the guild's level is still listed, and
        // SetAllGuildSkillAtributes leaves out its bonus.
        if (const GuildSkillInfo* skill = skills->GetGuildSkillById(id)) UnlockedGuildSkills.push_back(skill);
    }
}

bool BossInformation::HaveGuildSkillUnlocked(int id) const {
    return std::any_of(UnlockedGuildSkills.begin(), UnlockedGuildSkills.end(),
                       [&](const GuildSkillInfo* skill) { return skill != nullptr && skill->Id == id; });
}

// ---- attributes ----

int BossInformation::AttributePosition(AttributeIndex index) { return _attributeIndexCache.Position(Attributes, index); }

// Scans the list instead of using the cached positions, so it neither depends on the cache nor
// causes it to be built.
float BossInformation::AttributeTotal(AttributeIndex index) const { return AttributeIndexCache::Total(Attributes, index); }

void BossInformation::SetAllAttributeValues() {
    // Units with another controller keep the attribute values they have.
    if (UnitType.Controller != UnitController::Player) return;
    // Must come first: the source arrays take their size from this list, and the position cache is
    // built from it.
    if (Attributes.empty()) Configuration::BaseAttributes::InitializeAttributes(Attributes, true);
    SetAllBaseAttributes();
    SetAllEquipmentAttributes();
    SetAllPassiveSkillAttributes();
    SetAllGuildSkillAtributes();
    SetAllTotalAttributes();
}

void BossInformation::SetAllBaseAttributes() {
    // Entry i belongs to Attributes[i]; the other source arrays follow the same order.
    _baseAttributeValues.assign(Attributes.size(), 0.0f);
    const auto* unit = ItemsConfig::Unit();
    for (std::size_t i = 0; i < Attributes.size(); ++i) {
        const AttributeIndex index = Attributes[i].Index;
        float value = -1.0f;
        // The special kinds take precedence over the class. They are read at a fixed level 1,
        // where the per-level part is (1 - 1) times its value, so the boss's own level has no
        // influence on them.
        if (UnitType.Special == UnitSpecial::EvilBoss) {
            if (unit != nullptr) value = TotalOfLists(unit->EvilBossBaseAttributes, unit->EvilBossLevelAttributes, index, 1);
        } else if (UnitType.Special == UnitSpecial::MinionBasic) {
            if (unit != nullptr) value = TotalOfLists(unit->MinionBaseAttributes, unit->MinionLevelAttributes, index, 1);
        } else {
            value = Configuration::BaseAttributes::GetBaseAttributeValue(UnitType.Class, index, _experienceLevel);
        }
        _baseAttributeValues[i] = value;
    }
}

void BossInformation::SetAllEquipmentAttributes() {
    _equipmentAttributeValuesAdditive.assign(Attributes.size(), 0.0f);
    // Skins are not read, so they change the look but not the attributes.
    for (const InventoryItem& item : Equipments.Equips) {
        for (const auto& effect : item.Effects) {
            if (effect.Type == AttributeIndex::None) continue;
            const int position = AttributePosition(effect.Type);
            // Effects on the same attribute add up across items: 10 and 5 give 15. An attribute
            // that the boss's list lacks is ignored.
            if (position >= 0) _equipmentAttributeValuesAdditive[static_cast<std::size_t>(position)] += effect.Value;
        }
    }
}

void BossInformation::SetAllPassiveSkillAttributes() {
    // Asks just for skills that increase an attribute. The result is later read by the same index
    // as Attributes.
    _passiveAttributeValuesAdditive = PassiveAttributeRules::Contributions(
        UnlockedPassiveSkills, Rank, Attributes, [this](AttributeIndex index) { return AttributePosition(index); },
        PassiveSkillAction::IncreaseAttribute);
}

void BossInformation::SetAllGuildSkillAtributes() {
    _guildPassiveAttributesExtraPecentage.assign(Attributes.size(), 0.0f);
    // Without a context the guild level counts as 0, so skills of tier 1 and above give nothing.
    const int level = Context() != nullptr ? Context()->GuildSkillLevel() : 0;
    for (const GuildSkillInfo* skill : UnlockedGuildSkills) {
        if (skill == nullptr || skill->Tier > level) continue;
        const int position = AttributePosition(Gameplay::Unit::AttributeUtil::GetAttributeIndexFromAttributeType(skill->ScalingAttribute));
        // Multipliers are percentage points and add up: 5 and 3 raise the attribute by 8 percent.
        if (position >= 0) _guildPassiveAttributesExtraPecentage[static_cast<std::size_t>(position)] += skill->Multiplier;
    }
}

void BossInformation::SetAllTotalAttributes() {
    // Builds a source array that is not ready, so this method can also be called on its own. An
    // array that is ready is used as it is, even if the equipment or skills have changed since.
    if (!SourceReady(_baseAttributeValues)) SetAllBaseAttributes();
    if (!SourceReady(_equipmentAttributeValuesAdditive)) SetAllEquipmentAttributes();
    if (!SourceReady(_passiveAttributeValuesAdditive)) SetAllPassiveSkillAttributes();
    if (!SourceReady(_guildPassiveAttributesExtraPecentage)) SetAllGuildSkillAtributes();
    for (std::size_t i = 0; i < Attributes.size(); ++i) {
        const float sum = _baseAttributeValues[i] + _equipmentAttributeValuesAdditive[i] + _passiveAttributeValuesAdditive[i];
        // The guild percentage applies to the whole sum. Base 100, equipment 40 and passive 10
        // with 10 percent give 150 + 15 = 165.
        const float total = sum + sum * _guildPassiveAttributesExtraPecentage[i] / 100.0f;
        Attributes[i].DefaultValue = total;
        // The current value is reset to the total as well, so an earlier difference between the
        // two is lost.
        Attributes[i].CurrentValue = total;
    }
    const auto* powerUps = Context() != nullptr ? Context()->CurrentLevelPowerUps() : nullptr;
    if (powerUps == nullptr) return;
    float attack = 0.0f;
    float health = 0.0f;
    for (const auto& powerUp : *powerUps) {
        // Power-ups of one kind add up before they are applied: 0.1 and 0.2 give 0.3, not 1.1 x
        // 1.2.
        if (powerUp.Type == LevelPowerUpKind::AttackPower) attack += powerUp.Multiplier;
        if (powerUp.Type == LevelPowerUpKind::Health) health += powerUp.Multiplier;
    }
    for (auto& attribute : Attributes) {
        const float m = attribute.Index == AttributeIndex::AttackPower ? attack : attribute.Index == AttributeIndex::Health ? health : 0.0f;
        if (m == 0.0f) continue;
        // Applied on top of the guild bonus: 165 with 0.3 becomes 214.5. The loop above rewrites
        // the totals from their sources on each call, so repeated calls do not compound.
        attribute.DefaultValue += m * attribute.DefaultValue;
        attribute.CurrentValue += m * attribute.CurrentValue;
    }
    OnStatusChange.Call();
}

float BossInformation::GetBaseSpeed() const {
    const auto* unit = ItemsConfig::Unit();
    if (unit == nullptr) return 0.0f;
    // As with the base attributes, the special kind is tested before the class. Classes other than
    // Mage and Archer use the Warrior speed, and without a configuration the speed is 0.
    if (UnitType.Special == UnitSpecial::EvilBoss) return unit->EvilBossBaseSpeed;
    if (UnitType.Special == UnitSpecial::MinionBasic) return unit->MinionBaseSpeed;
    switch (UnitType.Class) {
        case UnitClassNew::Mage: return unit->MageBaseSpeed;
        case UnitClassNew::Archer: return unit->ArcherBaseSpeed;
        default: return unit->WarriorBaseSpeed;
    }
}

// ---- equipping ----

bool BossInformation::CanEquipStoredItem(const InventoryItem& item) const {
    // Returns false so that a failed check can warn and refuse in one statement. The answer is the
    // same without a context, just without the warning.
    auto warn = [](const std::string& text) {
        if (Context() != nullptr) Context()->Warning(text, 3.0f, false);
        return false;
    };
    // Must precede the dereference below. The checks stop at the first failure, so the player sees
    // one warning: not equipment, then rank, then level.
    if (item.Equipment == nullptr) return warn(ItemsConfig::LocalizedText("WarningBossInfoItemNotEquipment"));
    const EquipmentConfig& equipment = *item.Equipment;
    // An item of the boss's own rank is allowed.
    if (equipment.Rank > Rank) {
        return warn(ItemsConfig::TextOr("WarningBossInfoItemRankTooHigh", "Boss rank is lower then requerid"));
    }
    if (EquipmentUtil::MeetsLevelRequirement(*this, equipment)) return true;
    return warn(Util::TextFormat::Format(ItemsConfig::LocalizedText("WarningBossInfoItemMinLevel"),
                                         {std::to_string(equipment.LevelRequirement)}));
}

void BossInformation::EquipStoredItem(const InventoryItem& item, int equippedPosition, bool isSkin) {
    // Does not repeat the checks of CanEquipStoredItem, so the caller has to ask first.
    EquipItemAt(isSkin ? SkinEquipments : Equipments, item, equippedPosition);
}

void BossInformation::EquipItemAt(Items::Equipments& equipments, const InventoryItem& item, int equippedPosition) {
    // Creates the equipped item before removing the stored one, because item may refer to the
    // inventory entry that the removal drops.
    equipments.CreateItem(item.InstanceId, item.Equipment, item.Alloy, item.UpgradeLevel, equippedPosition);
    if (Context() != nullptr) Context()->RemoveInventoryItem(item);
}

// ---- display ----

void BossInformation::AddDisplayed(EquipmentSlot slot, bool useSkin) {
    const InventoryItem* skin = useSkin ? SkinEquipments.ItemByEquipmentSlot(slot, 0) : nullptr;
    // A slot without a skin shows the real item; with neither, nothing is added.
    const InventoryItem* chosen = skin != nullptr ? skin : Equipments.ItemByEquipmentSlot(slot, 0);
    if (chosen != nullptr) _equipmentsToDisplay.push_back(*chosen);
}

const std::vector<InventoryItem>& BossInformation::GetEquipmentsToDisplay(bool fixWeaponSkinDisplay) {
    // The returned list is a member that is rebuilt here. A later call, also through the UI or
    // model variant, replaces the content of a reference the caller still holds.
    _equipmentsToDisplay.clear();
    for (EquipmentSlot slot : {EquipmentSlot::Head, EquipmentSlot::Chest, EquipmentSlot::Hands, EquipmentSlot::Legs,
                               EquipmentSlot::Shoulders}) {
        AddDisplayed(slot, true);
    }
    if (!fixWeaponSkinDisplay) {
        // Shows the weapon skin whatever weapon is equipped. The other branch ties the skin to the
        // weapon's specialisation.
        AddDisplayed(EquipmentSlot::Weapon, true);
    } else {
        const InventoryItem* weapon = Equipments.ItemByEquipmentSlot(EquipmentSlot::Weapon, 0);
        const InventoryItem* skin = SkinEquipments.ItemByEquipmentSlot(EquipmentSlot::Weapon, 0);
        if (weapon != nullptr) {
            // A Spec2 skin over a Spec1 weapon does not fit, so the weapon itself is shown.
            const bool skinFits = skin != nullptr && skin->Equipment != nullptr && weapon->Equipment != nullptr &&
                                  skin->Equipment->Type.Spec == weapon->Equipment->Type.Spec;
            _equipmentsToDisplay.push_back(skinFits ? *skin : *weapon);
        } else if (skin != nullptr && skin->Equipment != nullptr &&
                   skin->Equipment->Type.Spec == EquipmentUtil::GetDefaultUnitSpec(UnitType)) {
            // With no weapon equipped, the skin appears if it suits the unit's default
            // specialisation.
            _equipmentsToDisplay.push_back(*skin);
        }
    }
    // Rings are read from the worn equipment and have no skins. Fingers are numbered from 1, while
    // the other slots are asked for with position 0.
    for (int finger = 1; finger <= 4; ++finger) {
        if (const InventoryItem* ring = Equipments.ItemByEquipmentSlot(EquipmentSlot::AnyFinger, finger)) {
            _equipmentsToDisplay.push_back(*ring);
        }
    }
    return _equipmentsToDisplay;
}

const std::vector<InventoryItem>& BossInformation::GetUIEquipsToDisplay(bool useSkin) {
    // With skins, the interface shows the chosen weapon skin even if it does not fit the weapon;
    // the model variant below passes true and shows a fitting one. Without skins both return the
    // worn equipment directly, not the rebuilt list.
    return useSkin ? GetEquipmentsToDisplay(false) : Equipments.Equips;
}

const std::vector<InventoryItem>& BossInformation::GetModelEquipsToDisplay(bool useSkin) {
    return useSkin ? GetEquipmentsToDisplay(true) : Equipments.Equips;
}

std::string BossInformation::ToString() const {
    return Util::TextFormat::Format("Name: {0}, Race: {1}, Class: {2}",
                                    {Name, Corvane::Utils::EnumCache<UnitRace>::String(UnitType.Race),
                                     Corvane::Utils::EnumCache<UnitClassNew>::String(UnitType.Class)});
}

}  // namespace Corvane::Units::Items
