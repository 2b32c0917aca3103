/*
 * Runs the home screen from opening to closing. StartOpeningPanel subscribes and refreshes the
 * icons; FinishOpeningPanel then arms _noticePending, which Update turns into one CheckNews call.
 * That leads to the news board or to HandleLairDisplayPopup, which picks one notice.
 * StartClosingPanel drops the subscriptions and whatever is still waiting. Callbacks that use the
 * panel later hold a weak handle, and the balloon and news requests also carry the _openings
 * count, so an answer meant for an earlier opening is ignored.
 */
#include "screens/lair/BossHomePanel.h"

#include "app/config/MiscConfiguration.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "meta/news/NewsUtil.h"
#include "meta/offers/OfferClientUtil.h"
#include "meta/offers/OfferGUIUtil.h"
#include "meta/shop/ShopEventConfigAsset.h"
#include "meta/shop/ShopUtil.h"
#include "meta/vip/VIPClientUtil.h"
#include "platform/log/LogSink.h"
#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Widget.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/BossUtil.h"
#include "player/helpers/RankedUtil.h"
#include "player/model/Player.h"
#include "screens/lair/DedidezuvuzPopup.h"
#include "screens/lair/ILairPopups.h"
#include "screens/lair/ILairServer.h"
#include "screens/lair/LairPlayer.h"
#include "ui/CVUIState.h"
#include "ui/ITutorialProgress.h"
#include "ui/PopupHandler.h"
#include "ui/IUIContent.h"

namespace Corvane::Lair {

using POCO::Boss::BoostType;

void BossHomePanel::Awake() { _instance = this; }

void BossHomePanel::OnDestroy() {
    Unsubscribe();
    // Another panel may have woken since and taken the slot; only the current holder may empty it.
    if (_instance.Get() == this) _instance = nullptr;
    BasePanel::OnDestroy();
}

void BossHomePanel::Subscribe() {
    // Keeps the handlers registered once, even if the panel starts opening again without having
    // closed.
    if (_subscribed) return;
    _subscribed = true;
    Offer::OfferClientUtil::OnOffersChanged.Register({this, &BossHomePanel::OnOffersChanged});
    VIP::VIPClientUtil::OnRecurrentRewardGiven.Register({this, &BossHomePanel::OpenVipRewardPopup});
}

void BossHomePanel::Unsubscribe() {
    // A panel that never subscribed returns here and so leaves the shared VIP flag below
    // untouched.
    if (!_subscribed) return;
    _subscribed = false;
    // Names the same object and method pair that Subscribe registered, which is how the entry is
    // identified.
    Offer::OfferClientUtil::OnOffersChanged.Unregister({this, &BossHomePanel::OnOffersChanged});
    VIP::VIPClientUtil::OnRecurrentRewardGiven.Unregister({this, &BossHomePanel::OpenVipRewardPopup});
    // With no home screen listening, the recurrent reward is held back until DecideVipReward sets
    // the flag again after a later opening.
    VIP::VIPClientUtil::DisableRecurrentReward = true;
}

void BossHomePanel::FitTheNotchedScreen() {
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler == nullptr || !handler->IsPlayingOnIphoneX) return;
    const auto anchor = [this](const char* name) -> Platform::UI::Widget* {
        Platform::Transform* child = GetGameObject()->GetTransform().Find(name);
        return child != nullptr ? child->GetGameObject()->GetComponent<Platform::UI::Widget>() : nullptr;
    };
    // The offset is assigned, not added, so opening the screen repeatedly doesn't push the corners
    // further in. The right corner uses the negative value because inwards is the other way there.
    if (Platform::UI::Widget* left = anchor(TopLeftAnchorName)) left->RightAnchor.Absolute = NotchedScreenAnchorOffset;
    if (Platform::UI::Widget* right = anchor(TopRightAnchorName)) right->LeftAnchor.Absolute = -NotchedScreenAnchorOffset;
}

void BossHomePanel::StartOpeningPanel() {
    // A notched screen's rounded corners would cut the top corners' widgets: they move in.
    FitTheNotchedScreen();
    BasePanel::StartOpeningPanel();
    Subscribe();
    auto* player = LairPlayer::Get();
    auto* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (boss != nullptr) {
        // Boosts that started while the screen was closed get their icon here; OnBoostChanged
        // reuses an icon that already exists.
        if (Players::BossUtil::HasBoostActive(*boss, BoostType::XP)) OnBoostChanged(BoostType::XP);
        if (Players::BossUtil::HasBoostActive(*boss, BoostType::LOOT)) OnBoostChanged(BoostType::LOOT);
    }
    MoveBoostGrid(BoostGridOpenY);
    SetupDiscordNotification();
    // The icon's countdown runs on the screen, so it ends with the screen.
    if (OfferIconReferences.CountdownHost.Get() == nullptr) OfferIconReferences.CountdownHost = this;
    // The subscription reports only later changes, so the icon is drawn once by hand. This comes
    // after the countdown host is set, because the references are passed on with it.
    OnOffersChanged();
    SetVipTierLabel();
    _noticePending = false;
    // The count and the open flag must both be set before the balloon is requested: the request
    // captures the count, and its callback checks both.
    ++_openings;
    _open = true;
    ShowDynamicShopBaloon();
}

void BossHomePanel::ShowDynamicShopBaloon() {
    if (DynamicShopBaloon.Get() == nullptr || !Shop::ShopUtil::HasDynamicShopEvent()) return;
    const unsigned opening = _openings;
    Shop::ShopUtil::GetCurrentBaloonData([self = Platform::ObjectRef<BossHomePanel>(this), opening](std::optional<Shop::DynamicShopBaloonData> data) {
        BossHomePanel* panel = self.Get();
        // Example: the first opening makes the count 1, closing makes it 2 and reopening makes it
        // 3. An answer to the first request still carries 1 and is dropped, although _open is true
        // again. An answer without data shows nothing.
        if (panel == nullptr || !data || !panel->_open || panel->_openings != opening) return;
        if (Shop::DynamicShopBaloon* baloon = panel->DynamicShopBaloon.Get()) baloon->Initialize(*data);
    });
}

void BossHomePanel::FinishOpeningPanel() {
    BasePanel::FinishOpeningPanel();
    _noticePending = true;
}

void BossHomePanel::Update() {
    if (!_noticePending) return;
    // A notice opened while the home's state still enters would be lost in its entering.
    if (const auto* state = GetGameObject()->GetComponent<UI::CVUIState>(); state != nullptr && state->HasRunningTasks()) return;
    // Cleared before the check, so one opening leads to one CheckNews call however long the news
    // answer takes.
    _noticePending = false;
    CheckNews();
}

void BossHomePanel::CheckNews() {
    // The pending flag is already cleared, so a running tutorial skips the notices for this whole
    // opening rather than delaying them. The hook may be unset, hence the first test.
    if (UI::PopupHandler::TutorialRunning && UI::PopupHandler::TutorialRunning()) return;
    // The board opens by itself once per panel; later openings go straight to the waiting notice.
    if (newsDisplayed) {
        HandleLairDisplayPopup();
        return;
    }
    const Platform::ObjectRef<BossHomePanel> self(this);
    const unsigned opening = _openings;
    News::NewsUtil::CheckAutoOpen([self, opening](bool open) {
        BossHomePanel* home = self.Get();
        // The answer may come after the panel was closed, reopened or destroyed, and a popup must
        // not appear over whatever is on screen by then.
        if (home == nullptr || home->newsDisplayed || !home->_open || home->_openings != opening) return;
        if (!open) {
            home->HandleLairDisplayPopup();
            return;
        }
        home->newsDisplayed = true;
        // Runs before OpenState so that the tab is already chosen when the board opens.
        if (StartNewsOnReports) StartNewsOnReports();
        News::NewsUtil::OpenState();
    });
}

void BossHomePanel::DecideVipReward() {
    // The result becomes the flag: true holds the recurrent reward back, while false lets it
    // arrive through OpenVipRewardPopup during this opening.
    VIP::VIPClientUtil::DisableRecurrentReward = VIP::VIPClientUtil::ShowVipRecurrentRewardPopupIfNecessary();
}

namespace {
void CloseArrived(UI::GenericConfirmationPopup* popup) {
    if (auto* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
}
}  // namespace

void BossHomePanel::HandleLairDisplayPopup() {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    UI::PopupHandler* handler = UI::PopupHandler::Instance();
    // A notice needs a player to choose it from and a handler to show it. Without them only the
    // VIP decision is made, and NoticesShown and LastNotice stay as they were.
    if (player == nullptr || handler == nullptr) {
        DecideVipReward();
        return;
    }
    auto* boss = player->CurrentBoss();
    const LairNotice notice = LairNotices::Next(*player, boss);
    // Counts every choice, including VipRewards, which is the case where no other notice was
    // waiting.
    ++NoticesShown;
    LastNotice = notice;
    switch (notice) {
        case LairNotice::FreeTickets: {
            const auto config = Util::Alias::Get<ShopEvent::ShopEventConfigAsset>();
            handler->OpenCrawlingDragonRewardsPopup(
                [](bool, UI::GenericConfirmationPopup* popup) {
                    // The flag is cleared when the popup answers, not when it opens, so an
                    // unanswered notice remains due. The player is looked up again because the one
                    // captured at opening may be gone.
                    if (Players::Player* shown = Players::PlayerHandler::CurrentPlayer()) shown->DisplayFreeTicket = false;
                    CloseArrived(popup);
                },
                config != nullptr ? config->DailyTickets : 0);
            return;
        }
        case LairNotice::RankedRewards:
            Players::RankedUtil::ShowRankedRewardsPopup();
            return;
        case LairNotice::RankUp: {
            // Finds the boss's position in the roster by comparing pointers: the third boss gives
            // 2, and a boss not in the list leaves -1.
            int slot = -1;
            for (std::size_t i = 0; i < player->Bosses.size(); ++i) {
                if (player->Bosses[i].get() == boss) slot = static_cast<int>(i);
            }
            // The callback keeps the id instead of the pointer, as the roster may have changed by
            // the time the popup is answered. If no boss has that id any more, nothing is marked.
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
                    // The setup callback receives the general popup type, so the slot is set only
                    // if the popup really is of the rank-up kind.
                    if (auto* rankUp = dynamic_cast<DedidezuvuzPopup*>(popup)) rankUp->SelectedBossModelIndex = slot;
                });
            return;
        }
        case LairNotice::VipRewards:
            DecideVipReward();
            return;
    }
}

void BossHomePanel::OpenVipRewardPopup() { VIP::VIPClientUtil::CollectRecurrentReward(); }

void BossHomePanel::OnOffersChanged() { Offer::GUI::OfferGUIUtil::UpdateOfferLairIcon(OfferIconReferences); }

void BossHomePanel::StartClosingPanel() {
    BasePanel::StartClosingPanel();
    Unsubscribe();
    // A screen closed before its interface state settled must not open a notice afterwards.
    _noticePending = false;
    // The notice is animated out only if it was showing, which SetupDiscordNotification decided at
    // opening.
    if (auto* holder = DiscordHolder.Get(); holder != nullptr && holder->ActiveSelf()) {
        if (auto* animation = DiscordAnimation.Get()) animation->StartAnimation(true);
    }
    for (const auto& event : {ShopEventBaloon, GuildEventBaloon, SoftEventBaloon}) {
        if (UI::EventBaloonBase* baloon = event.Get()) baloon->Fadeout();
    }
    MoveBoostGrid(BoostGridClosedY);
    // Makes news and balloon answers still on their way stale, before the balloon is released
    // below.
    ++_openings;
    _open = false;
    if (Shop::DynamicShopBaloon* baloon = DynamicShopBaloon.Get()) baloon->FadeOutAndRelease();
}

void BossHomePanel::SetupDiscordNotification() {
    auto* holder = DiscordHolder.Get();
    auto* progress = UI::ITutorialProgress::Current;
    // Both conditions are needed: the guild tutorial has been played, and the stored key isn't 1.
    // A key never written reads as 0, so the notice shows.
    const bool show = progress != nullptr && progress->HasBeenPlayed(GuildTutorialType) &&
                      Platform::PlayerPrefs::GetInt(OpenedDiscordKey, 0) != 1;
    if (holder != nullptr) holder->SetActive(show);
    if (!show) return;
    // False plays the notice in, and true, as used on closing and in HideDiscordNotice, plays it
    // out. The holder is activated first so that the animation runs on a visible object.
    if (auto* animation = DiscordAnimation.Get()) animation->StartAnimation(false);
}

void BossHomePanel::HideDiscordNotice() {
    if (auto* animation = DiscordAnimation.Get()) animation->StartAnimation(true);
}

void BossHomePanel::OpenDiscord() {
    auto* popups = ILairPopups::Current;
    if (popups == nullptr) return;
    Platform::ObjectRef<BossHomePanel> self(this);
    popups->OpenConfirm(
        UI::UIContent::TextOrEmpty("DiscordPopupTitle"),
        UI::UIContent::TextOrEmpty("DiscordPopupDescription"), "GenericYes", "GenericNo",
        [self](bool confirmed) {
            // The question closes on either answer, before anything else is done with it.
            if (ILairPopups::Current) ILairPopups::Current->CloseTop();
            if (!confirmed) return;
            // Stores the 1 that SetupDiscordNotification looks for, so the next opening no longer
            // shows the notice.
            Platform::PlayerPrefs::SetInt(OpenedDiscordKey, 1);
            // The address is the game's own setting, never a text from outside.
            const auto misc = Util::Alias::Get<Configuration::MiscConfiguration>();
            if (misc == nullptr || misc->CommunityChatInvitationUrl.empty()) {
                Platform::Debug::LogError("BossHomePanel: no community chat address is configured");
            } else {
                Platform::Application::OpenURL(misc->CommunityChatInvitationUrl);
            }
            // The panel may have been destroyed while the question was open; the address still
            // opens, and only the animation is skipped.
            if (BossHomePanel* home = self.Get()) home->HideDiscordNotice();
        });
}

void BossHomePanel::FeedbackButton() {
    auto* popups = ILairPopups::Current;
    if (popups == nullptr) return;
    const auto misc = Util::Alias::Get<Configuration::MiscConfiguration>();
    const int limit = misc != nullptr ? misc->MaxLengthFeedbackMessage : 0;
    Platform::ObjectRef<BossHomePanel> self(this);
    popups->OpenMultilineInput(
        limit, UI::UIContent::TextOrEmpty("FeedbackPanelTitle"), "FeedbackPanelSendButton", "GenericCancel",
        "GenericEmptyMessage", [self](bool confirmed, const std::string& text) {
            if (ILairPopups::Current) ILairPopups::Current->CloseTop();
            BossHomePanel* home = self.Get();
            // The input popup has already closed here, so a cancelled or empty message, or a
            // missing server, ends quietly without a thank-you.
            if (!confirmed || text.empty() || home == nullptr || ILairServer::Current == nullptr) return;
            ILairServer::Current->SendFeedback(text, ILairServer::Done(home, [self] {
                BossHomePanel* thanked = self.Get();
                if (thanked == nullptr) return;
                // Counted as soon as the server call is done, even if no popup service is there to
                // show the thanks.
                ++thanked->_feedbacksSent;
                if (ILairPopups::Current == nullptr) return;
                ILairPopups::Current->OpenSimple(UI::UIContent::TextOrEmpty("FeedbackPanelThanks"),
                                                 UI::UIContent::TextOrEmpty("FeedbackPanelMessage"),
                                                 "GenericOk", [](bool) {
                                                     if (ILairPopups::Current) ILairPopups::Current->CloseTop();
                                                 });
            }));
        });
}

void BossHomePanel::MoveBoostGrid(float y) {
    if (auto* grid = BoostGrid.Get()) {
        // Slides the grid between its resting heights: y goes to -180 on opening and to 200 on
        // closing, while x stays at 614.
        Platform::Tweening::TransformTweens::LocalMove(grid->GetTransform(), {BoostGridX, y, 0.0f}, BoostGridSeconds);
    }
}

void BossHomePanel::OnBoostChanged(BoostType type) {
    // These two types are the ones given an icon here; others are ignored.
    if (type != BoostType::XP && type != BoostType::LOOT) return;
    InGameBoostIcon* icon = nullptr;
    for (const auto& listed : BoostItems) {
        // Destroyed icons are skipped, so a type whose icon is gone gets a new one below.
        if (listed.Get() != nullptr && listed->BoostType == type) icon = listed.Get();
    }
    if (icon == nullptr) {
        auto* grid = BoostGrid.Get();
        auto* prototype = BoostTemplate.Get();
        if (grid == nullptr || prototype == nullptr) return;
        Platform::GameObject* made = Platform::Object::Instantiate(prototype, grid->GetTransform());
        // The template may be kept inactive in the scene, and a clone would start inactive too.
        made->SetActive(true);
        icon = made->GetComponent<InGameBoostIcon>();
        if (icon == nullptr) return;
        // Remembering the icon is what keeps one per type: the next XP boost finds this entry and
        // sets it up again instead of cloning.
        BoostItems.emplace_back(icon);
    }
    icon->Setup(type, true);
    // Lays the grid out again so that a newly made icon gets its own place.
    if (auto* grid = BoostGrid.Get()) grid->Reposition();
}

void BossHomePanel::SetVipTierLabel() {
    auto* label = VIPTierLabel.Get();
    const auto* tier = VIP::VIPClientUtil::GetPlayerVipTierConfig();
    // Without a tier or a name for it, the label keeps the text it had.
    if (label == nullptr || tier == nullptr || !tier->VipName) return;
    label->SetText(Localization::LocalizationUtil::MainText(*tier->VipName));
}

void BossHomePanel::OpenShopOffers() { Offer::OfferClientUtil::OpenShopOfferPanel(); }

}  // namespace Corvane::Lair
