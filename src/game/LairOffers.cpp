/*
 * Searches the offer catalogue for an item's fragments and opens the shop on a chosen offer. The
 * catalogue is walked again on every call, so a result is a snapshot of the offers and the time at
 * that call.
 */
#include "game/LairOffers.h"

#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "meta/offers/OfferClientUtil.h"
#include "meta/offers/OfferGUIUtil.h"
#include "meta/offers/OfferUtil.h"

namespace Corvane::Game {

std::vector<LairOffers::FragmentOffer> LairOffers::FragmentOffersFor(int itemId) const {
    std::vector<FragmentOffer> found;
    Util::IServerClock* clock = Util::Alias::Manager<Util::IServerClock>().Get();
    const Platform::DateTime now = clock != nullptr ? clock->ServerDateSkewed() : Platform::DateTime();
    const POCO::Offer::OfferData* data = Offer::OfferClientUtil::GetOfferData();
    for (const auto& offer : Offer::OfferUtil::Offers()) {
        if (!offer || !offer->Rewards || !offer->Rewards->Loot || !offer->Rewards->Loot->Fragments) continue;
        for (const auto& fragment : *offer->Rewards->Loot->Fragments) {
            // Entries are made per matching fragment, not per offer: an offer with two fragments
            // of the item is listed twice.
            if (!fragment || fragment->ItemId != itemId) continue;
            FragmentOffer entry;
            entry.OfferId = offer->Id;
            entry.TitleNameKey = offer->TitleNameKey.value_or("");
            entry.DroppedSpriteName = offer->DroppedSpriteName.value_or("");
            entry.AvailabilityType = static_cast<Availability>(offer->AvailabilityType);
            // Expired offers are flagged, not dropped, so the caller has to look at the flag and
            // the status.
            entry.Expired = Offer::OfferUtil::IsOfferExpired(*offer, data, now);
            entry.OfferStatus = static_cast<Status>(Offer::OfferUtil::GetOfferStatus(offer.get(), data, now));
            found.push_back(std::move(entry));
        }
    }
    return found;
}

void LairOffers::SelectOffer(int offerId) {
    // Set before the panel is opened, so the selection is already in place when the panel comes
    // up.
    Offer::GUI::OfferGUIUtil::preSelectedOffer = Offer::OfferUtil::TryGetOfferConfigById(offerId);
    Offer::OfferClientUtil::OpenShopOfferPanel();
}

}  // namespace Corvane::Game
