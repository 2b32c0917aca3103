#pragma once

#include "platform/engine/Component.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::Shop {

// A shop tab button: a click of the button on its object asks the shop screen for its tab. It hears
// the clicks only while enabled.
class ShopNavigationButton : public Platform::Component {
public:
    UI::CVUIPanelType PanelType = UI::CVUIPanelType::ShopRubies;

    void OnButtonClicked();

    void OnEnable() override;
    void OnDisable() override;

private:
    int _clickSubscription = 0;
};

}  // namespace Corvane::Shop
