#pragma once

#include <string>
#include <vector>

namespace Corvane::Lair::Items {

// The shop's offers as the lair's drop lists show them: the offers whose loot holds fragments of an
// item, and the way into the shop's offer page. The offer catalogue installs it; without one the
// drop lists show no offers.
class ILairOffers {
public:
    enum class Status { EverythingOk = 0, OfferAlreadyBought = 1, OfferNotAvailable = 2, OfferDontExist = 3 };
    enum class Availability { AbsoluteTimeSpan = 0, FinishedShopTutorial = 1, Permanent = 2, FinishedItemSkinsTutorial = 3 };

    // One fragment reward of an offer, with the offer's state for the player at server time.
    struct FragmentOffer {
        int OfferId = 0;
        std::string TitleNameKey;
        std::string DroppedSpriteName;
        Availability AvailabilityType = Availability::AbsoluteTimeSpan;
        bool Expired = false;
        Status OfferStatus = Status::EverythingOk;
    };

    virtual ~ILairOffers() = default;
    // Every fragment reward for the item, in catalogue order: an offer with two such rewards comes twice.
    virtual std::vector<FragmentOffer> FragmentOffersFor(int itemId) const = 0;
    // Pre-selects the offer and opens the shop on its offers page.
    virtual void SelectOffer(int offerId) = 0;

    static inline ILairOffers* Current = nullptr;
};

}  // namespace Corvane::Lair::Items
