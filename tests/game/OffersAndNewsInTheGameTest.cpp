// Offers and the news board as the game installs them: the offer watcher started with the run's
// watchers announces an ended window once, the lair's drop lists see the offers' fragments, and the
// lair's news button opens the board (LairNews) on the news rules, whose offer rows lead to the shop.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/PreloadSceneStarter.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "game/NewsBoardScreen.h"
#include "app/localization/LocalizationUtil.h"
#include "meta/news/NewsEventItem.h"
#include "meta/news/NewsOfferItem.h"
#include "meta/news/NewsScriptableObject.h"
#include "meta/offers/OfferClientUtil.h"
#include "meta/offers/OfferCollectionAsset.h"
#include "meta/offers/OfferGUIUtil.h"
#include "meta/offers/OfferMenuItem.h"
#include "meta/offers/OfferPanel.h"
#include "meta/shop/ShopPanel.h"
#include "meta/vip/VIPClientUtil.h"
#include "net/records/base/SerializedDateTime.h"
#include "net/records/vip_offers/VipTiers.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlayerUtil.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "player/model/Player.h"
#include "screens/lair/items/ILairOffers.h"
#include "social/news/NewsPanel.h"
#include "support/LairNavigationEntries.h"
#include "support/OfferGameFixture.h"
#include "support/HeldTemplateContent.h"
#include "support/PlayedTutorialsOfTheGame.h"
#include "screens/lair/BossHomePanel.h"
#include "support/UiStateTree.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using Platform::DateTime;
using Platform::GameObject;

// Adds an offer catalogue and a fixed server time to the offer game fixture. The tests fill the
// catalogue through Offer and place every window's end relative to the clock, then drive the game
// with Step. Several tests also write to static members (the preselected offer, the shop's first
// tab, the picture loader, the VIP switch), which outlive a test, so they put them back at their
// end.
class OffersAndNewsInTheGameTest : public TestSupport::OfferGameFixture {
protected:
    void SetUp() override {
        OfferGameFixture::SetUp();
        // Noon on 10 May 2026 lies after the common window start of 1 January, so whether an offer
        // is on sale depends only on the end a test gives it.
        clock->Now = DateTime(2026, 5, 10, 12, 0, 0);
        catalogue = std::make_shared<Corvane::Offer::OfferCollectionAsset>();
        // Registered while still empty. The tests append to this same object afterwards, so the
        // game sees offers added after SetUp.
        Corvane::Util::Alias::Set<Corvane::Offer::OfferCollectionAsset>(catalogue);
    }
    // Adds an offer whose window runs from 1 January 2026 to the given end. An end before the
    // clock's time gives an expired offer, and the catalogue keeps the order of the calls. With
    // fragmentOf left at 0 no rewards are built; any other value becomes the item id of one
    // fragment in the offer's loot.
    std::shared_ptr<POCO::Offer::OfferConfig> Offer(int id, DateTime end, int fragmentOf = 0) {
        auto offer = std::make_shared<POCO::Offer::OfferConfig>();
        offer->Id = id;
        offer->AvailabilityType = POCO::Offer::OfferAvailabilityType::AbsoluteTimeSpan;
        offer->RelativeDurationInHours = 1;
        offer->AbsoluteTimeSpan = std::make_shared<POCO::Offer::OfferTimeSpan>();
        offer->AbsoluteTimeSpan->Start = std::make_shared<POCO::SerializedDateTime>(POCO::SerializedDateTime::FromDateTime(DateTime(2026, 1, 1)));
        offer->AbsoluteTimeSpan->End = std::make_shared<POCO::SerializedDateTime>(POCO::SerializedDateTime::FromDateTime(end));
        // The key follows from the id, so offer 3 gets "OfferTitle3". Tests compare it directly or
        // give it a text in the localization data.
        offer->TitleNameKey = "OfferTitle" + std::to_string(id);
        if (fragmentOf != 0) {
            offer->Rewards = std::make_shared<POCO::Offer::OfferRewardConfig>();
            offer->Rewards->Loot = std::make_shared<POCO::Offer::OfferLootRewardConfig>();
            auto fragment = std::make_shared<POCO::Offer::OfferFragmentRewardConfig>();
            fragment->ItemId = fragmentOf;
            offer->Rewards->Loot->Fragments = std::vector<std::shared_ptr<POCO::Offer::OfferFragmentRewardConfig>>{fragment};
        }
        catalogue->Offers.push_back(offer);
        return offer;
    }
    // The configured news: one report of the offer, shown by the row template "OfferNews".
    static std::shared_ptr<Corvane::News::NewsInfo> OfferReport(TestSupport::HeldTemplateContent& content, int offerId) {
        // Stands in for the row the real content would deliver. The NewsOfferItem on it is what
        // the tests look for once the board has built its page.
        GameObject* offerRow = GameObject::Create("OfferNews");
        offerRow->SetActive(false);
        offerRow->AddComponent<Corvane::News::NewsOfferItem>();
        // This key has to equal the report's AssetName below, or the board finds no row for the
        // report.
        content.Templates["OfferNews"] = offerRow;
        auto config = std::make_shared<Corvane::News::NewsScriptableObject>();
        auto report = std::make_shared<Corvane::News::NewsInfo>();
        report->Id = "sale";
        report->Type = Corvane::News::NewsInfoTriggerType::Offer;
        report->OfferId = offerId;
        report->AssetName = "OfferNews";
        // The configuration is new on each call and holds this one report, so a second call
        // replaces the earlier news instead of adding to it.
        config->Reports.push_back(report);
        Corvane::Util::Alias::Set<Corvane::News::NewsScriptableObject>(config);
        return report;
    }
    // Static, so that the same function pointer can be given to Register and later to Unregister.
    static void Changed() { ++changes; }
    // Shared by all tests of the fixture because it is static; a test that counts has to set it to
    // 0 first.
    static inline int changes = 0;

    std::shared_ptr<Corvane::Offer::OfferCollectionAsset> catalogue;
};

// Two offers are on sale, and only the first one's end is crossed. The count therefore shows that
// the watcher reacts to an ended window, and that an offer still running adds nothing.
TEST_F(OffersAndNewsInTheGameTest, AnOfferWhoseWindowEndsRaisesOnOffersChangedOnce) {
    changes = 0;
    Offer(1, clock->Now.AddSeconds(10));
    Offer(2, clock->Now.AddHours(5));
    // StartWatchers is a function pointer that the game fills in, so it is checked before it is
    // called.
    ASSERT_NE(Corvane::App::PreloadSceneStarter::StartWatchers, nullptr);
    Corvane::App::PreloadSceneStarter::StartWatchers();
    ASSERT_TRUE(Corvane::Offer::OfferClientUtil::IsWatching()) << "started with the run's watchers";
    Corvane::Offer::OfferClientUtil::OnOffersChanged.Register(&OffersAndNewsInTheGameTest::Changed);
    // Nothing has ended yet, so the watcher has to run through these steps without announcing
    // anything.
    Step(60);
    EXPECT_EQ(changes, 0);
    // Takes the clock past 12:00:10, where offer 1 ends, while offer 2 runs on until 17:00.
    clock->Now = clock->Now.AddSeconds(11);
    Step(31);
    EXPECT_EQ(changes, 1);
    // The ended offer is still in the catalogue during these steps, so a watcher that did not
    // remember it would announce it again.
    Step(120);
    EXPECT_EQ(changes, 1) << "once";
    // The event is static and would otherwise go on calling Changed in later tests.
    Corvane::Offer::OfferClientUtil::OnOffersChanged.Unregister(&OffersAndNewsInTheGameTest::Changed);
}

// Offers 3 and 4 both give fragments of item 77 and offer 5 gives fragments of item 12, so the
// answer for 77 shows that the search goes by item and not by availability.
TEST_F(OffersAndNewsInTheGameTest, TheLairsDropListsSeeTheOffersFragments) {
    Offer(3, clock->Now.AddHours(1), 77);
    // Ends at 11:59:59, one second before the clock's time, so this offer has already expired.
    Offer(4, clock->Now.AddSeconds(-1), 77);
    Offer(5, clock->Now.AddHours(1), 12);
    auto* offers = Corvane::Lair::Items::ILairOffers::Current;
    ASSERT_NE(offers, nullptr);
    const auto found = offers->FragmentOffersFor(77);
    // The expired offer is listed too and offer 5 is not. Callers must read the status to tell
    // whether an offer can be bought.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].OfferId, 3);
    EXPECT_EQ(found[0].TitleNameKey, "OfferTitle3");
    EXPECT_EQ(found[0].OfferStatus, Corvane::Lair::Items::ILairOffers::Status::EverythingOk);
    EXPECT_FALSE(found[0].Expired);
    EXPECT_EQ(found[1].OfferStatus, Corvane::Lair::Items::ILairOffers::Status::OfferNotAvailable);
    EXPECT_TRUE(found[1].Expired);
    // Selecting opens nothing here; it leaves the offer and the shop's first tab in two static
    // members for the shop to pick up.
    offers->SelectOffer(5);
    ASSERT_NE(Corvane::Offer::GUI::OfferGUIUtil::preSelectedOffer, nullptr);
    EXPECT_EQ(Corvane::Offer::GUI::OfferGUIUtil::preSelectedOffer->Id, 5);
    EXPECT_EQ(Corvane::Shop::ShopPanel::InitialWindowType, CVUIPanelType::ShopOffers);
    // Both marks are static, so they are cleared lest a later test's shop start on offer 5.
    Corvane::Offer::GUI::OfferGUIUtil::preSelectedOffer = nullptr;
    Corvane::Shop::ShopPanel::InitialWindowType = CVUIPanelType::ShopRubies;
}

// Follows the whole path by hand: a tap on the news button, the events page, the reports page,
// then a click on the offer row that ends in the shop.
TEST_F(OffersAndNewsInTheGameTest, TheNewsButtonOpensTheBoardFromTheLair) {
    // The templates asked for are held back until Arrive is called, which lets the test decide
    // when loading ends.
    TestSupport::HeldTemplateContent content;
    Corvane::UI::UIContent::Install(&content);
    GameObject* bundle = GameObject::Create("NewsItems");
    bundle->SetActive(false);
    // There is a row for the regular week and for each element, so the test does not need to know
    // which of them the clock's date selects.
    for (const char* name : {"Regular", "Fire", "Poison", "Water", "Shadow"}) {
        GameObject* row = GameObject::Create(name);
        row->GetTransform().SetParent(&bundle->GetTransform());
        row->AddComponent<Corvane::News::NewsEventItem>();
        content.Templates[name] = row;
    }
    // Kept so that the row can later be compared with this very report object.
    const auto report = OfferReport(content, 8);
    Offer(8, clock->Now.AddHours(2));
    // Listed before: the board does not open by itself.
    Platform::PlayerPrefs::SetString("NewsOfferTrigger", "8");

    // The state with no parent is the root; the states built next hang below it and become its
    // substates.
    CVUIState* lair = TestSupport::UiStateTree::State(CVUIPanelType::Lair, nullptr);
    TestSupport::UiStateTree::State<Corvane::Lair::BossHomePanel>(CVUIPanelType::LairHub, lair);
    // The click on the offer row needs this state to exist, as it is where the row leads.
    TestSupport::UiStateTree::State(CVUIPanelType::Shop, lair);
    Corvane::Game::NewsBoardScreen::BuildInLair(lair);
    TestSupport::LairNavigationEntries::News(lair);
    lair->EnterState(nullptr);
    Step(5);
    // The button is found by name, so the navigation entries have to be built and the lair entered
    // before this tap.
    Platform::UI::TouchDriver::Tap(GameObject::Find("NewsButton"));
    Step(10);
    // The board asks for its rows when it opens, so the templates may arrive only after the tap
    // and the steps that follow it.
    content.Arrive();
    Step(2);
    ASSERT_NE(CVUIState::CurrentState(), nullptr);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairNews);
    auto* board = dynamic_cast<Corvane::Social::NewsPanel*>(CVUIState::CurrentState()->Panel.Get());
    ASSERT_NE(board, nullptr);
    // Opened by the button, the board starts on its events; when it opens by itself for a new
    // offer it starts on its reports.
    EXPECT_EQ(board->ShownTab(), Corvane::Social::NewsStartupFilter::Events);
    ASSERT_EQ(board->EventItems().size(), 1u) << "the elemental week";
    Platform::Transform& pages = board->Grid->GetGameObject()->GetTransform();
    ASSERT_EQ(pages.ChildCount(), 1u);
    EXPECT_NE(pages.GetChild(0)->GetGameObject()->GetComponent<Corvane::News::NewsEventItem>()->Data(), nullptr);

    board->ReportsClick();
    Step(10);
    // Still one child: the event row has gone and the report's row has taken its place, so the
    // pages share one grid without piling up.
    ASSERT_EQ(pages.ChildCount(), 1u);
    auto* row = pages.GetChild(0)->GetGameObject()->GetComponent<Corvane::News::NewsOfferItem>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Data(), report);
    row->OnClick();
    Step(10);
    EXPECT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::Shop) << "the offer row leads to the shop";
    EXPECT_EQ(Corvane::Shop::ShopPanel::InitialWindowType, CVUIPanelType::ShopOffers);
    // The click set the static first tab; putting it back keeps later tests from opening the shop
    // on its offers.
    Corvane::Shop::ShopPanel::InitialWindowType = CVUIPanelType::ShopRubies;
}

// The game's row templates for the events page: one per element and timed event type, each an event
// row with its date label, under the names the entries look them up by.
TEST_F(OffersAndNewsInTheGameTest, TheContentHasAnEventRowForEveryElementAndEventType) {
    // The first five names are the regular and elemental weeks, the other four the timed event
    // types.
    for (const char* name : {"Regular", "Fire", "Poison", "Water", "Shadow", "DoubleLoot", "SpecialShop", "SoftCurrency", "Xp"}) {
        // Reads the content's own files, not templates made by the test, so a missing or misnamed
        // file fails here with its name in the message.
        auto document = Platform::AssetLoader::ReadJson("bundles/news/items", name);
        ASSERT_TRUE(document) << name << ": " << document.Error;
        auto parsed = Platform::SceneTemplate::Parse(*document.Asset, name);
        ASSERT_TRUE(parsed) << name << ": " << parsed.Error;
        // The root object has to carry the same name as its file.
        EXPECT_EQ(parsed.Asset->Prototype()->Name(), name);
        // The component must sit on the root, since GetComponent is asked of the prototype itself
        // and not of its children.
        auto* row = parsed.Asset->Prototype()->GetComponent<Corvane::News::NewsEventItem>();
        ASSERT_NE(row, nullptr) << name;
        EXPECT_NE(row->EventDateLabel.Get(), nullptr) << name;
    }
}

// The home screen's offer icon follows the offers on sale, and an offer on sale with a report not
// listed before opens the board by itself on its reports tab, once.
TEST_F(OffersAndNewsInTheGameTest, TheHomeScreenShowsTheOfferIconAndOpensTheNewsForANewOffer) {
    // A player who has played the lair's tutorials: the shop's offers are open.
    TestSupport::PlayTheLairsTutorials();
    TestSupport::HeldTemplateContent content;
    Corvane::UI::UIContent::Install(&content);
    // Only offer 9 has a report. Offer 10 is on sale without one, so it counts for the icon but
    // not for the news.
    OfferReport(content, 9);
    Offer(9, clock->Now.AddHours(2));
    // Ends at 13:00, an hour before offer 9, although it comes later in the catalogue. The icon
    // can show its name only by comparing the ends, not by taking the first entry.
    Offer(10, clock->Now.AddHours(1));
    // Takes the request and never calls back, so no picture is loaded while the test runs.
    Corvane::Offer::GUI::OfferGUIUtil::LoadPicture = [](const std::string&, const std::string&, std::function<void(const std::string&)>) {};
    auto texts = std::make_shared<Corvane::Localization::LocalizationManager>();
    texts->Data = {{"OfferTitle9", "Slow sale"}, {"OfferTitle10", "Quick sale"}};
    Corvane::Localization::LocalizationUtil::Main = texts;

    CVUIState* lair = TestSupport::UiStateTree::State(CVUIPanelType::Lair, nullptr);
    CVUIState* home = TestSupport::UiStateTree::State<Corvane::Lair::BossHomePanel>(CVUIPanelType::LairHub, lair);
    Corvane::Game::NewsBoardScreen::BuildInLair(lair);
    // Looks the label up afresh on each call below the home state's OfferIcon, so every check
    // reads the text as it stands at that moment.
    const auto label = [home](const char* name) {
        return home->GetGameObject()->GetTransform().Find(std::string("OfferIcon/") + name)->GetGameObject()->GetComponent<Platform::UI::Label>();
    };
    lair->EnterState(nullptr);
    Step(10);
    content.Arrive();
    Step(2);
    // Nothing was tapped: the home screen itself led here, because offer 9 had not been recorded
    // as listed.
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairNews);
    auto* board = dynamic_cast<Corvane::Social::NewsPanel*>(CVUIState::CurrentState()->Panel.Get());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->ShownTab(), Corvane::Social::NewsStartupFilter::Reports);
    EXPECT_EQ(Platform::PlayerPrefs::GetString("NewsOfferTrigger"), "9") << "the reports page recorded its offer";
    EXPECT_EQ(label("OfferCount")->Text(), "2");
    EXPECT_EQ(label("OfferName")->Text(), "Quick sale") << "the offer ending first";

    // Back home: the offer is recorded, so the board stays shut; an offer bought changes the icon.
    lair->OpenSubstate(CVUIPanelType::LairHub);
    Step(10);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairHub);
    // Marks offer 10 as bought, which leaves offer 9 alone on sale and takes the count from 2 to
    // 1.
    handler->Player->OfferData->OffersBought = std::vector<std::int32_t>{10};
    // Writing the player data announces nothing, so the event is raised by hand. The label is read
    // before the next step, so the icon has to update within this call.
    Corvane::Offer::OfferClientUtil::OnOffersChanged.Call();
    EXPECT_EQ(label("OfferCount")->Text(), "1");
    Step(10);
    EXPECT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairHub);

    // The lair goes: the offer changes no longer reach its home screen.
    Platform::Object::Destroy(lair->GetGameObject());
    // Lets the destruction take effect before the event is raised again.
    Step(2);
    ASSERT_EQ(GameObject::Find("Lair"), nullptr);
    // There is no expectation after this call; it passes when no listener of the destroyed home
    // screen is reached.
    Corvane::Offer::OfferClientUtil::OnOffersChanged.Call();
    // The picture loader and the texts are static and are taken away again for the tests that
    // follow.
    Corvane::Offer::GUI::OfferGUIUtil::LoadPicture = nullptr;
    Corvane::Localization::LocalizationUtil::Main.reset();
}

// The home screen opens the news board by itself once in its life: a report of another new offer
// found on a later opening leaves the board shut, and the home goes on to its notices (here, with none
// waiting, the daily VIP reward's watcher switched on).
TEST_F(OffersAndNewsInTheGameTest, TheHomeScreenOpensTheNewsByItselfOnceInItsLife) {
    TestSupport::PlayTheLairsTutorials();
    TestSupport::HeldTemplateContent content;
    Corvane::UI::UIContent::Install(&content);
    OfferReport(content, 9);
    Offer(9, clock->Now.AddHours(2));
    Corvane::Offer::GUI::OfferGUIUtil::LoadPicture = [](const std::string&, const std::string&, std::function<void(const std::string&)>) {};
    CVUIState* lair = TestSupport::UiStateTree::State(CVUIPanelType::Lair, nullptr);
    // Filled in by the State call below, so that the test can ask the panel itself whether it has
    // shown the news.
    Corvane::Lair::BossHomePanel* homePanel = nullptr;
    TestSupport::UiStateTree::State<Corvane::Lair::BossHomePanel>(CVUIPanelType::LairHub, lair, &homePanel);
    Corvane::Game::NewsBoardScreen::BuildInLair(lair);
    lair->EnterState(nullptr);
    Step(10);
    content.Arrive();
    Step(2);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairNews) << "a report of an offer not listed before";
    EXPECT_TRUE(homePanel->NewsDisplayed());
    // Switched off by hand, so that finding it switched on further down proves that the home
    // screen did it on its second opening.
    Corvane::VIP::VIPClientUtil::DisableRecurrentReward = true;

    // Replaces the report of offer 9 with one for offer 11, which is also on sale and not
    // recorded. Only the panel's memory of having shown the news can now keep the board shut.
    OfferReport(content, 11);
    Offer(11, clock->Now.AddHours(3));
    lair->OpenSubstate(CVUIPanelType::LairHub);
    Step(10);
    // Delivers whatever might have been asked for, so the board is not shut merely because its
    // templates are still held back.
    content.Arrive();
    Step(2);
    EXPECT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairHub) << "the board opened by itself once already";
    EXPECT_FALSE(Corvane::VIP::VIPClientUtil::DisableRecurrentReward) << "the home went on to the daily VIP reward in the news' place";
    // The reports page records the offers it lists under this key, so "11" here would mean that
    // the page had been shown.
    EXPECT_NE(Platform::PlayerPrefs::GetString("NewsOfferTrigger"), "11") << "the new report was not shown";
    Corvane::Offer::GUI::OfferGUIUtil::LoadPicture = nullptr;
}

// The daily VIP reward is heard only by the lair's home screen, and only once it has opened: the
// run's watchers start switched off, the opened home screen (no news to show) switches them on and
// collects a due reward, leaving it switches them off again, and a reward the server gave while
// loading opens its popup and keeps them off.
TEST_F(OffersAndNewsInTheGameTest, TheDailyVipRewardIsHeardOnlyByTheOpenedLairHomeScreen) {
    using Corvane::VIP::VIPClientUtil;
    TestSupport::HeldTemplateContent content;
    Corvane::UI::UIContent::Install(&content);
    // What a due reward reaches: the listener, if any, begins the collection by switching it off.
    const auto heard = [] {
        VIPClientUtil::DisableRecurrentReward = false;
        VIPClientUtil::OnRecurrentRewardGiven.Call();
        const bool collecting = VIPClientUtil::DisableRecurrentReward;
        VIPClientUtil::DisableRecurrentReward = false;
        return collecting;
    };
    // Today's reward was given: the watcher itself announces nothing while the test raises it.
    POCO::VIP::VipTiers::StateOf(handler->Player->VipData).LastTimeRecurrentRewardsGiven = clock->Now;
    ASSERT_NE(Corvane::App::PreloadSceneStarter::StartWatchers, nullptr);
    Corvane::App::PreloadSceneStarter::StartWatchers();
    // Read before the first probe, since the probe overwrites the switch.
    EXPECT_TRUE(VIPClientUtil::DisableRecurrentReward) << "off until the lair home has opened";
    EXPECT_FALSE(heard()) << "nobody listens at boot";
    // Undoes the probe, so that the switch found on after the lair opens is the home screen's
    // doing.
    VIPClientUtil::DisableRecurrentReward = true;

    CVUIState* lair = TestSupport::UiStateTree::State(CVUIPanelType::Lair, nullptr);
    TestSupport::UiStateTree::State<Corvane::Lair::BossHomePanel>(CVUIPanelType::LairHub, lair);
    // Gives the test a place to go to when it leaves the home screen.
    TestSupport::UiStateTree::State(CVUIPanelType::Shop, lair);
    Corvane::Game::NewsBoardScreen::BuildInLair(lair);
    lair->EnterState(nullptr);
    Step(10);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairHub);
    EXPECT_FALSE(VIPClientUtil::DisableRecurrentReward) << "the opened home screen switched the watcher on";
    // This probe leaves the switch on, so finding it off after the move to the shop shows that
    // leaving home turned it off.
    EXPECT_TRUE(heard()) << "a due reward is collected at home";

    lair->OpenSubstate(CVUIPanelType::Shop);
    Step(10);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::Shop);
    EXPECT_TRUE(VIPClientUtil::DisableRecurrentReward) << "leaving home switched it off";
    EXPECT_FALSE(heard()) << "nobody listens away from home";
    VIPClientUtil::DisableRecurrentReward = true;

    // Plays the part of a reward given while loading. The home screen clears the flag when it
    // opens, so the popup comes once for each reward.
    handler->Player->GaveVipRecurrentRewards = true;
    lair->OpenSubstate(CVUIPanelType::LairHub);
    Step(10);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairHub);
    EXPECT_FALSE(handler->Player->GaveVipRecurrentRewards) << "the reward given while loading showed its popup";
    EXPECT_TRUE(VIPClientUtil::DisableRecurrentReward) << "and keeps the watcher off";

    // The lair goes while its home listens: the reward reaches nothing.
    Platform::Object::Destroy(lair->GetGameObject());
    // The home screen's listener goes with its object, so the destruction has to take effect
    // before the probe.
    Step(2);
    EXPECT_FALSE(heard());
    // The probe left the static switch on; it is turned off again for the tests that follow.
    VIPClientUtil::DisableRecurrentReward = true;
}

// The shop's offers tab as a scene template lays it out: its links reach the tab, which fills a tile
// per offer on sale from its tile template.
TEST_F(OffersAndNewsInTheGameTest, TheOffersTabStandsInAScene) {
    Offer(6, clock->Now.AddHours(2));
    // Links name other objects of the same document, which is why the tile's parts carry names of
    // their own, such as TileTitle beside Title. The tile stands below the inactive Templates
    // object, so the pattern itself is not shown.
    const auto document = nlohmann::json::parse(R"({"objects": [
        {"name": "ShopOffers", "active": false, "components": [{"type": "OfferPanel", "fields": {
            "OfferContentHolder": {"link": "Content"}, "NoOfferElementsHolder": {"link": "NoOffers"},
            "Texture": {"link": "Picture"}, "PriceLabel": {"link": "Price"}, "TitleLabel": {"link": "Title"},
            "TimerLabel": {"link": "Timer"}, "DiscountLabel": {"link": "Discount"}, "RewardIconsParent": {"link": "Rewards"},
            "OfferMenuItemTemplate": {"link": "Tile"}, "OffersGrid": {"link": "Grid"}}}]},
        {"name": "Content", "parent": "ShopOffers"},
        {"name": "NoOffers", "parent": "ShopOffers"},
        {"name": "Picture", "parent": "Content", "components": [{"type": "Texture"}]},
        {"name": "Price", "parent": "Content", "components": [{"type": "Label"}]},
        {"name": "Title", "parent": "Content", "components": [{"type": "Label"}]},
        {"name": "Timer", "parent": "Content", "components": [{"type": "Label"}]},
        {"name": "Discount", "parent": "Content", "components": [{"type": "Label"}]},
        {"name": "Rewards", "parent": "Content"},
        {"name": "Grid", "parent": "ShopOffers", "components": [{"type": "Grid"}]},
        {"name": "Templates", "parent": "ShopOffers", "active": false},
        {"name": "Tile", "parent": "Templates", "components": [{"type": "OfferMenuItem", "fields": {
            "TitleLabel": {"link": "TileTitle"}, "MainTexture": {"link": "TilePicture"}, "SelectionBorderSprite": {"link": "TileBorder"},
            "TimerLabel": {"link": "TileTimer"}, "DiscountLabel": {"link": "TileDiscount"}}}]},
        {"name": "TileTitle", "parent": "Tile", "components": [{"type": "Label"}]},
        {"name": "TilePicture", "parent": "Tile", "components": [{"type": "Texture"}]},
        {"name": "TileBorder", "parent": "Tile", "components": [{"type": "Sprite"}]},
        {"name": "TileTimer", "parent": "Tile", "components": [{"type": "Label"}]},
        {"name": "TileDiscount", "parent": "Tile", "components": [{"type": "Label"}]}]})");
    auto parsed = Platform::SceneTemplate::Parse(document, "ShopOffers");
    ASSERT_TRUE(parsed) << parsed.Error;
    GameObject* tab = parsed.Asset->Instantiate();
    // The template's root is inactive, so the tab has to be switched on after it is made.
    tab->SetActive(true);
    auto* panel = tab->GetComponent<Corvane::Offer::GUI::OfferPanel>();
    ASSERT_NE(panel, nullptr);
    Corvane::Offer::GUI::OfferGUIUtil::LoadPicture = [](const std::string&, const std::string&, std::function<void(const std::string&)>) {};
    // Called directly, without a UI state around the panel; this is the call that fills the tiles.
    panel->StartOpeningPanel();
    ASSERT_EQ(panel->References.AllMenuItems.size(), 1u);
    auto* tile = panel->References.AllMenuItems[0].Get();
    ASSERT_NE(tile, nullptr);
    // The new tile hangs in the grid and not below Templates, where its pattern stays.
    EXPECT_EQ(tile->GetGameObject()->GetTransform().Parent(), &panel->References.MenuItemsReference.OffersGrid->GetGameObject()->GetTransform());
    EXPECT_EQ(tile->OfferConfig->Id, 6);
    EXPECT_NE(tile->TitleLabel.Get(), nullptr);
    // Copying the tile has to turn its links to the copy's own children. Otherwise every tile
    // would write its title into the template's label.
    EXPECT_NE(tile->TitleLabel->GetGameObject(), tab->GetTransform().Find("Templates/Tile/TileTitle")->GetGameObject())
        << "the tile's own label, not the template's";
    // The single offer is selected on opening, without a click.
    EXPECT_EQ(panel->References.SelectedOfferConfig->Id, 6);
    panel->FinishClosingPanel();
    Corvane::Offer::GUI::OfferGUIUtil::LoadPicture = nullptr;
}

// The shop and item-skins tutorials end on the player helpers: the flag, and the offer window that
// waits for that tutorial from the server time of its end, the triggers made on first use.
TEST_F(OffersAndNewsInTheGameTest, AFinishedShopOrItemSkinsTutorialStartsItsOffersAtTheServerTime) {
    using Corvane::Players::Player;
    using Corvane::Players::PlayerUtil;
    using POCO::Offer::OfferTriggersData;
    // Each row names one tutorial through member pointers: the function that ends it, the flag it
    // sets, the trigger it starts and the trigger it must leave alone. The two rows have Trigger
    // and Other swapped, so mixing them up fails in both.
    struct Row {
        const char* Name;
        void (*Finish)();
        bool Player::*Flag;
        DateTime OfferTriggersData::*Trigger;
        DateTime OfferTriggersData::*Other;
    } rows[] = {
        {"shop", &PlayerUtil::FinishedShopTutorial, &Player::FinishedShopTutorial, &OfferTriggersData::ShopTutorialCompletionTime,
         &OfferTriggersData::ItemSkinsTutorialCompletionTime},
        {"item skins", &PlayerUtil::FinishedItemSkinsTutorial, &Player::FinishedItemSkinsTutorial,
         &OfferTriggersData::ItemSkinsTutorialCompletionTime, &OfferTriggersData::ShopTutorialCompletionTime},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Name);
        Player& player = *handler->Player;
        // Removes the offer data, so the call must create it along with its triggers, and nothing
        // from the previous row is left over.
        player.OfferData = nullptr;
        player.*row.Flag = false;
        // The two rows share this time, which differs from the one in SetUp, so the trigger can
        // match only if it is read from the server clock.
        clock->Now = DateTime(2026, 7, 1, 9, 30, 0);
        row.Finish();
        EXPECT_TRUE(player.*row.Flag);
        ASSERT_NE(player.OfferData, nullptr);
        ASSERT_NE(player.OfferData->Triggers, nullptr);
        // A smart pointer has no ->* operator, so the raw pointer is taken to apply the member
        // pointer.
        EXPECT_EQ(player.OfferData->Triggers.get()->*row.Trigger, clock->Now);
        // A default DateTime marks a trigger that has not been set.
        EXPECT_EQ(player.OfferData->Triggers.get()->*row.Other, DateTime()) << "the other tutorial's window does not start";
    }
}

}  // namespace
