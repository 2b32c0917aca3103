#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/shop/MultiplayerShopGUIUtil.h"

namespace Corvane::Multiplayer {

class MultiplayerShopPanel;

// Marks a filter button of the shop with its section; its press jumps the shop to that section.
class MultiplayerFilterShop : public Platform::Component {
public:
    Multiplayer::FilterType FilterType = Multiplayer::FilterType::NONE;
    Platform::ObjectRef<MultiplayerShopPanel> Panel;

    void OnClick();

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Multiplayer
