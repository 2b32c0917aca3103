/*
 * Turns a click on the UIButtonEnhanced of its own object into BuyMorePotions on the current
 * PowerUpPopup instance; without an open instance the press does nothing.
 */
#include "screens/map/entry/BuyPotionsButton.h"

#include "platform/engine/GameObject.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "screens/map/ingame/ButtonBinding.h"

namespace Corvane::GUI::Panels {

void BuyPotionsButton::Start() {
    const Platform::ObjectRef<UI::UIButtonEnhanced> button(GetGameObject()->GetComponent<UI::UIButtonEnhanced>());
    ButtonBinding::Bind(button, this, [](BuyPotionsButton& b) { b.Press(); });
}

void BuyPotionsButton::Press() {
    if (PowerUpPopup* popup = PowerUpPopup::Instance.Get()) popup->BuyMorePotions();
}

}  // namespace Corvane::GUI::Panels
