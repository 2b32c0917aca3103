/*
 * Keeps the lair's offer icon current and chooses what opens by itself when the home state has
 * been entered: the news or one pending notice. The home event only sets a flag; Update takes it
 * up, asks the news check, and its answer leads either to the news panel or to
 * HandleLairDisplayPopup. Listening starts in OnEnable and ends in StopListening, and late answers
 * are dropped once it has ended.
 */
#include "game/LairHomeOffersAndNews.h"

#include "core/registry/Alias.h"
#include "meta/news/NewsUtil.h"
#include "meta/offers/OfferClientUtil.h"
#include "meta/offers/OfferGUIUtil.h"
#include "meta/shop/ShopEventConfigAsset.h"
#include "meta/vip/VIPClientUtil.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/RankedUtil.h"
#include "player/model/Player.h"
#include "screens/lair/DedidezuvuzPopup.h"
#include "screens/lair/LairNotices.h"
#include "social/news/NewsPanel.h"
#include "ui/PopupHandler.h"

namespace Corvane::Game {

void LairHomeOffersAndNews::OnEnable() {
    // The icon's countdown runs on the screen, so it ends with the screen.
    if (Icon.CountdownHost.Get() == nullptr) Icon.CountdownHost = this;
    // Reset with each enabling, so the news can open by itself once per stay on the screen.
    _newsShown = false;
    _checkPending = false;
    Offer::OfferClientUtil::OnOffersChanged.Register({this, &LairHomeOffersAndNews::OnOffersChanged});
    if (UI::CVUIState* home = Home.Get()) home->OnEnterStateFinish.Register({this, &LairHomeOffersAndNews::OnHomeOpened});
    VIP::VIPClientUtil::OnRecurrentRewardGiven.Register({this, &LairHomeOffersAndNews::OpenVipRewardPopup});
    _listening = true;
    Offer::GUI::OfferGUIUtil::UpdateOfferLairIcon(Icon);
}

void LairHomeOffersAndNews::OnDisable() { StopListening(); }

void LairHomeOffersAndNews::OnDestroy() { StopListening(); }

void LairHomeOffersAndNews::StopListening() {
    // Both OnDisable and OnDestroy come here; the flag makes the second call do nothing.
    if (!_listening) return;
    _listening = false;
    Offer::OfferClientUtil::OnOffersChanged.Unregister({this, &LairHomeOffersAndNews::OnOffersChanged});
    if (UI::CVUIState* home = Home.Get()) home->OnEnterStateFinish.Unregister({this, &LairHomeOffersAndNews::OnHomeOpened});
    VIP::VIPClientUtil::OnRecurrentRewardGiven.Unregister({this, &LairHomeOffersAndNews::OpenVipRewardPopup});
    // This flag is static and outlives the screen, so it stays set until DecideVipReward writes it
    // again.
    VIP::VIPClientUtil::DisableRecurrentReward = true;
}

void LairHomeOffersAndNews::DecideVipReward() {
    // Recurrent rewards are disabled exactly when the call reports true.
    VIP::VIPClientUtil::DisableRecurrentReward = VIP::VIPClientUtil::ShowVipRecurrentRewardPopupIfNecessary();
}

namespace {
void CloseArrived(UI::GenericConfirmationPopup* popup) {
    // Looked up again, since the handler may be gone by the time the popup answers.
    if (auto* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
}
}  // namespace

void LairHomeOffersAndNews::HandleLairDisplayPopup() {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    UI::PopupHandler* handler = UI::PopupHandler::Instance();
    if (player == nullptr || handler == nullptr) {
        // No notice can be chosen without a player and a handler, but the reward flag is still
        // decided.
        DecideVipReward();
        return;
    }
    auto* boss = player->CurrentBoss();
    const Lair::LairNotice notice = Lair::LairNotices::Next(*player, boss);
    ++NoticesShown;
    LastNotice = notice;
    switch (notice) {
        case Lair::LairNotice::FreeTickets: {
            const auto config = Util::Alias::Get<ShopEvent::ShopEventConfigAsset>();
            handler->OpenCrawlingDragonRewardsPopup(
                [](bool, UI::GenericConfirmationPopup* popup) {
                    // Cleared when the popup answers and not when it opens, on the player who is
                    // current by then.
                    if (Players::Player* shown = Players::PlayerHandler::CurrentPlayer()) shown->DisplayFreeTicket = false;
                    CloseArrived(popup);
                },
                config != nullptr ? config->DailyTickets : 0);
            return;
        }
        case Lair::LairNotice::RankedRewards:
            Players::RankedUtil::ShowRankedRewardsPopup();
            return;
        case Lair::LairNotice::RankUp: {
            // Position of the current boss among the player's bosses, found by pointer: the third
            // one gives 2, and a boss not in the list leaves -1.
            int slot = -1;
            for (std::size_t i = 0; i < player->Bosses.size(); ++i) {
                if (player->Bosses[i].get() == boss) slot = static_cast<int>(i);
            }
            // Only the id is kept for the callback, which searches the current player's bosses
            // anew, because the boss object may have been replaced meanwhile. Next must answer
            // RankUp only with a current boss, as it is read here without a test.
            const int bossId = boss->Id;
            // The popup confirms or cancels itself; its result only says the notice was seen.
            handler->OpenDedidezuvuzUpPopup(
                [bossId](bool, UI::GenericConfirmationPopup*) {
                    Players::Player* shown = Players::PlayerHandler::CurrentPlayer();
                    if (shown == nullptr) return;
                    for (const auto& b : shown->Bosses) {
                        if (b && b->Id == bossId) b->DisplayRankUp = false;
                    }
                },
                [slot](UI::GenericConfirmationPopup* popup) {
                    if (auto* rankUp = dynamic_cast<Lair::DedidezuvuzPopup*>(popup)) rankUp->SelectedBossModelIndex = slot;
                });
            return;
        }
        case Lair::LairNotice::VipRewards:
            DecideVipReward();
            return;
    }
}

void LairHomeOffersAndNews::OpenVipRewardPopup() { VIP::VIPClientUtil::CollectRecurrentReward(); }

void LairHomeOffersAndNews::OnOffersChanged() { Offer::GUI::OfferGUIUtil::UpdateOfferLairIcon(Icon); }

void LairHomeOffersAndNews::OnHomeOpened() {
    _checkPending = true;
}

void LairHomeOffersAndNews::Update() {
    if (!_checkPending) return;
    // Cleared before the tests, so a running tutorial drops this check instead of delaying it; the
    // next entry to home sets it again.
    _checkPending = false;
    if (UI::PopupHandler::TutorialRunning && UI::PopupHandler::TutorialRunning()) return;
    // Back at home after the news, the notices get their turn.
    if (_newsShown) {
        HandleLairDisplayPopup();
        return;
    }
    Platform::ObjectRef<LairHomeOffersAndNews> self(this);
    News::NewsUtil::CheckAutoOpen([self](bool open) {
        LairHomeOffersAndNews* screen = self.Get();
        // The answer may come late: the screen can be gone or disabled, or an earlier answer may
        // already have opened the news.
        if (screen == nullptr || screen->_newsShown || !screen->_listening) return;
        if (!open) {
            screen->HandleLairDisplayPopup();
            return;
        }
        screen->_newsShown = true;
        // Set before the state opens, so that the panel can start with this filter.
        Social::NewsPanel::InitialFilter = Social::NewsStartupFilter::Reports;
        News::NewsUtil::OpenState();
    });
}

void LairHomeOffersAndNews::OnIconClick() { Offer::OfferClientUtil::OpenShopOfferPanel(); }

}  // namespace Corvane::Game
