/*
 * Finds the offers that are available to the loaded player and watches that set for changes.
 * WatchOffers repeatedly filters the catalogue through OfferUtil and hands the result to
 * OnAllAvailableOffersLoaded, which compares it with the previous list, stores it and raises
 * OnOffersChanged. The same filter serves one-off callers, with a sort by window end on top.
 * Callbacks run inside the call, and the passes recycle their list storage through SpareOffers.
 * The state is static and lasts until Release resets it.
 */
#include "meta/offers/OfferClientUtil.h"

#include <algorithm>

#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "meta/offers/OfferUtil.h"
#include "meta/shop/ShopPanel.h"
#include "platform/math/Mathf.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "ui/CVUIState.h"

namespace Corvane::Offer {

namespace {

// The watcher's pass runs every few seconds, in a level's frames too: the list the last pass kept is
// handed back here when a newer one replaces it, so that the next pass fills its room again.
OfferClientUtil::OfferList& SpareOffers() {
    static OfferClientUtil::OfferList spare;
    return spare;
}

}  // namespace

std::optional<Platform::DateTime> OfferClientUtil::ServerTime() {
    Util::IServerClock* clock = Util::Alias::Manager<Util::IServerClock>().Get();
    if (clock == nullptr) return std::nullopt;
    return clock->ServerDateSkewed();
}

void OfferClientUtil::StartOffersWatcher() {
    // The old task must go first, otherwise two watchers would run and only the newer handle would
    // be kept to stop.
    if (!_watcher.IsNone()) Platform::TaskScheduler::Stop(_watcher, Platform::TaskScheduler::PersistentHost);
    _watcher = Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost,
                                              WatchOffers(POCO::Offer::OfferType::SinglePlayer));
}

bool OfferClientUtil::IsWatching() { return _watcher.IsRunning(); }

void OfferClientUtil::Release() {
    if (!_watcher.IsNone()) Platform::TaskScheduler::Stop(_watcher, Platform::TaskScheduler::PersistentHost);
    _watcher = {};
    // With no known list, the first pass after a restart sets the baseline and raises no change.
    _lastKnownOffers.reset();
    PauseWatchOffers = false;
    OnOffersChanged.Clear();
}

Platform::Task OfferClientUtil::WatchOffers(POCO::Offer::OfferType offerType) {
    PauseWatchOffers = false;
    for (;;) {
        // A pause skips only the pass; the loop keeps waiting, so clearing the flag takes effect
        // at the next interval.
        if (!PauseWatchOffers) GetAllAvailableOffers(offerType, &OnAllAvailableOffersLoaded);
        co_yield Platform::WaitForSecondsRealtime{WatchIntervalSeconds};
    }
}

void OfferClientUtil::GetAllAvailableOffers(POCO::Offer::OfferType offerType, const OffersCallback& callback) {
    const auto& catalogue = OfferUtil::Offers();
    const std::optional<Platform::DateTime> now = ServerTime();
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const POCO::Offer::OfferData* offerData = player != nullptr ? player->OfferData.get() : nullptr;
    OfferList kept;
    // Takes over the spare list's storage and leaves an empty list behind; clear keeps the
    // capacity, so reserve allocates only when the catalogue has outgrown it.
    kept.swap(SpareOffers());
    kept.clear();
    // Without a clock no offer can be judged, but the callback still runs, with an empty list.
    if (now) {
        kept.reserve(catalogue.size());
        for (const auto& offer : catalogue) {
            if (!offer || offer->OfferType != offerType) continue;
            if (OfferUtil::GetOfferStatus(offer.get(), offerData, *now) == OfferValidationResult::EverythingOk) {
                kept.push_back(offer);
            }
        }
    }
    if (callback) callback(std::move(kept));
}

void OfferClientUtil::GetAllAvailableOffersOrdered(POCO::Offer::OfferType offerType, const OffersCallback& callback) {
    // Holding callback by reference relies on GetAllAvailableOffers running this lambda before it
    // returns; a deferred call would leave the reference dangling.
    GetAllAvailableOffers(offerType, [&callback](OfferList offers) {
        OrderOffersByEndDate(offers);
        if (callback) callback(std::move(offers));
    });
}

void OfferClientUtil::GetAllAvailableOffersOrdered(const OffersCallback& callback) {
    GetAllAvailableOffersOrdered(POCO::Offer::OfferType::SinglePlayer, callback);
}

void OfferClientUtil::OrderOffersByEndDate(OfferList& offers) {
    std::stable_sort(offers.begin(), offers.end(), [](const auto& left, const auto& right) {
        return CompareOffersEndDateAscending(left.get(), right.get()) < 0;
    });
}

std::optional<Platform::DateTime> OfferClientUtil::GetOfferEnd(const OfferConfig& offerConfig) {
    Platform::DateTime start;
    Platform::DateTime end;
    if (!OfferUtil::TryGetOfferWindow(offerConfig, GetOfferData(), start, end)) return std::nullopt;
    return end;
}

// A null offer counts as one without a window. Two such sides give 0, which lets the stable sort
// keep their order; ends of none, 12:00 and 11:00 sort to 11:00, 12:00, none.
int OfferClientUtil::CompareOffersEndDateAscending(const OfferConfig* left, const OfferConfig* right) {
    std::optional<Platform::DateTime> leftEnd;
    std::optional<Platform::DateTime> rightEnd;
    if (left != nullptr) leftEnd = GetOfferEnd(*left);
    if (right != nullptr) rightEnd = GetOfferEnd(*right);
    if (!leftEnd || !rightEnd) {
        if (leftEnd) return -1;
        if (rightEnd) return 1;
        return 0;
    }
    if (*leftEnd < *rightEnd) return -1;
    if (*rightEnd < *leftEnd) return 1;
    return 0;
}

int OfferClientUtil::GetSecondsTillOfferEnd(const OfferConfig& offerConfig) {
    const auto end = GetOfferEnd(offerConfig);
    if (!end) return -1;
    const std::optional<Platform::DateTime> now = ServerTime();
    if (!now) return -1;
    // Rounding up keeps the last fraction visible: 0.2 seconds left gives 1. An end already 2.5
    // seconds past gives -2.
    return Platform::Mathf::CeilToInt(static_cast<float>((*end - *now).TotalSeconds()));
}

POCO::Offer::OfferData* OfferClientUtil::GetOfferData() {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    return player != nullptr ? player->OfferData.get() : nullptr;
}

// Both records are created on the player, which keeps ownership; the returned pointer is valid no
// longer than the player's OfferData.
POCO::Offer::OfferData* OfferClientUtil::CreateOfferIfDoesntExist() {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr) return nullptr;
    if (!player->OfferData) player->OfferData = std::make_shared<POCO::Offer::OfferData>();
    if (!player->OfferData->Triggers) player->OfferData->Triggers = std::make_shared<POCO::Offer::OfferTriggersData>();
    return player->OfferData.get();
}

void OfferClientUtil::EnableFinishShopTutorialOfferTrigger(Platform::DateTime finishTutorialTime) {
    if (POCO::Offer::OfferData* data = CreateOfferIfDoesntExist()) data->Triggers->ShopTutorialCompletionTime = finishTutorialTime;
}

void OfferClientUtil::EnableFinishItemSkinsTutorialOfferTrigger(Platform::DateTime finishTutorialTime) {
    if (POCO::Offer::OfferData* data = CreateOfferIfDoesntExist()) {
        data->Triggers->ItemSkinsTutorialCompletionTime = finishTutorialTime;
    }
}

// Looking from one side is enough because the sizes are equal and Ids within a list are unique, as
// the catalogue reader enforces. Ids 1, 2 against 2, 1 are the same set; 1, 2 against 1, 3 differ.
// A null entry matches nothing and so counts as a difference.
bool OfferClientUtil::AreOffersDifferent(const OfferList& lastKnownOffers, const OfferList& currentOffers) {
    if (lastKnownOffers.size() != currentOffers.size()) return true;
    for (const auto& offer : lastKnownOffers) {
        const auto same = std::find_if(currentOffers.begin(), currentOffers.end(), [&offer](const auto& other) {
            return other && offer && other->Id == offer->Id;
        });
        if (same == currentOffers.end()) return true;
    }
    return false;
}

// The comparison needs the old list, so it comes before the replacement; the event comes after it,
// so a listener that reads CurrentOffers sees the new set. The first pass has nothing to compare
// with and raises nothing.
void OfferClientUtil::OnAllAvailableOffersLoaded(OfferList offers) {
    const bool changed = _lastKnownOffers && AreOffersDifferent(offers, *_lastKnownOffers);
    if (_lastKnownOffers) {
        // Clearing first drops the references to the old offers, so the spare keeps only capacity.
        _lastKnownOffers->clear();
        SpareOffers().swap(*_lastKnownOffers);
    }
    _lastKnownOffers = std::move(offers);
    if (changed) OnOffersChanged.Call();
}

void OfferClientUtil::OpenShopOfferPanel() {
    Shop::ShopPanel::InitialWindowType = UI::CVUIPanelType::ShopOffers;
    UI::CVUIState* current = UI::CVUIState::CurrentState();
    UI::CVUIState* parent = current != nullptr ? current->ParentState() : nullptr;
    if (parent == nullptr) {
        Platform::Debug::LogError("OfferClientUtil: no parent of the current UI state to open the shop from");
        return;
    }
    parent->OpenSubstate(UI::CVUIPanelType::Shop);
}

}  // namespace Corvane::Offer
