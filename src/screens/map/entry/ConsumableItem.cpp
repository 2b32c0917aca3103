/*
 * Keeps one potion item's count, button and label in step with the player's holdings. SetPotion
 * and UpdatePotion read the quantity afresh and Show draws it; a click then reports the stored
 * quantity rather than asking the player again.
 */
#include "screens/map/entry/ConsumableItem.h"

#include "player/handler/PlayerHandler.h"
#include "screens/map/ingame/ButtonBinding.h"
#include "player/helpers/PlayerUtil.h"

namespace Corvane::GUI::Panels {

namespace {

// Gives 0 when there is no player handler or no player yet, which leaves the item disabled instead
// of failing.
int HeldQuantity(int potionId) {
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr && handler->Player ? Players::PlayerUtil::GetPotionQuantityByIdFromPlayer(*handler->Player, potionId) : 0;
}

}  // namespace

void ConsumableItem::Awake() { _button = GetGameObject()->GetComponent<UI::UIButtonEnhanced>(); }

void ConsumableItem::Start() { ButtonBinding::Bind(_button, this, [](ConsumableItem& i) { i.OnClickItem(); }); }

void ConsumableItem::SetPotion(const Potions::PotionAsset& item, int index) {
    // Just the address is kept, so the catalogue entry has to outlive this item.
    Item = &item;
    _index = index;
    if (Platform::UI::Sprite* sprite = BackgroundSprite.Get()) sprite->SpriteName = item.SpriteName;
    GetGameObject()->SetName(item.Infos.Name);
    UpdatePotion();
}

void ConsumableItem::UpdatePotion() {
    Quantity = Item != nullptr ? HeldQuantity(Item->Infos.Id) : 0;
    Show();
}

void ConsumableItem::Show() {
    if (UI::UIButtonEnhanced* button = _button.Get()) {
        // With 0 held the button is disabled and the label still reads "0"; with 1 or more it is
        // active.
        if (Quantity < 1) {
            button->DisableBehaviour(false, "");
        } else {
            button->ActivateBehaviour(false);
        }
    }
    if (Platform::UI::Label* label = QuantityLabel.Get()) label->SetText(std::to_string(Quantity));
}

void ConsumableItem::ShowHighlight(bool show) {
    if (Platform::GameObject* highlight = Highlight.Get()) highlight->SetActive(show);
}

void ConsumableItem::OnClickItem() {
    // A kind the player holds none of cannot be chosen.
    if (Quantity < 1) return;
    // Goes through the virtual method, so a subclass can change what a choice does.
    OnItemSelected(_index, Quantity);
}

void ConsumableItem::RemapReferences(const Platform::CloneMap& map) {
    Component::RemapReferences(map);
    QuantityLabel = map.Map(QuantityLabel);
    BackgroundSprite = map.Map(BackgroundSprite);
    Highlight = map.Map(Highlight);
    _button = map.Map(_button);
}

}  // namespace Corvane::GUI::Panels
