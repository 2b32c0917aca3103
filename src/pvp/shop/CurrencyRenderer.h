#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Sprite.h"
#include "player/helpers/CurrencyType.h"

namespace Corvane::Localization {
class LabelGroup;
}

namespace Corvane::Multiplayer {

// A currency icon with its quantity, in the player-against-player reward popup.
class CurrencyRenderer : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Sprite> Background;
    Platform::ObjectRef<Platform::UI::Sprite> Icon;
    Platform::ObjectRef<Localization::LabelGroup> Labelgroup;

    // A single one shows the icon alone; more show "x<quantity>" beside it.
    void RenderCurrency(Players::CurrencyType currencyType, int quantity);

    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Multiplayer
