/*
 * Shows and removes a mineral's tooltip through the shared TooltipHandler. Show returns a weak
 * handle, which the caller keeps and later passes to Hide.
 */
#include "screens/lair/items/MineralTooltip.h"

#include "core/util/TextFormat.h"
#include "items/ItemLookup.h"
#include "items/equipment/EquipmentUtil.h"
#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "ui/IUIContent.h"

namespace Corvane::Lair::Items {

using Followers::Tooltip::TooltipFollower;
using Followers::Tooltip::TooltipHandler;

// With the colour string ff0000 and the text Iron the result is "[ff0000]Iron[-]".
std::string MineralTooltip::Title(const Minerals::MineralAsset& mineral) {
    return Util::TextFormat::Format("[{0}]{1}[-]", {Units::Items::EquipmentUtil::GetQualityColorString(mineral.Rarity),
                                                    UI::UIContent::TextOrEmpty(mineral.Name)});
}

Platform::ObjectRef<TooltipFollower> MineralTooltip::Show(Platform::GameObject* target, const Minerals::MineralAsset& mineral,
                                                          const std::string& type, Platform::Vector3 offset) {
    auto* handler = TooltipHandler::Instance();
    if (handler == nullptr || target == nullptr) return {};
    return Platform::ObjectRef<TooltipFollower>(handler->ShowTooltip(
        target, Title(mineral), Units::Items::ItemLookup::MineralFullAttributes(&mineral), type, offset, -1, false));
}

void MineralTooltip::Hide(Platform::ObjectRef<TooltipFollower>& tooltip) {
    // An empty handle means the follower is already gone, so the handler is not asked to remove
    // it.
    if (auto* shown = tooltip.Get()) {
        if (auto* handler = TooltipHandler::Instance()) handler->RemoveFollower(shown, -1, false);
    }
    // Reset even when there was nothing to remove, so a second Hide with the same handle does
    // nothing.
    tooltip.Reset();
}

}  // namespace Corvane::Lair::Items
