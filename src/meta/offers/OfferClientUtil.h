#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/collections/Callback.h"
#include "net/records/vip_offers/OfferConfig.h"
#include "net/records/vip_offers/OfferData.h"
#include "net/records/vip_offers/OfferType.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/time/DateTime.h"

namespace Corvane::Offer {

// The offers the player can see now, their order and their time left, and the watcher that looks
// again every half second of real time and says when the set of available offers has changed. Every
// time is the server clock; without one (before the game manager exists) no offer is available.
//
// Lifetime contract: StartOffersWatcher runs the watcher on the persistent task host until Release
// (the composition root's uninstall); the lists it keeps share the catalogue's records.
class OfferClientUtil {
public:
    using OfferConfig = POCO::Offer::OfferConfig;
    using OfferList = std::vector<std::shared_ptr<OfferConfig>>;
    // Receives a list of its own.
    using OffersCallback = std::function<void(OfferList)>;

    static constexpr float WatchIntervalSeconds = 0.5f;

    // Raised when a pass finds another set of available offers than the pass before.
    static inline Callback<> OnOffersChanged{1, false};
    // While set, the watcher skips its passes; starting the watcher clears it.
    static inline bool PauseWatchOffers = false;

    static void StartOffersWatcher();
    static bool IsWatching();
    // Stops the watcher and forgets what it saw (tests and the uninstall).
    static void Release();
    static Platform::Task WatchOffers(POCO::Offer::OfferType offerType);

    // The available offers of the type, in catalogue order; the callback runs before the call returns.
    static void GetAllAvailableOffers(POCO::Offer::OfferType offerType, const OffersCallback& callback);
    // The same ordered by the end of their windows, the ones without a window last.
    static void GetAllAvailableOffersOrdered(POCO::Offer::OfferType offerType, const OffersCallback& callback);
    static void GetAllAvailableOffersOrdered(const OffersCallback& callback);
    // A stable sort by CompareOffersEndDateAscending: offers ending together keep their order.
    static void OrderOffersByEndDate(OfferList& offers);
    // -1, 0 or 1 by the exact ends of the windows; an offer with a window comes before one without.
    // Exact so that the order is one: two ends a fraction of a second apart are still two ends.
    static int CompareOffersEndDateAscending(const OfferConfig* left, const OfferConfig* right);
    static int CompareOffersEndDateDescending(const OfferConfig* left, const OfferConfig* right) {
        return CompareOffersEndDateAscending(right, left);
    }
    // Whole seconds to the end of the window, rounded up; -1 without a window.
    static int GetSecondsTillOfferEnd(const OfferConfig& offerConfig);
    // The end of the offer's window for the loaded player; none without a window.
    static std::optional<Platform::DateTime> GetOfferEnd(const OfferConfig& offerConfig);

    // The loaded player's offer data; none without a player.
    static POCO::Offer::OfferData* GetOfferData();
    // The loaded player's offer data with a Triggers record (both made when missing); none without
    // a player.
    static POCO::Offer::OfferData* CreateOfferIfDoesntExist();
    static void EnableFinishShopTutorialOfferTrigger(Platform::DateTime finishTutorialTime);
    static void EnableFinishItemSkinsTutorialOfferTrigger(Platform::DateTime finishTutorialTime);

    // Another set when the lengths differ or an offer of one has no offer of the same Id in the other.
    static bool AreOffersDifferent(const OfferList& lastKnownOffers, const OfferList& currentOffers);
    static void OnAllAvailableOffersLoaded(OfferList offers);
    // The offers of the latest pass (between passes the pass before holds the same); none before the
    // first pass.
    static const std::optional<OfferList>& CurrentOffers() { return _lastKnownOffers; }

    // Opens the shop on its offers tab from the current state's parent.
    static void OpenShopOfferPanel();

private:
    static std::optional<Platform::DateTime> ServerTime();
    // Only the pass before is kept: once a pass has compared, the current list becomes the known one
    // by a move, so a pass allocates its one list and nothing else.
    static inline std::optional<OfferList> _lastKnownOffers;
    static inline Platform::TaskHandle _watcher;
};

}  // namespace Corvane::Offer
