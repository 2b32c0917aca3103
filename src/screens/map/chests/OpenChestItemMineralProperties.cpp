/*
 * Fills the shared reward panel for a whole mineral, then lets the base Setup write the texts and
 * start the opening.
 */
#include "screens/map/chests/OpenChestItemMineralProperties.h"

#include <string>

#include "items/ItemLookup.h"
#include "player/helpers/RewardItemGui.h"

namespace Corvane::GUI::Panels {

void OpenChestItemMineralProperties::SetupMinerals(const Minerals::MineralAsset* mineral, int earnedQuantity) {
    const char* typeKey = "ItemTypeMineral";
    // For a null mineral the frame, icon and rank mark keep the template's look, and the type key
    // stays at its default.
    if (mineral != nullptr) {
        ShowIcon(FrameSprite(false, mineral->Rarity), mineral->IconSpriteName);
        if (Players::IRewardAtlases* atlases = Players::IRewardAtlases::Current) atlases->GetMineralItemIconAtlas(AtlasCallback());
        if (mineral->Type == Minerals::MineralType::Enhancer) typeKey = "ItemTypeGem";
        if (mineral->Type == Minerals::MineralType::Rune) typeKey = "ItemTypeRune";
        // Only rank 1 shows the mark; rank 2, for example, switches it off.
        ShowRank(mineral->Rank == 1);
    }
    ShowQuantity(earnedQuantity);
    Setup(Localised(mineral != nullptr ? mineral->Name : std::string()),
          mineral != nullptr ? Units::Items::ItemLookup::MineralFullAttributes(mineral) : std::string(), Localised(typeKey));
}

}  // namespace Corvane::GUI::Panels
