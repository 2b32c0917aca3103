#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/hud/InGameBoostIcon.h"
#include "meta/offers/OfferLairIconReferences.h"
#include "meta/shop/DynamicShopBaloon.h"
#include "net/records/config/BoostType.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "ui/BasePanel.h"
#include "ui/CVUIAnimation.h"
#include "screens/lair/LairNotices.h"
#include "ui/EventBaloonBase.h"

namespace Corvane::Lair {

// The lair's home screen: the player's VIP tier, an icon per running boost of the current boss, and
// the buttons to the shop's offers, to the community chat and to the feedback message. Each boost type has at most one icon, made from the template the
// first time that type runs; a boost that starts while the screen is closed shows on its next opening.
// The community-chat notice invites a player who has played the guild tutorial until the chat has
// been opened once (from here or from the settings).
// While it is open its offer icon follows the offers on sale, and it alone hears the daily VIP reward,
// so a due reward is never collected at boot or in a level. The frame after it has finished opening,
// outside an interface tutorial, it opens the news board on its reports tab once in its life when the
// news rules say there is something new, or else shows the one notice waiting (free tickets, ranked
// rewards, the boss's rank-up, by that priority), or else lets the daily VIP reward show or be heard.
//
// Lifetime: the offer, VIP and news subscriptions last from its opening to its closing (or its
// destruction); the news rules' answer and the notices' popups reach it through weak handles.
class BossHomePanel : public UI::BasePanel {
public:
    Platform::ObjectRef<Platform::UI::Label> VIPTierLabel;
    Platform::ObjectRef<Platform::GameObject> BoostTemplate;
    Platform::ObjectRef<Platform::UI::Grid> BoostGrid;
    std::vector<Platform::ObjectRef<InGameBoostIcon>> BoostItems;
    Platform::ObjectRef<UI::CVUIAnimation> DiscordAnimation;
    Platform::ObjectRef<Platform::GameObject> DiscordHolder;
    // The running dynamic shop event's balloon: shown while the screen is open, released as it closes.
    Platform::ObjectRef<Shop::DynamicShopBaloon> DynamicShopBaloon;
    // The shop's, the guild's and the gold events' balloons: faded out as the screen closes. Nothing
    // here sets them up; a balloon shown by its event stays until then.
    Platform::ObjectRef<UI::EventBaloonBase> ShopEventBaloon;
    Platform::ObjectRef<UI::EventBaloonBase> GuildEventBaloon;
    Platform::ObjectRef<UI::EventBaloonBase> SoftEventBaloon;
    // The lair's offer icon: its picture, name, countdown and count; its countdown runs on this screen.
    Offer::GUI::OfferLairIconReferences OfferIconReferences;
    // Makes the news board open on its reports tab; without it the board opens on its first tab.
    static inline std::function<void()> StartNewsOnReports;
    static constexpr std::string_view OpenedDiscordKey = "openedDiscord";
    static constexpr int GuildTutorialType = 8;
    // Where the boost grid rests while the screen is open, and where it waits while it is closed.
    static constexpr float BoostGridX = 614.0f;
    static constexpr float BoostGridOpenY = -180.0f;
    static constexpr float BoostGridClosedY = 200.0f;
    static constexpr float BoostGridSeconds = 0.2f;
    // On a notched screen the top corners' anchors move in by this much as the screen opens.
    static constexpr const char* TopLeftAnchorName = "Top-Left-Anchor";
    static constexpr const char* TopRightAnchorName = "Top-Right-Anchor";
    static constexpr int NotchedScreenAnchorOffset = 427;

    static BossHomePanel* Instance() { return _instance.Get(); }

    void OnBoostChanged(POCO::Boss::BoostType type);
    void OnOffersChanged();
    // The daily VIP reward came due while the screen is open.
    void OpenVipRewardPopup();
    void HandleLairDisplayPopup();
    // Whether the news board opened by itself in this screen's life.
    bool NewsDisplayed() const { return newsDisplayed; }
    // The notices shown by this screen so far, and the last.
    int NoticesShown = 0;
    LairNotice LastNotice = LairNotice::VipRewards;
    void SetVipTierLabel();
    void OpenShopOffers();
    void SetupDiscordNotification();
    void OpenDiscord();
    // A message to the developers; a blank one is not sent, a sent one is thanked for.
    void FeedbackButton();
    int FeedbacksSent() const { return _feedbacksSent; }

    void Awake() override;
    void OnDestroy() override;
    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;
    void Update() override;

private:
    void MoveBoostGrid(float y);
    void FitTheNotchedScreen();
    void ShowDynamicShopBaloon();
    // Raised at each opening and closing, so a balloon that arrives after its screen closed or opened
    // again is not shown.
    unsigned _openings = 0;
    bool _open = false;
    void HideDiscordNotice();
    int _feedbacksSent = 0;
    void Subscribe();
    void Unsubscribe();
    void DecideVipReward();
    void CheckNews();
    bool newsDisplayed = false;
    bool _subscribed = false;
    // The notices wait for the frame after the opening, once the home's state has let go.
    bool _noticePending = false;
    static inline Platform::ObjectRef<BossHomePanel> _instance;
};

}  // namespace Corvane::Lair
