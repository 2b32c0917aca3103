/*
 * Switches a button between two looks by recolouring its parts and turning its behaviour on or
 * off. Awake finds the button component on the same object, and both switches end in Paint, which
 * gives the gold text its own colour. Each reference is tested first, so a part the template lacks
 * is skipped.
 */
#include "screens/lair/items/SellButton.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "ui/IUIContent.h"

namespace Corvane::Lair::Items {

void SellButton::Awake() { _button = GetGameObject()->GetComponent<UI::UIButtonEnhanced>(); }

void SellButton::Activate() {
    if (auto* button = _button.Get()) button->ActivateBehaviour(true);
    Paint(ActivatedColor, GoldActivatedColor);
}

void SellButton::Deactivate() {
    if (auto* button = _button.Get()) button->DisableBehaviour(false, UI::UIContent::TextOrEmpty("CantSellEquippedItems"));
    Paint(DeactivatedColor, GoldDeactivatedColor);
}

void SellButton::Paint(const Platform::Color& color, const Platform::Color& goldColor) {
    if (auto* background = Background.Get()) background->SetColor(color);
    if (auto* border = Border.Get()) border->SetColor(color);
    if (auto* text = Text.Get()) text->SetColor(color);
    if (auto* icon = GoldIcon.Get()) icon->SetColor(color);
    if (auto* gold = GoldText.Get()) gold->SetColor(goldColor);
}

// The private _button is listed with the public parts; a reference field added later needs its
// line here too.
void SellButton::RemapReferences(const Platform::CloneMap& map) {
    Background = map.Map(Background);
    Border = map.Map(Border);
    Text = map.Map(Text);
    GoldIcon = map.Map(GoldIcon);
    GoldText = map.Map(GoldText);
    _button = map.Map(_button);
}

}  // namespace Corvane::Lair::Items
