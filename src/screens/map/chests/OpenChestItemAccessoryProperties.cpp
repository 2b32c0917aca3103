/*
 * Fills the view in one pass: frame and icon name, then an atlas request, then rank, quantity and
 * finally the texts through Setup. For an item without equipment the name and stats stay empty
 * strings and the icon steps are skipped.
 */
#include "screens/map/chests/OpenChestItemAccessoryProperties.h"

#include <optional>
#include <string>

#include "items/equipment/CraftedEquipment.h"
#include "items/equipment/EquipmentUtil.h"
#include "player/helpers/RewardItemGui.h"

namespace Corvane::GUI::Panels {

void OpenChestItemAccessoryProperties::SetupAccessory(const Units::Items::InventoryItem& item) {
    std::string name;
    std::string stats;
    if (const Units::Items::EquipmentConfig* equip = item.Equipment) {
        ShowIcon(FrameSprite(false, equip->Rarity), equip->IconSpriteName);
        if (Players::IRewardAtlases* atlases = Players::IRewardAtlases::Current) {
            // A trinket's icon lies in the trinket atlas, any other piece's in its tier's, class's,
            // source's and set's.
            if (equip->Id >= 100000 && equip->Id <= 199999) {
                // Both bounds are inclusive: ids 100000 and 199999 come here, while 200000 takes
                // the other branch.
                atlases->GetTrinketItemIconAtlas(AtlasCallback());
            } else {
                atlases->GetItemIconAtlas(AtlasCallback(), equip->Tier, equip->Type.Class, equip->Source, equip->SetIndex);
            }
        }
        name = Units::Items::EquipmentUtil::GetCraftedEquipmentName(*equip, item.AlloyOrNull());
        stats = Units::Items::EquipmentUtil::GetCraftedEquipmentSideComparisonWithEquippedTooltip(
            Units::Items::CraftedEquipment::FromItem(item));
    }
    // The null check must stand first, since it keeps Rank from being read on an item without
    // equipment; such an item passes false.
    ShowRank(item.Equipment != nullptr && item.Equipment->Rank == 1);
    // An item has no quantity.
    ShowQuantity(std::nullopt);
    Setup(name, stats, Localised("ItemTypeAccessory"));
}

}  // namespace Corvane::GUI::Panels
