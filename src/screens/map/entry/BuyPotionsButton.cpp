#include "screens/map/entry/BuyPotionsButton.h"

#include "screens/map/entry/PowerUpPopup.h"

namespace Corvane::GUI::Panels {

void BuyPotionsButton::Press() {
    if (PowerUpPopup* popup = PowerUpPopup::Instance.Get()) popup->BuyMorePotions();
}

}  // namespace Corvane::GUI::Panels
