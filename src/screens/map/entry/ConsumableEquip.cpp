/*
 * Draws the slot's three looks and passes its click to the power-up popup. Equip, Unequip and
 * Empty each write the sprite name and then switch both label holders through ShowLabels, so they
 * can follow one another in any order. A widget that was not linked is skipped.
 */
#include "screens/map/entry/ConsumableEquip.h"

#include "platform/engine/GameObject.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/ingame/ButtonBinding.h"

namespace Corvane::GUI::Panels {

void ConsumableEquip::ShowLabels(bool shown) {
    for (const auto* holder : {&LabelHolder, &LabelBackgroundHolder}) {
        if (Platform::GameObject* object = holder->Get()) object->SetActive(shown);
    }
}

void ConsumableEquip::Equip(const Potions::PotionAsset& consumable, int quantity) {
    if (Platform::UI::Sprite* sprite = Sprite.Get()) sprite->SpriteName = consumable.SpriteName;
    if (Platform::UI::Label* label = QuantityLabel.Get()) label->SetText(std::to_string(quantity));
    ShowLabels(true);
}

void ConsumableEquip::Unequip() {
    if (Platform::UI::Sprite* sprite = Sprite.Get()) sprite->SpriteName = NotEquipedSpriteName;
    // The old number stays in the quantity label and just its holders go off; Equip writes the new
    // text before it shows them again.
    ShowLabels(false);
}

void ConsumableEquip::Empty() {
    if (Platform::UI::Sprite* sprite = Sprite.Get()) sprite->SpriteName = EmptySpriteName;
    ShowLabels(false);
}

void ConsumableEquip::Start() {
    const Platform::ObjectRef<UI::UIButtonEnhanced> button(GetGameObject()->GetComponent<UI::UIButtonEnhanced>());
    ButtonBinding::Bind(button, this, [](ConsumableEquip& e) { e.Click(); });
}

void ConsumableEquip::Click() {
    if (Type != ConsumableType::Potion) return;
    if (PowerUpPopup* popup = PowerUpPopup::Instance.Get()) popup->PotionEquipClicked();
}

// A new widget reference needs its own line here, or a clone keeps pointing at the source's
// widget.
void ConsumableEquip::RemapReferences(const Platform::CloneMap& map) {
    Component::RemapReferences(map);
    Sprite = map.Map(Sprite);
    QuantityLabel = map.Map(QuantityLabel);
    LabelHolder = map.Map(LabelHolder);
    LabelBackgroundHolder = map.Map(LabelBackgroundHolder);
}

}  // namespace Corvane::GUI::Panels
