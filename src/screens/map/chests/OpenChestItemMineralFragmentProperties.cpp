/*
 * Fills the shared reward panel for fragments of one mineral, then passes the texts to the base
 * Setup, which writes them and starts the opening.
 */
#include "screens/map/chests/OpenChestItemMineralFragmentProperties.h"

#include <string>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "items/ItemLookup.h"
#include "player/helpers/RewardItemGui.h"

namespace Corvane::GUI::Panels {

void OpenChestItemMineralFragmentProperties::SetupMineralFragments(const Minerals::MineralFragmentAsset* mineral,
                                                                   int earnedQuantity) {
    // A null mineral gives empty sprite names and texts, yet the panel still opens with its
    // quantity.
    ShowIcon(FrameSprite(true, Units::Items::ItemRarity::Legendary), mineral != nullptr ? mineral->IconSpriteName : std::string());
    if (Players::IRewardAtlases* atlases = Players::IRewardAtlases::Current) atlases->GetMineralItemIconAtlas(AtlasCallback());
    ShowQuantity(earnedQuantity);
    // The attribute text needs the holder by reference, so without a holder the statistics stay
    // empty instead of dereferencing null.
    const Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    Setup(Localised(mineral != nullptr ? mineral->Name : std::string()),
          mineral != nullptr && holder != nullptr ? Units::Items::ItemLookup::MineraFragmentFullAttributes(*holder, mineral)
                                                  : std::string(),
          Localised("ItemTypeRune"));
}

}  // namespace Corvane::GUI::Panels
