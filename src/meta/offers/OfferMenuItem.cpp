#include "meta/offers/OfferMenuItem.h"

#include "meta/offers/OfferGUIUtil.h"
#include "platform/engine/CloneMap.h"

namespace Corvane::Offer::GUI {

void OfferMenuItem::OnClick() {
    if (OfferConfig) OfferGUIUtil::SelectOffer(OfferConfig);
}

void OfferMenuItem::OnDestroy() {
    SelectionHighlightTween.Kill();
    Countdown = {};
}

void OfferMenuItem::RemapReferences(const Platform::CloneMap& map) {
    TitleLabel = map.Map(TitleLabel);
    MainTexture = map.Map(MainTexture);
    SelectionBorderSprite = map.Map(SelectionBorderSprite);
    TimerLabel = map.Map(TimerLabel);
    DiscountLabel = map.Map(DiscountLabel);
    // A copy is a tile of its own: it shows no offer and runs nothing of the original's.
    OfferConfig = nullptr;
    SelectionHighlightTween = {};
    Countdown = {};
}

}  // namespace Corvane::Offer::GUI
