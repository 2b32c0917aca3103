#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "net/records/vip_offers/OfferConfig.h"
#include "net/records/vip_offers/OfferData.h"
#include "meta/offers/OfferValidationResult.h"
#include "net/service/BusinessErrors.h"
#include "platform/math/Random.h"
#include "platform/time/DateTime.h"

namespace POCO {
struct RewardInfo;
}

namespace Corvane::Offer {

// The rules of special offers: whether an offer exists, is bought, lies in its sale window and
// belongs to an open playthrough; the window of offers timed from a finished tutorial; the
// business error of a verdict; and the content of an offer as a reward. Stateless; every time is
// the caller's server-corrected clock, never the device's. The callbacks run before the call
// returns and are not kept.
class OfferUtil {
public:
    using OfferConfig = POCO::Offer::OfferConfig;
    using OfferData = POCO::Offer::OfferData;
    using OfferTimeSpan = POCO::Offer::OfferTimeSpan;
    using Found = std::function<void(bool found, const std::shared_ptr<OfferConfig>& offer)>;

    // The registry's catalogue, loaded on first use; empty when there is none.
    static const std::vector<std::shared_ptr<OfferConfig>>& Offers();

    static void TryGetOfferById(int offerId, const Found& callback);
    static std::shared_ptr<OfferConfig> TryGetOfferConfigById(int offerId);
    // (status is EverythingOk, offer) when the offer exists, else (false, none).
    static void TryGetOfferByIdIfAvailable(int offerId, const OfferData* offerData, Platform::DateTime serverTime,
                                           const Found& callback);

    // Not existing, then bought, then in time and in an open playthrough: a bought offer is
    // reported bought even out of its window.
    static OfferValidationResult GetOfferStatus(const OfferConfig* offer, const OfferData* offerData,
                                                Platform::DateTime serverTime);
    static bool IsOfferAlreadyBought(const OfferConfig& offer, const OfferData* offerData);
    // From Start included to End excluded.
    static bool IsOfferInTime(const OfferConfig& offer, const OfferData* offerData, Platform::DateTime serverTime);
    static bool IsOfferPlaythroughActive(const OfferConfig& offer, const OfferData* offerData,
                                         Platform::DateTime serverTime);
    static bool IsOfferPermanent(const OfferConfig& offer) { return offer.RelativeDurationInHours == 0; }
    // The offer's absolute window: its own one, or the one that starts when the player finished the
    // tutorial it is timed from (whole seconds). None for a 0-hour or permanent offer, without
    // triggers, or when the window cannot be represented.
    static bool TryGetOfferAbsoluteTimeSpan(const OfferConfig& offer, const OfferData* offerData,
                                            std::shared_ptr<OfferTimeSpan>& window);
    // The same window as two times, made without a record (the watcher asks it of every offer twice a
    // second); false as well when a bound names no date.
    static bool TryGetOfferWindow(const OfferConfig& offer, const OfferData* offerData, Platform::DateTime& start,
                                  Platform::DateTime& end);
    // Strictly after End: at End an offer is neither in time nor expired.
    static bool IsOfferExpired(const OfferConfig& offer, const OfferData* offerData, Platform::DateTime serverTime);

    // EverythingOk has no error of its own and maps to InvalidOffer, as an unknown verdict does.
    static Network::Service::BusinessErrors GetBusinessErrorByOfferValidation(OfferValidationResult result);

    // The offer's content as a fresh reward; lists whose source is absent stay absent. An entry
    // whose potion, mineral, fragment or equipment id the catalogues lack is skipped. Trinkets draw
    // their alloys from `random`.
    static std::shared_ptr<POCO::RewardInfo> GetRewardInfoFromOfferRewards(const POCO::Offer::OfferRewardConfig& rewards,
                                                                           Platform::Random& random);
    // The same drawing the alloys from `next(n)`, a number from 0 to n - 1.
    static std::shared_ptr<POCO::RewardInfo> GetRewardInfoFromOfferRewards(const POCO::Offer::OfferRewardConfig& rewards,
                                                                           const std::function<int(int)>& next);
};

}  // namespace Corvane::Offer
