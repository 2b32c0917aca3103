#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "ui/BasePanel.h"

namespace Corvane::Multiplayer {

class MultiplayerLairPanel;

// Hands the mode lair's top bar a shop panel the scene already holds, as it is made: the bar then
// opens that shop and loads none of its own.
class LairPanelReferenceSetter final : public Platform::Component {
public:
    Platform::ObjectRef<MultiplayerLairPanel> LairPanel;
    Platform::ObjectRef<UI::BasePanel> ShopPanel;

    void Awake() override;
};

}  // namespace Corvane::Multiplayer
