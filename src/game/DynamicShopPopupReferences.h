#pragma once

#include "ui/IDynamicShopReferences.h"

namespace Corvane::Game {

// The popups' view of the running dynamic shop event, over the shop's catalogue helper: whether one
// runs for the player, and the event's ruby, gold and consumable popup templates, each loaded by its
// name in the event's own bundle (a template the references leave empty stays none, and the popup
// handler keeps its standard popup). Without references the popups hear none at once.
class DynamicShopPopupReferences final : public UI::IDynamicShopReferences {
public:
    bool HasDynamicShopEvent() override;
    void GetShopReferences(std::function<void(const PopupTemplates*)> loaded) override;
};

}  // namespace Corvane::Game
