// The lair's home screen as the game installs and lays it out: once it has opened, the one notice
// waiting shows from its shipped popup (free tickets before the rank-up), and its community-chat
// notice and feedback button work against the game's own popups and server actions.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "app/config/MiscConfiguration.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "meta/shop/CrawlingDragonRewardsPopup.h"
#include "meta/shop/ShopEventConfigAsset.h"
#include "net/records/base/ReturnPackage.h"
#include "platform/assets/AssetLoader.h"
#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/ui/Input.h"
#include "platform/ui/TouchDriver.h"
#include "screens/lair/BossHomePanel.h"
#include "screens/lair/DedidezuvuzPopup.h"
#include "screens/lair/InformationBarHandler.h"
#include "screens/map/entry/LuckyCharmAmmountPopup.h"
#include "screens/map/entry/LuckyCharmRefillPopup.h"
#include "screens/lair/LuckyCharmAmmountDisplay.h"
#include "platform/ui/Label.h"
#include "support/ContentBundles.h"
#include "support/MapScreenFixture.h"
#include "support/PlayedTutorialsOfTheGame.h"
#include "support/ScriptedGameFixture.h"
#include "support/ShippedTexts.h"
#include "support/TapByName.h"
#include "ui/CVUIState.h"
#include "ui/EventBaloonBase.h"
#include "ui/EventPopup.h"
#include "ui/MultilineInputPopup.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace {

using TestSupport::Tap;
using Corvane::Game::GameScenes;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using Corvane::UI::PopupHandler;
using Corvane::Util::Alias;

class LairHomeInTheGameTest : public TestSupport::MapScreenOn<TestSupport::ScriptedGameFixture> {
protected:
    void SetUp() override {
        MapScreenOn::SetUp();
        if (HasFatalFailure()) return;
        Platform::AssetLoader::ResetContentRoot();
        GameScenes::Release();
        holder = Alias::Holder.Get();
        ASSERT_TRUE(TestSupport::LoadShippedContent(holder));
        // As the boot caches every registered asset.
        Alias::Cache<Corvane::ShopEvent::ShopEventConfigAsset>();
        Alias::Cache<Corvane::Configuration::MiscConfiguration>();
        handler->Player->SetCurrentBoss(boss);
        // A player who has played the lair's tutorials: the community notice waits for the guild's.
        TestSupport::PlayTheLairsTutorials();
        // The bundles' manifest and lookup table, as the boot reads them, for the popups' bundles.
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
        Step(4);
    }
    void TearDown() override {
        Platform::UI::TouchDriver::Reset();
        MapScreenOn::TearDown();
        GameScenes::Release();
        Corvane::Assets::CVAssetManager::Release();
        Corvane::Localization::LocalizationUtil::Main.reset();
        Platform::Application::Release();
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

    Corvane::Utils::ConfigAssetHolder* holder = nullptr;
};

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
    CVUIState::CurrentState()->ParentState()->OpenSubstate(CVUIPanelType::LairHub);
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

}  // namespace
