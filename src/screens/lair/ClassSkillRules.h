#pragma once

#include <optional>
#include <vector>

#include "items/bosses/BossInformation.h"
#include "screens/lair/ClassSkillTier.h"

namespace Corvane::Lair {

// The arithmetic of the class skill tree and its equip bar, apart from the screen: tiers, prices,
// the background bar's height and the equip slots of a boss.
class ClassSkillRules {
public:
    static constexpr int PassiveHeightDifference = 145;
    static constexpr int ActiveHeightDifference = 185;

    // Tiers in TierIndex order. A missing index leaves no empty row: the gap is skipped (each tier
    // keeps its authored index, which its nodes name); rows with the same index keep the first.
    static std::vector<ClassSkillTier> OrderTiers(const std::vector<ClassSkillTier>& authored);
    // Tier 0 needs 0; each next one the previous requirement plus its points.
    static void BakeRequirements(std::vector<ClassSkillTier>& tiers);
    static float LimitHeight(const std::vector<ClassSkillTier>& tiers, float minHeight);
    // The bar's height for the used points. A tier with no points counts as full.
    static int BackgroundHeight(const std::vector<ClassSkillTier>& tiers, float minHeight, int usedPoints);

    // The switch-price tier of a tree position.
    static int SwitchTier(int position);
    static int SwitchBasePrice(int basePrice, int incrementPerTier, int position);
    static int ResetBasePrice(int basePrice, int usedPoints) { return basePrice * (1 + usedPoints); }

    // Equip bar on the boss's lists; each writes or deletes the stored slot keys of the boss.
    // False when the drop is ignored.
    static bool EquipSkill(Units::Items::BossInformation& boss, const Units::ActiveSkillInfo* skill, int slotId);
    static void UnequipSkill(Units::Items::BossInformation& boss, int slotId);
    // Pads the equip list to min(maxSlots, unlocked actives) entries.
    static void PadEquipped(Units::Items::BossInformation& boss, int maxSlots);
};

}  // namespace Corvane::Lair
