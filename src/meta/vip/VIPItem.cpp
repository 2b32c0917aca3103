/*
 * Handles the buy button of a tier entry and keeps the entry's widget references right when it is
 * cloned.
 */
#include "meta/vip/VIPItem.h"

#include "meta/shop/ShopPanel.h"
#include "app/localization/LocalizeLabel.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/CVUIState.h"

namespace Corvane::VIP {

void VIPItem::OnGetClicked() {
    // The tab is chosen before the shop opens, and stays set even when no parent state can open
    // it.
    Shop::ShopPanel::InitialWindowType = UI::CVUIPanelType::ShopRubies;
    UI::CVUIState* current = UI::CVUIState::CurrentState();
    UI::CVUIState* parent = current != nullptr ? current->ParentState() : nullptr;
    if (parent != nullptr) parent->OpenSubstate(UI::CVUIPanelType::Shop);
}

// A widget reference added to the entry needs its own line here to be mapped for copies.
void VIPItem::RemapReferences(const Platform::CloneMap& map) {
    MainSprite = map.Map(MainSprite);
    BackgroundSprite = map.Map(BackgroundSprite);
    for (auto& label : Name) label = map.Map(label);
    VipPointsRequired = map.Map(VipPointsRequired);
    GetButtonHolder = map.Map(GetButtonHolder);
}

}  // namespace Corvane::VIP
