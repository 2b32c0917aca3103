#include "screens/map/entry/ConsumableItem.h"

#include "core/registry/Alias.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "meta/shop/ShopLookup.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlayerUtil.h"
#include "player/helpers/RewardUtil.h"
#include "screens/map/ingame/ButtonBinding.h"

namespace Corvane::GUI::Panels {

using Followers::Tooltip::TooltipHandler;

void ConsumableItem::Awake() { _button = GetGameObject()->GetComponent<UI::UIButtonEnhanced>(); }

void ConsumableItem::Start() { ButtonBinding::Bind(_button, this, [](ConsumableItem& i) { i.OnClickItem(); }); }

void ConsumableItem::SetPotion(const Potions::PotionAsset& item, int index) {
    Item = &item;
    _index = index;
    if (Platform::UI::Sprite* sprite = BackgroundSprite.Get()) sprite->SpriteName = item.SpriteName;
    GetGameObject()->SetName(item.Infos.Name);
    UpdatePotion();
}

void ConsumableItem::UpdatePotion() {
    Quantity = Item != nullptr ? Players::PlayerUtil::GetPotionQuantityById(Item->Infos.Id) : 0;
    Show();
}

void ConsumableItem::Show() {
    if (UI::UIButtonEnhanced* button = _button.Get()) {
        if (Quantity < 1) {
            button->DisableBehaviour(false, "");
        } else {
            button->ActivateBehaviour(false);
        }
    }
    if (Platform::UI::Label* label = QuantityLabel.Get()) label->SetText(std::to_string(Quantity));
}

void ConsumableItem::UpdateGoblin() {
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    Quantity = handler != nullptr && handler->Player ? handler->Player->Goblins : 0;
    if (Platform::UI::Label* label = QuantityLabel.Get()) label->SetText(std::to_string(Quantity));
}

void ConsumableItem::ShowTooltip() {
    if (_tooltip.Get() != nullptr || Item == nullptr) return;
    const Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    const Potions::PotionAsset* potion = holder != nullptr ? Shop::ShopLookup::GetPotionById(*holder, Item->Infos.Id) : nullptr;
    TooltipHandler* handler = TooltipHandler::Instance();
    if (potion == nullptr || handler == nullptr) return;
    const auto texts = Players::RewardUtil::FillPotionProperties(potion->Infos.GetName(), potion->Infos.GetDescription());
    _tooltip = handler->ShowTooltip(GetGameObject(), texts.title, texts.stats, texts.type, TooltipPosition, -1, false);
}

void ConsumableItem::HideTooltip() {
    Followers::Tooltip::TooltipFollower* tooltip = _tooltip.Get();
    _tooltip.Reset();
    if (tooltip == nullptr) return;
    if (TooltipHandler* handler = TooltipHandler::Instance()) handler->RemoveFollower(tooltip, -1, true);
}

// The chooser goes with its popup; a tooltip left behind would follow nothing.
void ConsumableItem::OnDestroy() { HideTooltip(); }

void ConsumableItem::ShowHighlight(bool show) {
    if (Platform::GameObject* highlight = Highlight.Get()) highlight->SetActive(show);
}

void ConsumableItem::OnClickItem() {
    // A kind the player holds none of cannot be chosen.
    if (Quantity < 1) return;
    OnItemSelected(_index, Quantity);
}

void ConsumableItem::RemapReferences(const Platform::CloneMap& map) {
    Component::RemapReferences(map);
    QuantityLabel = map.Map(QuantityLabel);
    BackgroundSprite = map.Map(BackgroundSprite);
    Highlight = map.Map(Highlight);
    _button = map.Map(_button);
    _tooltip = map.Map(_tooltip);
}

}  // namespace Corvane::GUI::Panels
