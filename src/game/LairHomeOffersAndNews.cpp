#include "game/LairHomeOffersAndNews.h"

#include "meta/news/NewsUtil.h"
#include "meta/offers/OfferClientUtil.h"
#include "meta/offers/OfferGUIUtil.h"
#include "meta/vip/VIPClientUtil.h"
#include "social/news/NewsPanel.h"
#include "ui/PopupHandler.h"

namespace Corvane::Game {

void LairHomeOffersAndNews::OnEnable() {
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
    if (!_listening) return;
    _listening = false;
    Offer::OfferClientUtil::OnOffersChanged.Unregister({this, &LairHomeOffersAndNews::OnOffersChanged});
    if (UI::CVUIState* home = Home.Get()) home->OnEnterStateFinish.Unregister({this, &LairHomeOffersAndNews::OnHomeOpened});
    VIP::VIPClientUtil::OnRecurrentRewardGiven.Unregister({this, &LairHomeOffersAndNews::OpenVipRewardPopup});
    VIP::VIPClientUtil::DisableRecurrentReward = true;
}

// The arrival popups of free tickets, ranked rewards and the rank-up are not built yet, so the
// reward's decision comes right after the news.
void LairHomeOffersAndNews::DecideVipReward() {
    VIP::VIPClientUtil::DisableRecurrentReward = VIP::VIPClientUtil::ShowVipRecurrentRewardPopupIfNecessary();
}

void LairHomeOffersAndNews::OpenVipRewardPopup() { VIP::VIPClientUtil::CollectRecurrentReward(); }

void LairHomeOffersAndNews::OnOffersChanged() { Offer::GUI::OfferGUIUtil::UpdateOfferLairIcon(Icon); }

void LairHomeOffersAndNews::OnHomeOpened() {
    _checkPending = true;
}

void LairHomeOffersAndNews::Update() {
    if (!_checkPending) return;
    _checkPending = false;
    if (UI::PopupHandler::TutorialRunning && UI::PopupHandler::TutorialRunning()) return;
    if (_newsShown) {
        DecideVipReward();
        return;
    }
    Platform::ObjectRef<LairHomeOffersAndNews> self(this);
    News::NewsUtil::CheckAutoOpen([self](bool open) {
        LairHomeOffersAndNews* screen = self.Get();
        if (screen == nullptr || screen->_newsShown || !screen->_listening) return;
        if (!open) {
            screen->DecideVipReward();
            return;
        }
        screen->_newsShown = true;
        Social::NewsPanel::InitialFilter = Social::NewsStartupFilter::Reports;
        News::NewsUtil::OpenState();
    });
}

void LairHomeOffersAndNews::OnIconClick() { Offer::OfferClientUtil::OpenShopOfferPanel(); }

}  // namespace Corvane::Game
