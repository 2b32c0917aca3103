#pragma once

#include <memory>

#include "net/records/vip_offers/OfferConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"

namespace Corvane::Offer::GUI {

// One tile of the offers menu. Its countdown runs on the tile itself and its border fade targets
// its own sprite, so both end with the tile.
class OfferMenuItem : public Platform::Component {
public:
    Platform::ObjectRef<Platform::UI::Label> TitleLabel;
    Platform::ObjectRef<Platform::UI::Texture> MainTexture;
    Platform::ObjectRef<Platform::UI::Sprite> SelectionBorderSprite;
    Platform::ObjectRef<Platform::UI::Label> TimerLabel;
    Platform::ObjectRef<Platform::UI::Label> DiscountLabel;
    std::shared_ptr<POCO::Offer::OfferConfig> OfferConfig;
    Platform::Tweening::TweenHandle SelectionHighlightTween;
    Platform::TaskHandle Countdown;

    // Bound to the tile's button: selects the tile's offer.
    void OnClick();
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Offer::GUI
