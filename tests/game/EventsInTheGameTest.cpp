// The timed events as the game installs and ships them: the lair's events button opens the list of
// the running and coming events of the shipped rotation with their pictures, the world map's
// location shows the running event's banner and its event shop node opens the mystery shop, and the
// lair's hub banner wears the shipped themed look inside its window and its own atlas outside it.

#include <gtest/gtest.h>

#include <string>

#include "app/assets/AssetBundleUtil.h"
#include "app/assets/CVAssetManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "meta/events/EventBaloon.h"
#include "meta/events/EventCollectionAsset.h"
#include "meta/events/EventItem.h"
#include "meta/events/EventUtil.h"
#include "meta/events/EventsButton.h"
#include "meta/events/EventsPanel.h"
#include "meta/events/EventsSettingsAsset.h"
#include "meta/events/TimedEventUtil.h"
#include "meta/shop/CrawlingDragonShopPopup.h"
#include "meta/shop/ShopEventConfigAsset.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TouchDriver.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "screens/map/worldmap/MapPanel.h"
#include "support/ContentBundles.h"
#include "support/GameFixture.h"
#include "support/MapScreenFixture.h"
#include "support/ServicePipelineFixture.h"
#include "support/ShippedLairFixture.h"
#include "support/ShippedTexts.h"
#include "support/TapByName.h"
#include "ui/CVUIState.h"
#include "ui/PopupHandler.h"

namespace {

using TestSupport::Tap;
using Corvane::Game::GameScenes;
using Corvane::GUI::Panels::Events::EventBaloon;
using Corvane::GUI::Panels::Events::EventItem;
using Corvane::GUI::Panels::Events::EventsPanel;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using Corvane::Util::Alias;
using Platform::DateTime;

class EventsInTheGameTest : public TestSupport::ShippedScenesOn<TestSupport::GameFixture> {
protected:
    void SetUp() override {
        ShippedScenesOn::SetUp();
        if (HasFatalFailure()) return;
        clock = Platform::GameObject::Create("GameManager")->AddComponent<TestSupport::FixedServerClock>();
        Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        ASSERT_TRUE(holder->LoadAuthored());
        ASSERT_TRUE(TestSupport::OpenContentBundles(*holder));
        Alias::Cache<Corvane::Events::EventsSettingsAsset>();
        ASSERT_NE(Alias::Get<Corvane::Events::EventsSettingsAsset>(), nullptr) << "the events settings load from the misc bundle";
        TestSupport::LoadShippedTexts();
    }
    void TearDown() override {
        Corvane::Events::TimedEventUtil::Release();
        Corvane::Events::EventUtil::Release();
        ShippedScenesOn::TearDown();
        Alias::Manager<Corvane::Util::IServerClock>().Reset();
    }
    void OpenLair() {
        ASSERT_TRUE(GameScenes::Build("lair"));
        Step(10);
        ASSERT_NE(CVUIState::CurrentState(), nullptr);
        ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairHub);
    }

    TestSupport::FixedServerClock* clock = nullptr;
};

TEST_F(EventsInTheGameTest, TheEventsButtonOpensTheShippedRotationsRunningAndComingEvents) {
    // The shipped rotation begins with three days of double loot on 2026-01-05, then two of gold,
    // two of the special shop and three of experience.
    clock->Now = DateTime(2026, 1, 6, 12, 0, 0, Platform::DateTimeKind::Utc);
    OpenLair();
    const auto* button = Platform::GameObject::Find("EventsButton")->GetComponent<Corvane::GUI::Panels::Events::EventsButton>();
    ASSERT_NE(button, nullptr);
    Step();
    EXPECT_EQ(button->LabelEventDate->Text(), "Ends in 1d 12h") << "the running double loot, to its end";
    Tap("EventsButton");
    Step(30);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairEvents);
    const EventsPanel* panel = EventsPanel::Instance();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->EventsItems().size(), 4u);
    const char* names[] = {"Double Loot", "Gold Rush", "Special Shop", "Experience Surge"};
    const char* dates[] = {"Ends in 1d 12h", "Starts in 1d 12h", "Starts in 3d 12h", "Starts in 5d 12h"};
    for (std::size_t i = 0; i < 4; ++i) {
        const EventItem* row = panel->EventsItems()[i].Get();
        ASSERT_NE(row, nullptr) << i;
        EXPECT_TRUE(row->GetGameObject()->ActiveInHierarchy()) << i;
        EXPECT_EQ(row->LabelEventName->Text(), names[i]) << i;
        EXPECT_FALSE(row->LabelEventDescription->Text().empty()) << i;
        EXPECT_EQ(row->LabelEventDate->Text(), dates[i]) << i;
    }
    EXPECT_FALSE(panel->NoEventsLabel->ActiveSelf());
    // Every event type's picture is in the bundle its rows load it from.
    std::string reason;
    auto pictures = Platform::AssetBundle::Open(EventItem::PictureBundle, &reason);
    ASSERT_NE(pictures, nullptr) << reason;
    for (const auto& event : holder->Get<Corvane::Events::EventCollectionAsset>()->List) {
        EXPECT_TRUE(pictures->Contains(EventItem::PictureName(event.TexturePath))) << event.TexturePath;
    }
    // The list goes while a row's countdown runs: nothing reaches it.
    Platform::Object::Destroy(CVUIState::CurrentState()->GetGameObject());
    Step(90, 0.05f);
}

TEST_F(EventsInTheGameTest, TheFirstLocationShowsTheRunningEventsBannerTheShopNodeOpensTheMysteryShopAndTheBoostersTabShowsOnlyDoubleLoot) {
    clock->Now = DateTime(2026, 1, 9, 12, 0, 0, Platform::DateTimeKind::Utc);
    handler->Player->SetTickets(7);
    // The map's nodes come from the shipped playthroughs' map template.
    ASSERT_TRUE(TestSupport::ConfigureShippedPlaythroughs(*holder));
    OpenLair();
    Tap("WorldMapButton");
    Step(30);
    // The map counts up to the player's event tickets.
    Platform::GameObject* tickets = Platform::GameObject::Find("MapEventTickets");
    ASSERT_NE(tickets, nullptr);
    EXPECT_EQ(tickets->GetComponent<Platform::UI::Label>()->Text(), "7");
    Tap("Node0Marker");
    Step(60);
    const auto* details = Corvane::GUI::WorldMap::MapNodeOpenPanel::Instance();
    ASSERT_NE(details, nullptr);
    const auto* banner = dynamic_cast<const EventBaloon*>(details->EventBaloon.Get());
    ASSERT_NE(banner, nullptr) << "the game's banner stands in the level details";
    EXPECT_TRUE(banner->IsShown());
    EXPECT_EQ(banner->LabelEventName->Text(), "Gold Rush!");
    EXPECT_EQ(banner->LabelEventMultiplier->Text(), "Gold x1.5");
    EXPECT_EQ(banner->FatherWidget->Alpha(), 1.0f);

    // The event shop's node on the map opens the mystery shop with the shipped catalogue's entries.
    Alias::Cache<Corvane::ShopEvent::ShopEventConfigAsset>();
    // The bundles' manifest and lookup table, as the boot reads them, for the popup's bundle.
    Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
    Step(4);
    Tap("ShopNodeMarker");
    Step(30);
    const auto* mystery = Corvane::Shop::CrawlingDragonShopPopup::Instance();
    ASSERT_NE(mystery, nullptr) << "the mystery shop opened";
    ASSERT_NE(mystery->ShopGrid.Get(), nullptr);
    EXPECT_EQ(mystery->ShopGrid->GetTransform()->ChildCount(), 6u) << "four trinkets and two ticket packs";
    Tap("CloseButton");
    Step(30);
    EXPECT_EQ(Corvane::UI::PopupHandler::Instance()->CurrentPopup(), nullptr);

    Tap("ShopButton");
    Step(30);
    Tap("ShopBoostersTab");
    Step(60);
    Platform::GameObject* boosters = Platform::GameObject::Find("BoosterEventBanner");
    ASSERT_NE(boosters, nullptr);
    const auto* shop = boosters->GetComponent<EventBaloon>();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->IsShown()) << "a gold event is no booster event";
}

// The level details show the campaign's title block with the location's map name, and keep the
// event track's block hidden, as the lair's layout places both.
TEST_F(EventsInTheGameTest, TheLevelDetailsShowTheLocationsMapNameInTheCampaignsTitleBlock) {
    clock->Now = DateTime(2026, 1, 9, 12, 0, 0, Platform::DateTimeKind::Utc);
    ASSERT_TRUE(TestSupport::ConfigureShippedPlaythroughs(*holder));
    OpenLair();
    Tap("WorldMapButton");
    Step(30);
    Tap("Node0Marker");
    Step(60);
    const auto* details = Corvane::GUI::WorldMap::MapNodeOpenPanel::Instance();
    ASSERT_NE(details, nullptr);
    ASSERT_EQ(details->MapTitlesReferences.size(), 2u) << "the campaign's and the event track's title blocks";
    const auto* title = details->CurrentMapTitleReferences();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->PlaythroughIndex, 0);
    ASSERT_NE(title->Holder.Get(), nullptr);
    EXPECT_TRUE(title->Holder->ActiveSelf());
    ASSERT_NE(title->TitleLocalizeLabel.Get(), nullptr);
    ASSERT_NE(title->TitleLocalizeLabel->Label.Get(), nullptr);
    EXPECT_EQ(title->TitleLocalizeLabel->Label->Text(), "The Swamp");
    const auto* track = details->MapTitlesReferences[1].Get();
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->PlaythroughIndex, 6);
    EXPECT_FALSE(track->Holder->ActiveSelf()) << "only the campaign's block shows on the campaign's map";
}

// While the event runs the map's balloon arrives with the back button once the details have slid
// in, and leaves with it when the node is released.
TEST_F(EventsInTheGameTest, TheWorldMapsEventBalloonComesWithTheBackButtonAndGoesWithTheRelease) {
    clock->Now = DateTime(2026, 1, 9, 12, 0, 0, Platform::DateTimeKind::Utc);
    ASSERT_TRUE(TestSupport::ConfigureShippedPlaythroughs(*holder));
    OpenLair();
    Tap("WorldMapButton");
    Step(30);
    const auto* map = Corvane::GUI::WorldMap::MapPanel::Instance();
    ASSERT_NE(map, nullptr);
    const EventBaloon* balloon = map->References.EventBaloon.Get();
    ASSERT_NE(balloon, nullptr);
    Tap("Node0Marker");
    Step(60);
    ASSERT_TRUE(map->References.MapBackButton->IsActive());
    EXPECT_EQ(balloon->FatherWidget->Alpha(), 1.0f);
    Tap("Map-Node-Back-Button");
    Step(60);
    EXPECT_FALSE(map->HasSelectedNode());
    EXPECT_EQ(balloon->FatherWidget->Alpha(), 0.0f);
}

TEST_F(EventsInTheGameTest, TheHubBannerWearsTheShippedThemedLookOnlyInsideItsWindow) {
    const struct {
        DateTime now;
        const char* atlas;
        int width;
    } cases[] = {
        {DateTime(2026, 12, 29, 12, 0, 0, Platform::DateTimeKind::Utc), "GUI-Lair-Winter", 512},
        {DateTime(2027, 4, 1, 12, 0, 0, Platform::DateTimeKind::Utc), "GUI-Final", 0},
    };
    for (const auto& c : cases) {
        clock->Now = c.now;
        OpenLair();
        Platform::GameObject* banner = Platform::GameObject::Find("LairHubBanner");
        ASSERT_NE(banner, nullptr);
        const auto* sprite = banner->GetComponent<Platform::UI::Sprite>();
        EXPECT_EQ(sprite->AtlasName, c.atlas) << c.now.Month();
        if (c.width > 0) {
            EXPECT_EQ(sprite->Width(), c.width) << c.now.Month();
        }
        GameScenes::Release();
        Platform::Object::Destroy(CVUIState::CurrentState()->GetGameObject()->GetTransform().Root()->GetGameObject());
        Step(2);
        CVUIState::ResetStatics();
    }
}

}  // namespace
