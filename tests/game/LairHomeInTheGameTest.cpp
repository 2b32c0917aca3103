// The lair's home screen as the game installs and lays it out: once it has opened, the one notice
// waiting shows from its shipped popup (free tickets before the rank-up), and its community-chat
// notice and feedback button work against the game's own popups and server actions.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/assets/AssetBundleUtil.h"
#include "app/hud/InGameBoostIcon.h"
#include "app/assets/CVAssetManager.h"
#include "app/config/MiscConfiguration.h"
#include "app/localization/LocalizationUtil.h"
#include "core/loop/GameLoopManager.h"
#include "core/loop/WaitForSecondsManager.h"
#include "app/GameManager.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/util/TimeUtil.h"
#include "game/GameScenes.h"
#include "items/config/UnitConfigurationAsset.h"
#include "items/formulas/ValuesUtil.h"
#include "meta/shop/CrawlingDragonRewardsPopup.h"
#include "meta/shop/ShopEventConfigAsset.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/base/ReturnPackage.h"
#include "platform/assets/AssetLoader.h"
#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/time/DateTime.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/input/ScreenTransformGesture.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/ui/Input.h"
#include "platform/ui/TouchDriver.h"
#include "platform/tween/Tweens.h"
#include "screens/lair/BossHomePanel.h"
#include "screens/lair/ClassSkillsPanel.h"
#include "screens/lair/DedidezuvuzPopup.h"
#include "screens/lair/InformationBarHandler.h"
#include "screens/map/entry/LuckyCharmAmmountPopup.h"
#include "screens/map/entry/LuckyCharmRefillPopup.h"
#include "screens/lair/LuckyCharmAmmountDisplay.h"
#include "platform/ui/Label.h"
#include "screens/map/worldmap/MapController.h"
#include "screens/map/worldmap/MapPanel.h"
#include "support/ContentBundles.h"
#include "support/MapScreenFixture.h"
#include "support/PlayedTutorialsOfTheGame.h"
#include "support/ScriptedGameFixture.h"
#include "support/ShippedLairFixture.h"
#include "support/ShippedTexts.h"
#include "support/TapByName.h"
#include "screens/lair/LairPanel.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/animation/Animator.h"
#include "units/core/rules/RareIdleController.h"
#include "app/config/RankedConfigurationAsset.h"
#include "app/popups/RankedRewardsPopup.h"
#include "meta/shop/CrawlingDragonShopPopup.h"
#include "net/records/rewards/RewardInfo.h"
#include "screens/map/rewards/SingleRewardPopup.h"
#include "ui/CVUIState.h"
#include "ui/EventBaloonBase.h"
#include "ui/EventPopup.h"
#include "ui/MultilineInputPopup.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"
#include "units/skills/SkillCollectionAsset.h"
#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "game/LevelSceneLoader.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "level/flow/Level.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/hud/BossSkillBarHandler.h"
#include "platform/camera/Camera.h"
#include "platform/engine/SceneManager.h"
#include "platform/input/Touchscreen.h"
#include "platform/ui/Widget.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/gizmos/BossSkillGizmoUtil.h"
#include "units/core/skills/IBossSkillComponent.h"
#include "units/core/skills/IBossSkillDefinition.h"
#include "items/bosses/BossInformation.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/equipment/InventoryItem.h"
#include "social/notifications/NotificationManager.h"
#include "ui/WarningHandler.h"

namespace {

using TestSupport::Tap;
using Corvane::Game::GameScenes;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using Corvane::UI::PopupHandler;
using Corvane::Util::Alias;

class LairHomeInTheGameTest : public TestSupport::ShippedScenesOn<TestSupport::ScriptedGameFixture> {
protected:
    void SetUp() override {
        ShippedScenesOn::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(TestSupport::LoadShippedContent(holder));
        // As the boot caches every registered asset.
        Alias::Cache<Corvane::ShopEvent::ShopEventConfigAsset>();
        Alias::Cache<Corvane::Configuration::MiscConfiguration>();
        // A player who has played the lair's tutorials: the community notice waits for the guild's.
        TestSupport::PlayTheLairsTutorials();
        // The bundles' manifest and lookup table, as the boot reads them, for the popups' bundles.
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
        Step(4);
    }
    void EnterLair() {
        ASSERT_TRUE(GameScenes::Build("lair"));
        Step(30);
        ASSERT_NE(CVUIState::CurrentState(), nullptr);
        ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairHub);
    }
    Corvane::UI::GenericConfirmationPopup* Top() const { return PopupHandler::Instance()->CurrentPopup(); }
    std::size_t SentTo(const std::string& url) const {
        for (std::size_t i = 0; i < transport->SentCount(); ++i) {
            if (transport->SentAt(i).Data().Url == url) return i;
        }
        return transport->SentCount();
    }

};

TEST_F(LairHomeInTheGameTest, TheLairsOneFrameLoopFiresATimer) {
    EnterLair();
    EXPECT_EQ(Platform::Object::FindObjectsOfType<Corvane::Gameplay::GameLoop::GameLoopManager>().size(), 1u)
        << "the lair's content holds its frame loop";
    bool fired = false;
    Corvane::Gameplay::Tasks::WaitForSecondsManager::WaitForSeconds(0.5f, [&fired] { fired = true; });
    Step(20);  // a third of a second
    EXPECT_FALSE(fired);
    Step(20);
    EXPECT_TRUE(fired);
}

// The item rules speak to the player through what the game installs: a piece the boss may not wear
// is refused on the lair's warning line, and a level that brings a skill point raises the skill badge
// of the boot's notifications.
TEST_F(LairHomeInTheGameTest, ARefusedPieceWarnsOnTheLairsLineAndALevelWithASkillPointRaisesTheSkillBadge) {
    // The shipped texts and only the scenes' own warning line, not the map fixture's.
    TestSupport::LoadShippedTexts();
    Platform::Object::Destroy(warnings->GetGameObject());
    warnings = nullptr;
    EnterLair();
    ASSERT_NE(GameScenes::PlaceRoot("boot/Notifications"), nullptr);
    Step(2);
    auto* notifications = Corvane::Notifications::NotificationManager::Instance();
    auto* line = Corvane::UI::WarningHandler::Instance();
    ASSERT_NE(notifications, nullptr);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetGameObject()->Name(), "WarningLine") << "the lair's shipped line";
    Corvane::Units::Items::BossInformation* current = handler->Player->CurrentBoss();
    ASSERT_NE(current, nullptr);

    Corvane::Units::Items::EquipmentConfig tooHigh;
    tooHigh.Id = 100;
    tooHigh.Rank = current->Rank + 1;
    Corvane::Units::Items::InventoryItem piece;
    piece.Equipment = &tooHigh;
    piece.Object = &tooHigh;
    EXPECT_FALSE(current->CanEquipStoredItem(piece));
    EXPECT_EQ(line->CurrentText(), "Boss rank is lower then requerid");
    Corvane::Units::Items::InventoryItem notEquipment;
    EXPECT_FALSE(current->CanEquipStoredItem(notEquipment));
    EXPECT_EQ(line->CurrentText(), "This item can't be equipped");

    notifications->RemoveSkillPointNotification();
    ASSERT_FALSE(notifications->HasSkillPointNotification());
    current->SetExperienceLevel(current->ExperienceLevel() + 1);
    ASSERT_GT(current->SkillPoints(), 0);
    EXPECT_TRUE(notifications->HasSkillPointNotification());
}

TEST_F(LairHomeInTheGameTest, APanAndAPinchOnTheWorldMapMoveAndZoomIt) {
    ASSERT_TRUE(TestSupport::ConfigureShippedPlaythroughs(*holder));
    EnterLair();
    Tap("WorldMapButton");
    Step(30);
    const auto* screen = Corvane::GUI::WorldMap::MapPanel::Instance();
    ASSERT_NE(screen, nullptr);
    auto* map = screen->CurrentMapController.Get();
    ASSERT_NE(map, nullptr) << "the world map opened its map";
    ASSERT_TRUE(map->GetGameObject()->ActiveInHierarchy());
    ASSERT_TRUE(map->IsActive);
    // The map's pan limits: a pan towards their middle moves it.
    const auto& bounds = map->CurrentBounds();
    const Platform::Vector3 from = map->TargetPosition();
    const float towardsMiddleX = (bounds.TopLeftPosition.x + bounds.BottomRightPosition.x) / 2.0f > from.x ? 1.0f : -1.0f;
    // The touch library's gesture on the map object, as a finger drags over it.
    auto* gesture = map->GetGameObject()->GetComponent<Platform::ScreenTransformGesture>();
    ASSERT_NE(gesture, nullptr) << "the shipped map carries its transform gesture";
    gesture->Change(Platform::Vector3(towardsMiddleX, 0.0f, 0.0f));
    EXPECT_NE(map->TargetPosition().x, from.x) << "a pan moves the map";
    const Platform::Vector3 zoom = map->TargetZoom();
    const float pinch = zoom.x < map->BakedMaximumBounds().Scale.x ? 1.1f : 0.9f;
    gesture->Change(Platform::Vector3(), pinch);
    EXPECT_NE(map->TargetZoom().x, zoom.x) << "a pinch zooms the map";
}

TEST_F(LairHomeInTheGameTest, TheFreeTicketsShowFromTheirShippedPopupBeforeTheRankUpAndOnlyOnce) {
    handler->Player->DisplayFreeTicket = true;
    boss->DisplayRankUp = true;
    EnterLair();
    auto* tickets = dynamic_cast<Corvane::Shop::CrawlingDragonRewardsPopup*>(Top());
    ASSERT_NE(tickets, nullptr) << "the free tickets opened from their bundle";
    ASSERT_NE(tickets->TicketQuantityLabel.Get(), nullptr);
    EXPECT_EQ(tickets->TicketQuantityLabel->Text(), "3") << "the shipped shop event's daily tickets";
    Tap("OkButton");
    Step(30);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_FALSE(handler->Player->DisplayFreeTicket);
    EXPECT_TRUE(boss->DisplayRankUp) << "one notice per opening";
}

// A boss back from a ranked season with its notice set meets its season's rewards as the hub opens:
// the shipped popup shows the rubies of its place (second: 300 in the shipped ranked configuration)
// and its flag; OK closes it, and the server is told the notice was seen, which clears it.
TEST_F(LairHomeInTheGameTest, ABossBackFromARankedSeasonMeetsItsPlacesRewardsOnceAsTheHubOpens) {
    Alias::Cache<Corvane::Configuration::RankedConfigurationAsset>();
    boss->DisplayRankingNotification = true;
    boss->LastRanking = {{100001, 2}};
    EnterLair();
    auto* ranked = dynamic_cast<Corvane::App::RankedRewardsPopup*>(Top());
    ASSERT_NE(ranked, nullptr) << "the ranked rewards opened from their bundle";
    ASSERT_NE(ranked->HardCurrencyReward.Get(), nullptr);
    ASSERT_NE(ranked->HardCurrencyReward->QuantityLabel.Get(), nullptr);
    EXPECT_EQ(ranked->HardCurrencyReward->QuantityLabel->Text(), "300");
    ASSERT_NE(ranked->FlagCurrencyReward.Get(), nullptr);
    EXPECT_TRUE(ranked->FlagCurrencyReward->GetGameObject()->ActiveSelf()) << "a place on the podium shows its flag";
    const std::size_t cleared = SentTo("http://game.test/api/player/clear_ranking_notification");
    ASSERT_LT(cleared, transport->SentCount()) << "the notice is reported seen";
    transport->Answer(cleared, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Tap("RankedRewardsOk");
    Step(30);
    EXPECT_EQ(Top(), nullptr) << "OK closes the popup";
    EXPECT_FALSE(boss->DisplayRankingNotification);
}

// A purchase in the world map's mystery shop shows what it brought in the shipped single reward popup:
// the first trinket (3 vouchers in the shipped shop event) is bought for the player's vouchers, the
// server's reward lays out in the popup under the shop's texts, the vouchers leave and the gold
// arrives, and Collect closes the popup over the shop.
TEST_F(LairHomeInTheGameTest, AMysteryShopPurchaseShowsItsRewardInTheSingleRewardPopupUntilCollected) {
    ASSERT_TRUE(TestSupport::ConfigureShippedPlaythroughs(*holder));
    // As the boot caches it: the inventory's size, which must hold the trinket.
    Alias::Cache<Corvane::Configuration::UnitConfigurationAsset>();
    handler->Player->SetVouchers(10);
    EnterLair();
    Tap("WorldMapButton");
    Step(30);
    Tap("ShopNodeMarker");
    Step(30);
    auto* shop = Corvane::Shop::CrawlingDragonShopPopup::Instance();
    ASSERT_NE(shop, nullptr) << "the mystery shop opened";
    ASSERT_NE(shop->ShopGrid.Get(), nullptr);
    ASSERT_GT(shop->ShopGrid->GetTransform()->ChildCount(), 0u);
    Platform::GameObject* first = shop->ShopGrid->GetTransform()->GetChild(0)->GetGameObject();
    Platform::GameObject* buy = nullptr;
    for (Platform::Transform* t : first->GetComponentsInChildren<Platform::Transform>(true)) {
        if (t->GetGameObject()->Name() == "EntryBuyButton") buy = t->GetGameObject();
    }
    ASSERT_NE(buy, nullptr);
    const int gold = handler->Player->SoftCurrency();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(buy).Reached);
    Step(5);
    const std::size_t sent = SentTo("http://game.test/api/player/buy_shop_event");
    ASSERT_LT(sent, transport->SentCount()) << "the purchase goes to the server";
    POCO::RewardInfo reward;
    reward.SoftCurrency = 40;
    transport->Answer(sent, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(reward)));
    Corvane::GUI::Panels::SingleRewardPopup* popup = nullptr;
    for (int i = 0; i < 120 && popup == nullptr; ++i) {
        Step(1);
        popup = dynamic_cast<Corvane::GUI::Panels::SingleRewardPopup*>(Top());
    }
    ASSERT_NE(popup, nullptr) << "the single reward popup opened from its bundle";
    Step(10);
    ASSERT_NE(popup->TitleLocalizeLabel.Get(), nullptr);
    EXPECT_EQ(popup->TitleLocalizeLabel->DesiredKey, "OpenRaidRewardPopupTitle");
    ASSERT_NE(popup->CollectButtonLocalizeLabel.Get(), nullptr);
    EXPECT_EQ(popup->CollectButtonLocalizeLabel->DesiredKey, "GenericCollect");
    EXPECT_EQ(popup->IconCreator.RewardObjects.size(), 1u) << "the gold's one widget";
    EXPECT_EQ(handler->Player->Vouchers(), 7);
    EXPECT_EQ(handler->Player->SoftCurrency(), gold + 40);
    Tap("SingleRewardCollect");
    Step(30);
    EXPECT_EQ(Top(), shop) << "Collect closes the popup over the shop";
}

TEST_F(LairHomeInTheGameTest, ABossAtItsRankCapIsOfferedTheRankUpOfItsOwnSlotOnArrival) {
    auto second = std::make_shared<Corvane::Players::Player::Boss>();
    second->Id = 9;
    second->UnitType = boss->UnitType;
    handler->Player->Bosses.push_back(second);
    second->DisplayRankUp = true;
    handler->Player->SetCurrentBoss(second);
    EnterLair();
    auto* rankUp = dynamic_cast<Corvane::Lair::DedidezuvuzPopup*>(Top());
    ASSERT_NE(rankUp, nullptr) << "the rank-up popup opened from its bundle";
    EXPECT_EQ(rankUp->SelectedBossModelIndex, 1);
}

// The rank-up notice is the flag a level's rise to the cap sets: a boss read from its record at the
// cap (its level worked out without the rise) brings none to the hub, and is ranked up from boss
// selection instead; a boss whose won experience takes it to the cap is offered it as the hub opens.
TEST_F(LairHomeInTheGameTest, TheHubOffersTheRankUpToABossThatRoseToItsCapAndNotToOneLoadedAtIt) {
    // As the boot caches it: the caps of the ranks.
    Alias::Cache<Corvane::Configuration::PlayerAndBossConfigurationAsset>();
    auto loaded = std::make_shared<Corvane::Players::Player::Boss>();
    loaded->Id = 8;
    loaded->UnitType = boss->UnitType;
    const int cap = loaded->LevelCapOfRank();
    ASSERT_GT(cap, 0) << "the shipped configuration caps rank 0";
    loaded->InitializeExperiences(cap);
    ASSERT_EQ(loaded->ExperienceLevel(), Corvane::Units::Items::ValuesUtil::GetExperienceLevel(cap)) << "loaded at the cap";
    handler->Player->Bosses.push_back(loaded);
    handler->Player->SetCurrentBoss(loaded);
    EnterLair();
    EXPECT_EQ(dynamic_cast<Corvane::Lair::DedidezuvuzPopup*>(Top()), nullptr) << "no rank-up on the hub for a boss loaded at its cap";
    EXPECT_FALSE(loaded->DisplayRankUp);
    if (Top() != nullptr) {
        PopupHandler::Instance()->ClosePopup();
        Step(30);
    }

    auto rising = std::make_shared<Corvane::Players::Player::Boss>();
    rising->Id = 9;
    rising->UnitType = boss->UnitType;
    handler->Player->Bosses.push_back(rising);
    handler->Player->SetCurrentBoss(rising);
    // A won level's experience, as the end of a level gives it.
    handler->Player->GiveCurrencies(0, 0, 0, 0, cap, "", false, false);
    ASSERT_TRUE(rising->DisplayRankUp) << "the rise to the cap sets the notice";
    Tap("WorldMapButton");
    Step(30);
    Tap("HubButton");
    Step(30);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairHub);
    auto* rankUp = dynamic_cast<Corvane::Lair::DedidezuvuzPopup*>(Top());
    ASSERT_NE(rankUp, nullptr) << "the hub opened the rank-up popup from its bundle";
    EXPECT_EQ(rankUp->SelectedBossModelIndex, static_cast<int>(handler->Player->Bosses.size()) - 1);
}

// The community notice slides in from beyond the hub's right edge to its place as the hub shows it, and
// back out once the chat is opened; both slides are stepped in the frame's late pass.
TEST_F(LairHomeInTheGameTest, TheCommunityNoticeSlidesInAndOutOnTheLateLoop) {
    EnterLair();
    Platform::GameObject* notice = Platform::GameObject::Find("DiscordNotice");
    ASSERT_NE(notice, nullptr);
    ASSERT_TRUE(notice->ActiveSelf());
    const Platform::Transform& place = notice->GetTransform();
    const auto slides = [&place] {
        std::vector<Platform::Tweening::TweenRecord> found;
        for (const auto& started : Platform::Tweening::Tweens::Started()) {
            if (started.Target == static_cast<const void*>(&place) && started.Kind == "LocalMove") found.push_back(started);
        }
        return found;
    };
    Step(30);
    auto in = slides();
    ASSERT_EQ(in.size(), 1u) << "the notice slid in once";
    EXPECT_EQ(in[0].Update, Platform::Tweening::UpdateType::Late);
    EXPECT_FLOAT_EQ(in[0].Duration, 0.3f);
    EXPECT_FLOAT_EQ(place.LocalPosition().x, 760.0f) << "it rests at its place";

    Tap("DiscordButton");
    Step(30);
    ASSERT_NE(Top(), nullptr);
    Top()->Confirm();
    Step(30);
    auto both = slides();
    ASSERT_EQ(both.size(), 2u) << "the opened chat slid it out";
    EXPECT_EQ(both[1].Update, Platform::Tweening::UpdateType::Late);
    EXPECT_FLOAT_EQ(place.LocalPosition().x, 1400.0f) << "back beyond the right edge";
}

TEST_F(LairHomeInTheGameTest, TheCommunityNoticeOpensTheConfiguredChatOnceAndFeedbackReachesTheServer) {
    EnterLair();
    ASSERT_EQ(Top(), nullptr) << "no notice waits: " << (Top() != nullptr ? Top()->GetGameObject()->Name() : std::string());
    Platform::GameObject* notice = Platform::GameObject::Find("DiscordNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->ActiveSelf()) << "the game answers every tutorial played";
    Tap("DiscordButton");
    Step(30);
    ASSERT_NE(Top(), nullptr);
    Top()->Confirm();
    Step(30);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("openedDiscord", 0), 1);
    const auto misc = Alias::Get<Corvane::Configuration::MiscConfiguration>();
    ASSERT_NE(misc, nullptr);
    ASSERT_FALSE(misc->CommunityChatInvitationUrl.empty());
    EXPECT_EQ(Platform::Application::OpenedURLs(), std::vector<std::string>{misc->CommunityChatInvitationUrl});

    Tap("FeedbackButton");
    Step(30);
    auto* input = dynamic_cast<Corvane::UI::MultilineInputPopup*>(Top());
    ASSERT_NE(input, nullptr) << "the feedback popup opened from its bundle";
    input->MessageInput->SetValue("  More dragons  ");
    Tap("Confirm");
    Step(5);
    EXPECT_EQ(Top(), nullptr) << "nothing shows before the answer";
    const std::size_t sent = SentTo("http://game.test/api/player/feedback");
    ASSERT_LT(sent, transport->SentCount());
    const auto& body = transport->SentAt(sent).Data().Body;
    const std::string bytes(body.begin(), body.end());
    EXPECT_NE(bytes.find("More dragons"), std::string::npos);
    EXPECT_EQ(bytes.find("  More dragons"), std::string::npos) << "sent trimmed";
    transport->Answer(sent, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Step(30);
    ASSERT_NE(Top(), nullptr) << "the thanks, once the server has the message";
    EXPECT_EQ(dynamic_cast<Corvane::UI::MultilineInputPopup*>(Top()), nullptr);
    ASSERT_NE(Top()->OkButtonBehaviour.Get(), nullptr);
    EXPECT_TRUE(Top()->OkButtonBehaviour->GetGameObject()->ActiveInHierarchy()) << "a one-button popup";
    Top()->Confirm();
    Step(30);
    EXPECT_EQ(Top(), nullptr);

    // The next showing of the home has no notice.
    CVUIState::CurrentState()->ParentState()->OpenSubstate(CVUIPanelType::LairBoss);
    Step(30);
    Tap("HubButton");
    Step(30);
    EXPECT_FALSE(notice->ActiveSelf());
}

// The home's shop, guild and gold event balloons, laid out on the shipped hub: each one its event shows
// fades out as the home closes for another lair screen.
TEST_F(LairHomeInTheGameTest, TheHomesThreeEventBalloonsFadeOutAsItCloses) {
    EnterLair();
    auto* home = Corvane::Lair::BossHomePanel::Instance();
    ASSERT_NE(home, nullptr);
    std::vector<Corvane::UI::EventBaloonBase*> balloons;
    for (const auto* linked : {&home->ShopEventBaloon, &home->GuildEventBaloon, &home->SoftEventBaloon}) {
        ASSERT_NE(linked->Get(), nullptr) << "each balloon is laid out on the hub";
        balloons.push_back(linked->Get());
    }
    EXPECT_EQ(std::set<Corvane::UI::EventBaloonBase*>(balloons.begin(), balloons.end()).size(), 3u);
    // As a running event shows its balloon (by the event's id).
    int eventId = 1;
    for (auto* balloon : balloons) balloon->Corvane::UI::EventBaloonBase::Setup(eventId++);
    CVUIState::CurrentState()->ParentState()->OpenSubstate(CVUIPanelType::LairBoss);
    Step(30);
    for (auto* balloon : balloons) EXPECT_FALSE(balloon->IsShown()) << balloon->GetGameObject()->Name();
}

// The top bar as the lair lays it out: held, the lucky-charm count shows the countdown to the next
// refill and hides it when let go; a boss short of charms is offered the shipped refill popup, with
// its price, and a cancel buys nothing.
TEST_F(LairHomeInTheGameTest, TheLuckyCharmCountShowsItsCountdownWhileHeldAndTheRefillButtonOffersTheShippedRefill) {
    boss->SetLuckyCharm(0);
    EnterLair();
    ASSERT_EQ(Top(), nullptr);
    auto* bar = Platform::GameObject::Find("InformationBar")->GetComponent<Corvane::Lair::InformationBarHandler>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Press(Platform::GameObject::Find("LuckyCharmCounter")).Reached);
    Step();
    EXPECT_TRUE(bar->ShowingLuckyCharmTooltip());
    EXPECT_FALSE(bar->LuckyCharmTooltipText.empty());
    Platform::UI::TouchDriver::Release();
    Step();
    EXPECT_FALSE(bar->ShowingLuckyCharmTooltip());

    const int rubies = handler->Player->HardCurrency();
    Tap("LuckyCharmRefillButton");
    Step(30);
    auto* offer = dynamic_cast<Corvane::GUI::Panels::LuckyCharmRefillPopup*>(Top());
    ASSERT_NE(offer, nullptr) << "the refill opened from its bundle";
    ASSERT_NE(offer->RubyRefillPriceLabel.Get(), nullptr);
    EXPECT_FALSE(offer->RubyRefillPriceLabel->Text().empty());
    ASSERT_NE(offer->RubyRefillButton.Get(), nullptr);
    Tap("RefillCancel");
    Step(30);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(boss->LuckyCharm(), 0);
    EXPECT_EQ(handler->Player->HardCurrency(), rubies);
}

// The event popup as the handler opens it from its shipped bundle: the picture it is given, the shipped
// title, and its OK answering the opener once. Nothing in the game opens it (its picture service names
// none), so this is the popup's layout, not a notice of the home screen.
TEST_F(LairHomeInTheGameTest, TheHandlerOpensTheShippedEventPopupWithThePictureItIsGiven) {
    TestSupport::LoadShippedTexts();
    EnterLair();
    ASSERT_EQ(Top(), nullptr);
    std::vector<bool> answers;
    // The opener closes what it opened, as the home screen's notices do.
    PopupHandler::Instance()->OpenEventPopup(
        [&answers](bool confirmed, Corvane::UI::GenericConfirmationPopup* popup) {
            answers.push_back(confirmed);
            PopupHandler::Instance()->ClosePopup(popup);
        },
        "FrostFestival", "");
    Step(30);
    auto* popup = dynamic_cast<Corvane::UI::EventPopup*>(Top());
    ASSERT_NE(popup, nullptr) << "the event popup opened from its bundle";
    ASSERT_NE(popup->PopupTexture.Get(), nullptr);
    EXPECT_EQ(popup->PopupTexture->TextureName, "FrostFestival");
    ASSERT_NE(popup->PopupTitle.Get(), nullptr);
    EXPECT_EQ(popup->PopupTitle->PlainText(), "A new event has begun!");
    Tap("OkButton");
    Step(30);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

// The top bar's own labels as the lair lays them out: the player's name (a player's text) and level,
// the gold and rubies, which count to a new amount, the boss's name and its lucky charms; and the boss
// area's lucky-charm chooser, whose edit opens the shipped amount popup and keeps its confirmed choice.
TEST_F(LairHomeInTheGameTest, TheTopBarShowsThePlayerTheBossAndTheCurrenciesAndItsChooserEditsThroughTheShippedPopup) {
    auto& player = *handler->Player;
    player.Name = "[Keeper";
    player.SetSoftCurrency(1000);
    player.SetHardCurrency(54);
    boss->Name = "Grim";
    boss->UnitType.Race = Corvane::Units::UnitRace::Skeleton;
    boss->UnitType.Class = Corvane::Units::UnitClassNew::Warrior;
    boss->SetLuckyCharm(3);
    EnterLair();
    ASSERT_EQ(Top(), nullptr);
    const auto text = [](const char* name) {
        Platform::GameObject* go = Platform::GameObject::Find(name);
        auto* label = go != nullptr ? go->GetComponent<Platform::UI::Label>() : nullptr;
        return label != nullptr ? label->PlainText() : std::string("<no label ") + name + ">";
    };
    EXPECT_EQ(text("TopBarPlayerName"), "[Keeper");
    const std::string level = std::to_string(player.ExperienceLevel());
    const std::string levelText = text("TopBarPlayerLevel");
    EXPECT_TRUE(levelText.ends_with(level)) << levelText << ": the level's text, then the level";
    EXPECT_EQ(text("TopBarGold"), "1000");
    EXPECT_EQ(text("TopBarRubies"), "54");
    EXPECT_EQ(text("TopBarBossName"), "Grim");
    EXPECT_EQ(text("LuckyCharmCounter").rfind("3/", 0), 0u) << text("LuckyCharmCounter");

    player.SetHardCurrency(24);
    Step(40);
    EXPECT_EQ(text("TopBarRubies"), "24") << "counted down to the new amount";

    // The chooser follows the level chosen to play; with none, a rate of 0 leaves nothing to step.
    auto* chooser = Platform::GameObject::Find("LuckyCharmChooser")->GetComponent<Corvane::Lair::LuckyCharmAmmountDisplay>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(text("LuckyCharmChooserAmount"), std::to_string(chooser->Widget.CurrentSelectedLuckyCharm));
    Tap("LuckyCharmChooserEdit");
    Step(30);
    auto* amount = dynamic_cast<Corvane::GUI::Panels::LuckyCharmAmmountPopup*>(Top());
    ASSERT_NE(amount, nullptr) << "the amount popup opened from its bundle";
    EXPECT_EQ(amount->StartCurrentAmmount, chooser->Widget.CurrentSelectedLuckyCharm);
    amount->LuckyCharmWidget.CurrentSelectedLuckyCharm = 0;
    amount->Confirm();
    Step(30);
    EXPECT_EQ(Top(), nullptr);
    EXPECT_EQ(chooser->Widget.CurrentSelectedLuckyCharm, 0);
    EXPECT_EQ(text("LuckyCharmChooserAmount"), "0");
    EXPECT_EQ(boss->LuckyCharm(), 3) << "choosing spends nothing";
}

// The boss home of the shipped lair counts down a running boost as a player sees it, in the lair's
// own texts.
// The home screen's top corners on a device of a plain screen stay as authored; on a notched screen
// (as the device reports it to the player handler) they move in as the screen opens: the top-left
// anchor's right edge by 427 pixels and the top-right anchor's left edge by as much the other way.
class NotchedLairHomeInTheGameTest : public LairHomeInTheGameTest {
protected:
    bool NotchedScreen() const override { return true; }
};

struct TopCorners {
    int TopLeftRight = 0;
    int TopRightLeft = 0;
};

TopCorners TheHomesTopCorners() {
    TopCorners found{-1, -1};
    auto* left = Platform::GameObject::Find("Top-Left-Anchor");
    auto* right = Platform::GameObject::Find("Top-Right-Anchor");
    if (left == nullptr || right == nullptr) return found;
    auto* leftWidget = left->GetComponent<Platform::UI::Widget>();
    auto* rightWidget = right->GetComponent<Platform::UI::Widget>();
    if (leftWidget == nullptr || rightWidget == nullptr) return found;
    return {leftWidget->RightAnchor.Absolute, rightWidget->LeftAnchor.Absolute};
}

TEST_F(LairHomeInTheGameTest, OnAPlainScreenTheHomesTopCornersStayAsAuthored) {
    EnterLair();
    const TopCorners corners = TheHomesTopCorners();
    EXPECT_EQ(corners.TopLeftRight, 0);
    EXPECT_EQ(corners.TopRightLeft, 0);
}

TEST_F(NotchedLairHomeInTheGameTest, OnANotchedScreenTheHomesTopCornersMoveInAsItOpens) {
    EnterLair();
    const TopCorners corners = TheHomesTopCorners();
    EXPECT_EQ(corners.TopLeftRight, 427);
    EXPECT_EQ(corners.TopRightLeft, -427);
}

class LairBoostCountdownInTheGameTest : public LairHomeInTheGameTest {};

// A boss whose experience boost ends in 65 s: the home shows its potion with its end time, "1m 5s",
// and each second after, counted in frames of real time, one second less; once under a minute it
// shows the seconds alone. The boost that is not running shows no icon.
TEST_F(LairBoostCountdownInTheGameTest, TheHomesBoostIconCountsItsEndDownEachSecondInTheShippedTexts) {
    TestSupport::LoadShippedTexts();
    // The server's clock as the player's load answers it, so that the boosts' dates are of this day.
    auto* clock = Platform::Object::FindObjectOfType<Corvane::App::GameManager>();
    if (clock == nullptr) clock = Platform::GameObject::Create("GameManager")->AddComponent<Corvane::App::GameManager>();
    Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
    clock->RawServerTime = Platform::DateTime(2026, 6, 1, 12, 0, 0);
    clock->TimeSinceStartupAtRawServerTime = Platform::Time::realtimeSinceStartup();
    boss->LastXpBoostDate = Corvane::Utils::TimeUtil::ServerNow().AddSeconds(65.0);
    boss->LastLootBoostDate = Platform::DateTime{};  // as a boss that never bought one
    ASSERT_TRUE(GameScenes::Build("lair"));
    // The icon the home makes for the running boost, from its first frame.
    InGameBoostIcon* icon = nullptr;
    std::vector<std::string> texts;
    std::vector<int> changedAt;
    for (int frame = 0; frame < 10 * 60 && (texts.empty() || texts.back() != "58s"); ++frame) {
        Step(1);
        if (icon == nullptr) {
            for (auto* made : Platform::Object::FindObjectsOfType<InGameBoostIcon>()) {
                if (made->GetGameObject()->ActiveInHierarchy()) icon = made;
            }
        }
        if (icon == nullptr || icon->EndTimeLabel.Get() == nullptr || icon->EndTimeLabel->Label.Get() == nullptr) continue;
        const std::string text = icon->EndTimeLabel->Label->Text();
        if (!text.empty() && (texts.empty() || texts.back() != text)) {
            texts.push_back(text);
            changedAt.push_back(frame);
        }
    }
    ASSERT_NE(icon, nullptr) << "the home shows the running boost";
    EXPECT_EQ(Platform::Object::FindObjectsOfType<InGameBoostIcon>().size(), 1u) << "and only that one";
    EXPECT_EQ(icon->BoostType, POCO::Boss::BoostType::XP);
    ASSERT_NE(icon->IconTexture.Get(), nullptr);
    EXPECT_EQ(icon->IconTexture->SpriteName, "XP-Potion");
    ASSERT_NE(icon->EndTimeWidget.Get(), nullptr);
    EXPECT_EQ(icon->EndTimeWidget->Alpha(), 1.0f) << "its end time shows";
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(texts[0], "1m 5s");
    EXPECT_EQ(texts[1], "1m 4s");
    EXPECT_EQ(texts[2], "1m 3s");
    const auto minute = std::find(texts.begin(), texts.end(), "1m 0s");
    ASSERT_NE(minute, texts.end()) << "a minute before the end it still shows its seconds";
    ASSERT_NE(minute + 1, texts.end());
    EXPECT_EQ(*(minute + 1), "59s") << "under a minute, the seconds alone";
    EXPECT_EQ(texts.back(), "58s");
    EXPECT_EQ(texts.size(), 8u) << "one text a second from 65 down to 58";
    // From the first change on (the first text may have been written before the first look).
    for (std::size_t i = 2; i < changedAt.size(); ++i) EXPECT_EQ(changedAt[i] - changedAt[i - 1], 60) << "a second after " << texts[i - 1];
}

// The class skill trees as the lair ships them: every active skill of a class's tree past its first
// rows is learnt by a finger on the lair's own screen (the boss's tab, the tree's tab, the node's icon,
// the action button) and lands on the equip bar the level's skill bar is built from.
class ClassSkillTreesInTheGameTest : public LairHomeInTheGameTest {
protected:
    static const Corvane::Units::ActiveSkillInfo* ActiveAt(const Corvane::Units::SkillCollectionAsset& catalogue, Corvane::Units::BossClass bossClass, int position) {
        return dynamic_cast<const Corvane::Units::ActiveSkillInfo*>(catalogue.AnySkillByPosition(bossClass, position));
    }
    // The boss as the server stores it for a player who reached the skill's row: level 20, the first
    // two passives (its toughness and its fury) at their top level and the first skill of each active
    // row above the skill's.
    void StoreABossBelowTheRow(const Corvane::Units::SkillCollectionAsset& catalogue, Corvane::Units::UnitClassNew unitClass, Corvane::Units::BossClass bossClass,
                               int position) {
        boss->UnitType.Controller = Corvane::Units::UnitController::Player;
        boss->UnitType.Race = Corvane::Units::UnitRace::Skeleton;
        boss->UnitType.Class = unitClass;
        boss->SetExperienceLevel(20);
        std::vector<int> passives, levels;
        for (const auto& passive : catalogue.PassiveSkillInfos) {
            if (passive.Class != bossClass || (passive.Position != 3 && passive.Position != 4)) continue;
            passives.push_back(passive.Id);
            levels.push_back(passive.MaxLevel);
        }
        boss->SetUnlockedPassiveSkills(&passives, &levels);
        std::vector<int> actives;
        for (int rowStart : {1, 5, 8, 11, 14}) {
            if (rowStart + 2 >= position && rowStart <= position) break;
            if (const auto* first = ActiveAt(catalogue, bossClass, rowStart)) actives.push_back(first->Id);
        }
        boss->SetUnlockedActiveSkills(&actives, false);
        boss->SetEquippedActiveSkills();
    }
    // The first request sent from `from` on whose address ends so.
    std::size_t SentTo(const std::string& ending, std::size_t from) const {
        for (std::size_t i = from; i < transport->SentCount(); ++i) {
            const std::string& url = transport->SentAt(i).Data().Url;
            if (url.size() >= ending.size() && url.compare(url.size() - ending.size(), ending.size(), ending) == 0) return i;
        }
        return transport->SentCount();
    }
    // The tree opened by touch from the hub (it is laid out again for the current boss each time it
    // opens), and the node's icon at that position tapped; none when the tree did not open.
    Corvane::Lair::ClassSkillsPanel* OpenTheTreeAt(int position) {
        for (const char* entry : {"HubButton", "BossButton", "ClassSkillsButton"}) {
            Tap(entry);
            Step(20);
        }
        auto* tree = Corvane::Lair::ClassSkillsPanel::Instance();
        if (tree == nullptr) return nullptr;
        Tap(("SkillIcon" + std::to_string(position)).c_str());
        return tree;
    }
    // The tree's action button pressed on the selected active, and the server's answer to its unlock.
    void UnlockTheSelectedActive() {
        const std::size_t sentBefore = transport->SentCount();
        Tap("SkillUnlockButton");
        Step(3);
        const std::size_t sent = SentTo("unlock_active_skill", sentBefore);
        ASSERT_LT(sent, transport->SentCount()) << "the unlock goes to the server";
        transport->Answer(sent, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
        Step(10);
    }
    // The action button's sprite and label rest in the colour of its row, and a press sounds its row's sound.
    static void ExpectTheActionButtonRestsIn(const Platform::Color& colour, const char* sound) {
        Platform::GameObject* button = Platform::GameObject::Find("SkillUnlockButton");
        ASSERT_NE(button, nullptr);
        const auto* sprite = button->GetComponent<Platform::UI::Sprite>();
        const auto* label = button->GetComponentInChildren<Platform::UI::Label>();
        ASSERT_NE(sprite, nullptr);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(sprite->GetColor() == colour) << "the sprite rests in its row's colour";
        EXPECT_TRUE(label->GetColor() == colour) << "the label rests in its row's colour";
        EXPECT_EQ(button->GetComponent<Corvane::UI::UIButtonEnhanced>()->ClickSoundGroup, sound);
    }
    bool Equipped(const Corvane::Units::ActiveSkillInfo& skill) const {
        return std::find(boss->EquippedActiveSkills.begin(), boss->EquippedActiveSkills.end(), &skill) != boss->EquippedActiveSkills.end();
    }
};

TEST_F(ClassSkillTreesInTheGameTest, EachClassLearnsEveryActiveOfItsTreeByTouchAndEquipsIt) {
    // As the boot caches the essential assets the tree reads: the catalogue and the equip bar's size.
    Corvane::Util::Alias::Cache<Corvane::Units::SkillCollectionAsset>();
    Corvane::Util::Alias::Cache<Corvane::Configuration::UnitConfigurationAsset>();
    const auto catalogue = Corvane::Util::Alias::Get<Corvane::Units::SkillCollectionAsset>();
    ASSERT_NE(catalogue, nullptr);
    const struct {
        Corvane::Units::UnitClassNew Class;
        Corvane::Units::BossClass SkillClass;
        int Skills;  // the tree's actives past its first rows, as content/README.md lays them
    } classes[] = {
        {Corvane::Units::UnitClassNew::Warrior, Corvane::Units::BossClass::Warrior, 9},
        {Corvane::Units::UnitClassNew::Mage, Corvane::Units::BossClass::Mage, 9},
        {Corvane::Units::UnitClassNew::Archer, Corvane::Units::BossClass::Archer, 12},
    };
    EnterLair();
    for (const auto& c : classes) {
        int learnt = 0;
        for (int position = 5; position <= 16; ++position) {
            const Corvane::Units::ActiveSkillInfo* skill = ActiveAt(*catalogue, c.SkillClass, position);
            if (skill == nullptr) continue;
            SCOPED_TRACE(skill->Path);
            StoreABossBelowTheRow(*catalogue, c.Class, c.SkillClass, position);
            const std::size_t unlockedBefore = boss->UnlockedActiveSkills.size();
            ASSERT_GE(boss->SkillPoints(), 1);
            auto* tree = OpenTheTreeAt(position);
            ASSERT_NE(tree, nullptr);
            const std::string icon = "SkillIcon" + std::to_string(position);
            Step(20);
            ASSERT_GE(tree->SelectedNode(), 0);
            EXPECT_EQ(tree->Nodes()[static_cast<std::size_t>(tree->SelectedNode())].SlotId, position);
            EXPECT_EQ(tree->Button.Key, "BossSkillsMenuUnlockButton") << "the row is open to the boss and none of it is learnt";
            ASSERT_NO_FATAL_FAILURE(UnlockTheSelectedActive());
            ASSERT_EQ(boss->UnlockedActiveSkills.size(), unlockedBefore + 1);
            EXPECT_EQ(boss->UnlockedActiveSkills.back()->Id, skill->Id);
            // A bar already full takes the new skill by a drag onto its first slot.
            if (!Equipped(*skill)) {
                ASSERT_TRUE(Platform::UI::TouchDriver::Drag(Platform::GameObject::Find(icon), Platform::GameObject::Find("SkillSlot0")).Reached);
                Step(30);
            }
            EXPECT_TRUE(Equipped(*skill)) << "the learnt skill stands on the equip bar";
            ++learnt;
        }
        EXPECT_EQ(learnt, c.Skills);
    }
}

// The passive row past each class's fury, learnt by a finger on the tree as the actives are: the node's
// icon shows the skill's text built from its parameters for the boss's level of it, the action button
// learns it at level 1, and the text then shows the level learnt and the next.
TEST_F(ClassSkillTreesInTheGameTest, EachClassLearnsThePassivesOfItsPassiveRowByTouchAndItsTextFollows) {
    TestSupport::LoadShippedTexts();
    Corvane::Util::Alias::Cache<Corvane::Units::SkillCollectionAsset>();
    Corvane::Util::Alias::Cache<Corvane::Configuration::UnitConfigurationAsset>();
    const auto catalogue = Corvane::Util::Alias::Get<Corvane::Units::SkillCollectionAsset>();
    ASSERT_NE(catalogue, nullptr);
    using Corvane::Units::BossClass;
    using Corvane::Units::UnitClassNew;
    const struct {
        UnitClassNew Class;
        BossClass SkillClass;
        int Position;
        int Id;  // as content/README.md lays the passive row
    } rows[] = {
        {UnitClassNew::Warrior, BossClass::Warrior, 17, 1152}, {UnitClassNew::Warrior, BossClass::Warrior, 18, 1153},
        {UnitClassNew::Warrior, BossClass::Warrior, 19, 1154}, {UnitClassNew::Mage, BossClass::Mage, 17, 1052},
        {UnitClassNew::Mage, BossClass::Mage, 18, 1053},       {UnitClassNew::Mage, BossClass::Mage, 19, 1054},
        {UnitClassNew::Archer, BossClass::Archer, 17, 2052},   {UnitClassNew::Archer, BossClass::Archer, 18, 2053},
        {UnitClassNew::Archer, BossClass::Archer, 19, 2054},
    };
    EnterLair();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Id);
        // A boss past the rows above the passive row: its toughness and fury learnt, one active of the first row.
        StoreABossBelowTheRow(*catalogue, row.Class, row.SkillClass, 5);
        const std::size_t learntBefore = boss->UnlockedPassiveSkills.size();
        auto* tree = OpenTheTreeAt(row.Position);
        ASSERT_NE(tree, nullptr);
        Step(20);
        ASSERT_GE(tree->SelectedNode(), 0);
        const auto& node = tree->Nodes()[static_cast<std::size_t>(tree->SelectedNode())];
        ASSERT_EQ(node.SkillId(), row.Id) << "the node shows the class's passive at its position";
        EXPECT_EQ(tree->Button.Key, "BossSkillsMenuUnlockButton");
        ExpectTheActionButtonRestsIn(Platform::Color::white, "SkillUnlock");
        // Not learnt: the next level's block, in the next level's colour, and the line that says so.
        const std::string before = tree->SelectedSkillDescription;
        EXPECT_EQ(before.rfind("Next level\n", 0), 0u) << before;
        EXPECT_NE(before.find("[81D5FF]"), std::string::npos) << before;
        EXPECT_EQ(before.find("{"), std::string::npos) << "every place of the text is filled: " << before;
        EXPECT_NE(before.find("Skill not learned yet"), std::string::npos) << before;
        const std::size_t sentBefore = transport->SentCount();
        Tap("SkillUnlockButton");
        Step(3);
        const std::size_t sent = SentTo("unlock_passive_skill", sentBefore);
        ASSERT_LT(sent, transport->SentCount()) << "the learning goes to the server";
        transport->Answer(sent, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
        Step(10);
        ASSERT_EQ(boss->UnlockedPassiveSkills.size(), learntBefore + 1);
        EXPECT_EQ(boss->UnlockedPassiveSkills.back().SkillInfo->Id, row.Id);
        EXPECT_EQ(boss->UnlockedPassiveSkills.back().SkillLevel, 1);
        // Learnt: the current level's block in its own colour first.
        const std::string after = tree->SelectedSkillDescription;
        EXPECT_EQ(after.rfind("Current level\n", 0), 0u) << after;
        EXPECT_NE(after.find("[AFE800]"), std::string::npos) << after;
        if (row.Id == 1154) {
            // Concussion, 4% a level for 1 s: learnt at 4%, next at 8%.
            EXPECT_EQ(after,
                      "Current level\nEach hit has a [AFE800]4.0%[-] chance to stun the foe for [AFE800]1.0 s[-].\n\n"
                      "Next level\nEach hit has a [81D5FF]8.0%[-] chance to stun the foe for [81D5FF]1.0 s[-].\n");
        }
        if (row.Id == 1153) {
            EXPECT_NE(after.find("Skill at its maximum level"), std::string::npos) << "a passive of one level is maxed at once";
            Step(20);
            ExpectTheActionButtonRestsIn(Platform::Color::grey, "Click");
        }
    }
}

// The open tree follows the player's language switch: the selected passive's text is written again in
// the new language, and once the tree is gone a switch no longer reaches it.
TEST_F(ClassSkillTreesInTheGameTest, TheOpenTreeRewritesTheSelectedSkillsTextWhenThePlayerSwitchesTheLanguage) {
    using Corvane::Localization::LocalizationUtil;
    using Corvane::Localization::SystemLanguage;
    TestSupport::LoadShippedTexts();
    Corvane::Util::Alias::Cache<Corvane::Units::SkillCollectionAsset>();
    Corvane::Util::Alias::Cache<Corvane::Configuration::UnitConfigurationAsset>();
    const auto catalogue = Corvane::Util::Alias::Get<Corvane::Units::SkillCollectionAsset>();
    ASSERT_NE(catalogue, nullptr);
    EnterLair();
    StoreABossBelowTheRow(*catalogue, Corvane::Units::UnitClassNew::Warrior, Corvane::Units::BossClass::Warrior, 5);
    auto* tree = OpenTheTreeAt(19);  // the warrior's concussion, not learnt
    ASSERT_NE(tree, nullptr);
    Step(20);
    ASSERT_GE(tree->SelectedNode(), 0);
    const std::string english = tree->SelectedSkillDescription;
    ASSERT_EQ(english.rfind("Next level\n", 0), 0u) << english;

    LocalizationUtil::ChangeLanguage(SystemLanguage::French);
    Step(30);
    ASSERT_EQ(LocalizationUtil::CurrentLanguage, SystemLanguage::French);
    EXPECT_EQ(tree->SelectedSkillDescription.rfind("Niveau suivant\n", 0), 0u) << tree->SelectedSkillDescription;

    LocalizationUtil::ChangeLanguage(SystemLanguage::English);
    Step(30);
    EXPECT_EQ(tree->SelectedSkillDescription, english);

    // Gone with its screen, the tree is never reached by a later switch.
    Platform::Object::DestroyImmediate(tree->GetGameObject());
    LocalizationUtil::OnLanguageChanged.Call();
    EXPECT_EQ(Corvane::Lair::ClassSkillsPanel::Instance(), nullptr);
}

// The shipped Warrior tree's third tier (Fury, 1151, at position 4) asks 5 used points: its first two
// tiers' 2 and 3. A boss whose level gives points aplenty but who has used 2 (its initial skill and
// Toughness, 1150, at position 3) reads Fury as locked, and a finger on the action button reaches
// nothing and sends nothing; Toughness raised by touch until the boss has used 5 opens the tier, and
// the same finger learns Fury.
TEST_F(ClassSkillTreesInTheGameTest, ALockedTiersPassiveTakesNoFingerUntilTheBossHasUsedThePointsItsTierAsks) {
    Corvane::Util::Alias::Cache<Corvane::Units::SkillCollectionAsset>();
    Corvane::Util::Alias::Cache<Corvane::Configuration::UnitConfigurationAsset>();
    EnterLair();
    boss->UnitType.Controller = Corvane::Units::UnitController::Player;
    boss->UnitType.Race = Corvane::Units::UnitRace::Skeleton;
    boss->UnitType.Class = Corvane::Units::UnitClassNew::Warrior;
    boss->SetExperienceLevel(10);
    std::vector<int> passives{1150}, levels{1};
    boss->SetUnlockedPassiveSkills(&passives, &levels);
    std::vector<int> actives;
    boss->SetUnlockedActiveSkills(&actives, false);
    boss->SetEquippedActiveSkills();
    ASSERT_EQ(boss->UsedSkillPoints(), 2);
    ASSERT_GE(boss->SkillPoints(), 4) << "points enough to raise Toughness and learn Fury";

    const auto furyLevel = [&] {
        for (const auto& learnt : boss->UnlockedPassiveSkills) {
            if (learnt.SkillInfo != nullptr && learnt.SkillInfo->Id == 1151) return learnt.SkillLevel;
        }
        return 0;
    };
    // Fury selected: locked while fewer than 5 points are used, its button taking no finger.
    const auto expectFuryLocked = [&](int used) {
        SCOPED_TRACE(used);
        Tap("SkillIcon4");
        Step(20);
        auto* tree = Corvane::Lair::ClassSkillsPanel::Instance();
        ASSERT_NE(tree, nullptr);
        ASSERT_GE(tree->SelectedNode(), 0);
        ASSERT_EQ(tree->Nodes()[static_cast<std::size_t>(tree->SelectedNode())].SkillId(), 1151);
        EXPECT_EQ(boss->UsedSkillPoints(), used);
        EXPECT_EQ(tree->Button.Key, "BossSkillsMenuLockedButton");
        ExpectTheActionButtonRestsIn(Platform::Color::grey, "Click");
        const std::size_t sentBefore = transport->SentCount();
        EXPECT_FALSE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("SkillUnlockButton")).Reached)
            << "the locked row's button takes no finger";
        Step(3);
        EXPECT_EQ(SentTo("unlock_passive_skill", sentBefore), transport->SentCount()) << "nothing goes to the server";
        EXPECT_EQ(furyLevel(), 0);
    };
    ASSERT_NE(OpenTheTreeAt(4), nullptr);
    ASSERT_NO_FATAL_FAILURE(expectFuryLocked(2));
    // Toughness raised by touch, a point a press, the server answering each.
    for (int level = 2; level <= 4; ++level) {
        SCOPED_TRACE(level);
        if (level == 4) {
            ASSERT_NO_FATAL_FAILURE(expectFuryLocked(4));
        }
        Tap("SkillIcon3");
        Step(20);
        const std::size_t sentBefore = transport->SentCount();
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("SkillUnlockButton")).Reached);
        Step(3);
        const std::size_t sent = SentTo("upgrade_passive_skill", sentBefore);
        ASSERT_LT(sent, transport->SentCount()) << "the upgrade goes to the server";
        transport->Answer(sent, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
        Step(10);
        ASSERT_EQ(boss->UsedSkillPoints(), level + 1);
    }
    // 5 used: the tier opens, and the finger learns Fury.
    Tap("SkillIcon4");
    Step(20);
    auto* tree = Corvane::Lair::ClassSkillsPanel::Instance();
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->Button.Key, "BossSkillsMenuUnlockButton");
    ExpectTheActionButtonRestsIn(Platform::Color::white, "SkillUnlock");
    const std::size_t sentBefore = transport->SentCount();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("SkillUnlockButton")).Reached) << "the open row's button takes the finger";
    Step(3);
    const std::size_t sent = SentTo("unlock_passive_skill", sentBefore);
    ASSERT_LT(sent, transport->SentCount()) << "the learning goes to the server";
    transport->Answer(sent, Platform::FakeHttpAnswer::Ok(Wire::MessagePackSerializer::Serialize(POCO::Misc::ReturnPackage{})));
    Step(10);
    EXPECT_EQ(furyLevel(), 1);
    EXPECT_EQ(boss->UsedSkillPoints(), 6);
}

// A class whose tree the bar test plays, and the catalogue id of its first skill past its first rows
// (as content/README.md lays the trees).
struct TreeToBarRow {
    const char* Name;
    Corvane::Units::UnitClassNew Class;
    Corvane::Units::BossClass SkillClass;
    int SkillId;
};

class ClassSkillTreeToBarInTheGameTest : public ClassSkillTreesInTheGameTest, public ::testing::WithParamInterface<TreeToBarRow> {};

// A skill learnt as a player learns it, then cast as a player casts it, for a boss of each class: on
// the tree opened by touch the class's first skill past its first rows is selected and learnt (the
// server answering), and the equip bar takes it; the first level, entered with the auto-fight off,
// builds the bar with a button for it, and a finger on that button (and on the floor under the
// nearest hero, when the skill waits for its aim) casts it.
TEST_P(ClassSkillTreeToBarInTheGameTest, ASkillLearntOnTheTreeByTouchIsCastFromTheLevelsSkillBar) {
    using Corvane::Gameplay::UI::Ingame::BossSkillBarHandler;
    using Corvane::Gameplay::Unit::Controllers::BossController;
    const TreeToBarRow& row = GetParam();
    Corvane::Util::Alias::Cache<Corvane::Units::SkillCollectionAsset>();
    Corvane::Util::Alias::Cache<Corvane::Configuration::UnitConfigurationAsset>();
    Corvane::Util::Alias::Cache<Corvane::Configuration::PlayerAndBossConfigurationAsset>();
    const auto catalogue = Corvane::Util::Alias::Get<Corvane::Units::SkillCollectionAsset>();
    ASSERT_NE(catalogue, nullptr);
    const Corvane::Units::ActiveSkillInfo* skill = ActiveAt(*catalogue, row.SkillClass, 5);
    ASSERT_NE(skill, nullptr);
    SCOPED_TRACE(skill->Path);
    EXPECT_EQ(skill->Id, row.SkillId) << "the tree's position 5 holds the class's skill";
    EnterLair();
    StoreABossBelowTheRow(*catalogue, row.Class, row.SkillClass, 5);
    auto* tree = OpenTheTreeAt(5);
    ASSERT_NE(tree, nullptr);
    Step(20);
    ASSERT_NO_FATAL_FAILURE(UnlockTheSelectedActive());
    if (!Equipped(*skill)) {
        ASSERT_TRUE(Platform::UI::TouchDriver::Drag(Platform::GameObject::Find("SkillIcon5"), Platform::GameObject::Find("SkillSlot0")).Reached);
        Step(30);
    }
    ASSERT_TRUE(Equipped(*skill)) << "the learnt skill stands on the equip bar";

    // The first level, as the world map's first location offers it.
    auto location = Platform::AssetLoader::Load<Corvane::Level::LocationAsset>("levels/swamp", "Location");
    ASSERT_TRUE(location) << location.Error;
    Corvane::Level::Level first = location.Asset->Levels.front();
    Platform::PlayerPrefs::SetInt(Corvane::Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
    Corvane::Level::LevelManager::CurrentLevel = &first;
    // The player's handler outlives the lair's scene, as the game's does.
    Platform::Object::DontDestroyOnLoad(handler->GetGameObject());
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Corvane::Game::LevelScene::SceneName));
    for (int i = 0; i < 300 && !BossSkillBarHandler::IsBuilt(); ++i) Step(1);
    ASSERT_TRUE(BossSkillBarHandler::IsBuilt());
    const auto* bar = BossSkillBarHandler::Skills();
    ASSERT_NE(bar, nullptr);
    const Corvane::Gameplay::UI::Ingame::BossSkillInstance* button = nullptr;
    for (int i = 0; i < bar->Count; ++i) {
        const auto& entry = (*bar)[i];
        if (entry.Component != nullptr && entry.Component->GetDefinition() != nullptr && entry.Component->GetDefinition()->ActiveSkillId == skill->Id) button = &entry;
    }
    ASSERT_NE(button, nullptr) << "the level's bar has a button for the learnt skill";
    ASSERT_NE(button->UI.Get(), nullptr);
    // The nearest living hero, where it stands.
    const auto nearestHero = [](Platform::Vector3& at) {
        using namespace Corvane::Gameplay::Unit;
        auto* boss = BossController::PlayerControlledBoss();
        if (boss == nullptr || !UnitRegister::IsSetup()) return false;
        bool found = false;
        float best = 0.0f;
        UnitRegister::Entities().ExecuteOnAll([&](Components::IUnitComponent* unit) {
            auto* entity = unit != nullptr ? unit->Entity() : nullptr;
            if (entity == nullptr || unit->GetTeam() == boss->UnitComponent.GetTeam() || AliveUtil::IsDead(*entity)) return;
            auto* world = entity->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
            if (world == nullptr || world->Transform == nullptr) return;
            const float distance = (world->Transform->Position() - boss->GetTransform()->Position()).sqrMagnitude();
            if (found && distance >= best) return;
            found = true;
            best = distance;
            at = world->Transform->Position();
        });
        return found;
    };
    const auto cast = [&] {
        auto* boss = BossController::PlayerControlledBoss();
        return button->Component->CurrentCooldown() > 0.0f || (boss != nullptr && boss->SkillCasterComponent.CurrentSkill == button->Component);
    };
    Platform::Vector3 hero;
    for (int i = 0; i < 600 && !nearestHero(hero); ++i) Step(1);
    ASSERT_TRUE(nearestHero(hero)) << "a hero came in";
    for (int i = 0; i < 600 && button->Component->CurrentCooldown() > 0.0f; ++i) Step(1);
    bool started = false;
    for (int attempt = 0; attempt < 10 && !started; ++attempt) {
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(button->UI->GetGameObject()).Reached) << "the button takes the finger";
        Step(1);
        const bool aimed = Corvane::Gameplay::Unit::BossSkillGizmoUtil::RangeGizmo() != 0 || Corvane::Gameplay::Unit::BossSkillGizmoUtil::DirectionGizmo() != 0;
        if (aimed && nearestHero(hero)) {
            const Platform::Vector3 screen = Platform::Camera::Main()->WorldToScreenPoint(hero);
            const Platform::Vector2 at(screen.x, screen.y);
            Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, at, Platform::TouchPhase::Began}});
            Step(1);
            Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, at, Platform::TouchPhase::Ended}});
            Step(1);
            Platform::Touchscreen::Reset();
        }
        for (int wait = 0; wait < 120 && !started; ++wait) {
            Step(1);
            started = cast();
        }
    }
    EXPECT_TRUE(started) << "the learnt skill was cast from the level's bar";
    // Out of the level as the next scene takes the game, its content released with it.
    Platform::SceneManager::RegisterSceneBuilder("Empty", [](Platform::Scene&) {});
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
    Corvane::Level::GameplaySceneConfig::Release();
    Corvane::Game::LevelSceneLoader::ReleaseLevelContent();
    Corvane::Game::LevelPlayReport::Reset();
    Platform::PlayerPrefs::DeleteKey(Corvane::Gameplay::Unit::Bosses::BossSetup::AutoFightKey);
    Corvane::Level::LevelManager::CurrentLevel = nullptr;
}

INSTANTIATE_TEST_SUITE_P(EachClass, ClassSkillTreeToBarInTheGameTest,
                         ::testing::Values(TreeToBarRow{"Warrior", Corvane::Units::UnitClassNew::Warrior, Corvane::Units::BossClass::Warrior, 111},
                                           TreeToBarRow{"Mage", Corvane::Units::UnitClassNew::Mage, Corvane::Units::BossClass::Mage, 211},
                                           TreeToBarRow{"Archer", Corvane::Units::UnitClassNew::Archer, Corvane::Units::BossClass::Archer, 311}),
                         [](const ::testing::TestParamInfo<TreeToBarRow>& info) { return std::string(info.param.Name); });

// The boss standing in its lair plays a rare idle now and then: once its model has come, the first
// animator under the stand carries the rare idles, and within fifteen seconds it has played one.
TEST_F(LairHomeInTheGameTest, TheBossInItsLairPlaysARareIdleWithinFifteenSeconds) {
    EnterLair();
    Corvane::Gameplay::Unit::RareIdleController* idle = nullptr;
    for (int i = 0; i < 120 && idle == nullptr; ++i) {
        Step(1);
        const auto found = Platform::Object::FindObjectsOfType<Corvane::Gameplay::Unit::RareIdleController>();
        if (!found.empty()) idle = found.front();
    }
    ASSERT_NE(idle, nullptr) << "the lair's model carries the rare idles";
    auto* lair = Platform::Object::FindObjectOfType<Corvane::Lair::LairPanel>();
    ASSERT_NE(lair, nullptr);
    auto* stand = lair->BossDummy.Get();
    ASSERT_NE(stand, nullptr);
    EXPECT_EQ(stand->GetComponentInChildren<Platform::Animator>(true), idle->GetGameObject()->GetComponent<Platform::Animator>())
        << "on the stand's first animator";
    const Platform::ObjectRef<Corvane::Gameplay::Unit::RareIdleController> held(idle);
    for (int i = 0; i < 60 * 16 && held.Get() != nullptr && held->LastIdle() == 0; ++i) Step(1);
    ASSERT_NE(held.Get(), nullptr);
    EXPECT_GE(held->LastIdle(), 1);
    EXPECT_LE(held->LastIdle(), 3);
}

// The formation board's model, as the shipped scene places it, carries the rare idles, plays at a
// speed of its own and hands no clip event to the game.
TEST_F(LairHomeInTheGameTest, TheFormationBoardsModelHasItsOwnPaceAndRareIdlesAndNoEvents) {
    Platform::AssetLoader::ResetContentRoot();
    auto board = Platform::SceneTemplate::Load("scenes/common", "FormationBoard");
    ASSERT_TRUE(board) << board.Error;
    Platform::GameObject* placed = board.Asset->Instantiate();
    ASSERT_NE(placed, nullptr);
    Platform::GameObject* model = nullptr;
    for (auto* animator : placed->GetComponentsInChildren<Platform::Animator>(true)) {
        if (animator->GetGameObject()->Name() == "EvilBoss") model = animator->GetGameObject();
    }
    ASSERT_NE(model, nullptr);
    auto* animator = model->GetComponent<Platform::Animator>();
    EXPECT_FALSE(animator->FireEvents()) << "its clip events reach nothing";
    EXPECT_GE(animator->Speed(), 0.9f);
    EXPECT_LE(animator->Speed(), 1.1f);
    EXPECT_NE(model->GetComponent<Corvane::Gameplay::Unit::RareIdleController>(), nullptr) << "it plays rare idles while it is shown";
    Platform::Object::Destroy(placed);
    Step(1);
}

}  // namespace
