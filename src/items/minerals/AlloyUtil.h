#pragma once

#include <string>
#include <vector>

#include "items/EquipmentElement.h"
#include "items/EquipmentTier.h"
#include "items/attributes/AttributeEffect.h"
#include "items/minerals/Alloy.h"

namespace Corvane::Units::Items {

class EquipmentConfig;

// The alloy rules that the equipment rules call for effects, item levels and names.
class AlloyUtil {
public:
    static Alloy GetAlloyFromIds(const std::vector<int>& ids);
    static const Minerals::MineralAsset* GetMineralById(int id);
    // The element of the first rune; Regular without a rune or alloy.
    static EquipmentElement GetAlloyElement(const Alloy* alloy);
    // ceil(e x r + q): e = 1 + total enhancement, r = the regular minerals' item levels, q = the runes'
    // ceil(baseItemLevel x enhancement); 0 without minerals.
    static int GetAlloyItemLevelModifier(const Alloy* alloy, int baseItemLevel);
    static std::vector<Attributes::AttributeEffect> GetMineralAttributes(const Alloy* alloy);
    static std::vector<Attributes::AttributeEffect> GetRuneAttributes(const EquipmentConfig& definition, const Alloy* alloy,
                                                                       int itemLevel);
    // The sum of the enhancers' Enhancement (0 without enhancers; the 1 is not included).
    static float GetTotalEnhancementMultiplier(const Alloy* alloy);
    static std::string GetAlloyPrefix(const Alloy* alloy);
    static std::string GetRunePrefix(const Alloy* alloy);
    static std::string GetRunePrefix(EquipmentElement element, EquipmentTier tier);
    static std::string GetAlloySulfix(const Alloy* alloy);
};

}  // namespace Corvane::Units::Items
