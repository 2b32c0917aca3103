#pragma once

#include "items/minerals/MineralFragmentAsset.h"
#include "screens/map/chests/OpenChestItemProperties.h"

namespace Corvane::GUI::Panels {

// The property view of revealed rune fragments: every one in the legendary fragment frame, with its
// quantity, name, tooltip and the rune type; the rank mark is left as the template has it.
class OpenChestItemMineralFragmentProperties : public OpenChestItemProperties {
public:
    void SetupMineralFragments(const Minerals::MineralFragmentAsset* mineral, int earnedQuantity);
};

}  // namespace Corvane::GUI::Panels
