/*
 * Works out tier requirements, bar height and prices from plain values, and edits a boss's equip
 * bar. Tiers go through OrderTiers, then BakeRequirements, and only then BackgroundHeight, which
 * compares used points with the baked requirements. Equipping and unequipping change the boss's
 * list and the stored slot keys together, so that both name the same slots; PadEquipped adds only
 * empty slots and touches no keys.
 */
#include "screens/lair/ClassSkillRules.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/registry/LocalPrefsUtils.h"
#include "items/formulas/ItemRounding.h"
#include "units/skills/SkillTier.h"

namespace Corvane::Lair {

using Units::Items::BossInformation;
using Units::Items::ItemRounding;
using Utils::LocalPrefsUtils;

std::vector<ClassSkillTier> ClassSkillRules::OrderTiers(const std::vector<ClassSkillTier>& authored) {
    // The map sorts by index and emplace ignores a second row with the same one; negative indexes
    // drop out. Authored 2, 0, 2, -1 gives 0, 2.
    std::map<int, ClassSkillTier> byIndex;
    for (const auto& tier : authored) {
        if (tier.TierIndex >= 0) byIndex.emplace(tier.TierIndex, tier);
    }
    std::vector<ClassSkillTier> tiers;
    for (auto& [index, tier] : byIndex) {
        tiers.push_back(tier);
    }
    return tiers;
}

void ClassSkillRules::BakeRequirements(std::vector<ClassSkillTier>& tiers) {
    // Needs ordered tiers, as each sum builds on the row before: points 5, 5, 3 give requirements
    // 0, 5, 10.
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        tiers[i].TierRequirement = i == 0 ? 0 : tiers[i - 1].TierRequirement + tiers[i - 1].TierMaxPoints;
    }
}

namespace {
float Step(const ClassSkillTier& tier) {
    return static_cast<float>(tier.IsNextTierPassive ? ClassSkillRules::PassiveHeightDifference
                                                     : ClassSkillRules::ActiveHeightDifference);
}
}  // namespace

float ClassSkillRules::LimitHeight(const std::vector<ClassSkillTier>& tiers, float minHeight) {
    float height = std::fabs(minHeight);
    for (std::size_t i = 0; i + 1 < tiers.size(); ++i) height += Step(tiers[i]);
    return height;
}

int ClassSkillRules::BackgroundHeight(const std::vector<ClassSkillTier>& tiers, float minHeight, int usedPoints) {
    if (tiers.empty()) return ItemRounding::HalfEven(std::fabs(minHeight));
    std::size_t current = 0;
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        if (tiers[i].TierRequirement > usedPoints) break;
        current = i;
    }
    // Within a tier the bar grows evenly: with minHeight -100, five points in the first tier and
    // an active tier next, two used points give 100 + 185 / 5 * 2 = 174.
    float low = std::fabs(minHeight);
    for (std::size_t i = 0; i < current; ++i) low += Step(tiers[i]);
    const float high = low + Step(tiers[current]);
    const ClassSkillTier& tier = tiers[current];
    float height = high;
    if (tier.TierMaxPoints > 0) {
        height = std::min(low + (high - low) / static_cast<float>(tier.TierMaxPoints) *
                                    static_cast<float>(usedPoints - tier.TierRequirement),
                          high);
    }
    // The limit leaves out the last tier's step, so the bar stops growing once that tier is
    // reached.
    const float limit = LimitHeight(tiers, minHeight);
    if (height > limit) height = limit;
    return ItemRounding::HalfEven(height);
}

int ClassSkillRules::SwitchTier(int position) {
    // A position before the tree's first (none) is priced as its first.
    return position <= 0 ? 0 : Units::SkillTier::OfPosition(position);
}

int ClassSkillRules::SwitchBasePrice(int basePrice, int incrementPerTier, int position) {
    return basePrice + SwitchTier(position) * incrementPerTier;
}

namespace {
bool Unlocked(const BossInformation& boss, const Units::ActiveSkillInfo* skill) {
    return std::find(boss.UnlockedActiveSkills.begin(), boss.UnlockedActiveSkills.end(), skill) !=
           boss.UnlockedActiveSkills.end();
}
}  // namespace

bool ClassSkillRules::EquipSkill(BossInformation& boss, const Units::ActiveSkillInfo* skill, int slotId) {
    auto& equipped = boss.EquippedActiveSkills;
    if (skill == nullptr || skill->Id == 0 || slotId < 0) return false;
    if (slotId >= static_cast<int>(boss.UnlockedActiveSkills.size()) || !Unlocked(boss, skill)) return false;
    if (slotId < static_cast<int>(equipped.size()) && equipped[static_cast<std::size_t>(slotId)] == skill) return false;
    // Growing comes before the search, so slotId is a valid index and the iterators below stay
    // valid.
    if (static_cast<int>(equipped.size()) <= slotId) equipped.resize(static_cast<std::size_t>(slotId) + 1, nullptr);
    const auto current = std::find(equipped.begin(), equipped.end(), skill);
    if (current != equipped.end()) {
        const int oldSlot = static_cast<int>(current - equipped.begin());
        // The skill is already on the bar, so the two slots swap: dropping A on C in [A, B, C]
        // gives [C, B, A]. An empty target just leaves the old slot empty.
        const Units::ActiveSkillInfo* former = equipped[static_cast<std::size_t>(slotId)];
        equipped[static_cast<std::size_t>(slotId)] = skill;
        equipped[static_cast<std::size_t>(oldSlot)] = former;
        if (former != nullptr) LocalPrefsUtils::SetSkill(former->Id, boss.Id, oldSlot);
        LocalPrefsUtils::SetSkill(skill->Id, boss.Id, slotId);
        return true;
    }
    int target = slotId;
    // A new skill takes the first empty slot, not the one dropped on: D on slot 0 of [A, null, C]
    // gives [A, D, C]. Only a full bar replaces the skill at slotId.
    const auto empty = std::find(equipped.begin(), equipped.end(), nullptr);
    if (empty != equipped.end()) target = static_cast<int>(empty - equipped.begin());
    if (const auto* held = equipped[static_cast<std::size_t>(target)]) LocalPrefsUtils::RemoveSkill(held->Id, boss.Id);
    LocalPrefsUtils::SetSkill(skill->Id, boss.Id, target);
    equipped[static_cast<std::size_t>(target)] = skill;
    return true;
}

void ClassSkillRules::UnequipSkill(BossInformation& boss, int slotId) {
    auto& equipped = boss.EquippedActiveSkills;
    if (slotId < 0 || slotId >= static_cast<int>(equipped.size())) return;
    if (const auto* held = equipped[static_cast<std::size_t>(slotId)]) {
        LocalPrefsUtils::RemoveSkill(held->Id, boss.Id);
        equipped[static_cast<std::size_t>(slotId)] = nullptr;
    }
}

void ClassSkillRules::PadEquipped(BossInformation& boss, int maxSlots) {
    // The clamp to 0 has to come before the cast, which would turn a negative maxSlots into a huge
    // size. The list never shrinks here.
    const auto wanted = static_cast<std::size_t>(std::max(0, std::min(maxSlots, static_cast<int>(boss.UnlockedActiveSkills.size()))));
    if (boss.EquippedActiveSkills.size() < wanted) boss.EquippedActiveSkills.resize(wanted, nullptr);
}

}  // namespace Corvane::Lair
