// The offers the game ships, as the composition root registers their catalogue: read from the
// content's bundles, the offer that ends first reaches the lair's offer icon with its title from the
// shipped text table, the count covers the permanent offer too, and the shipped report of the dated
// offer opens the news board by itself on its reports page, where its row stands.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/assets/CVAssetManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "game/NewsBoardScreen.h"
#include "meta/news/NewsOfferItem.h"
#include "meta/news/NewsScriptableObject.h"
#include "meta/offers/OfferClientUtil.h"
#include "meta/offers/OfferCollectionAsset.h"
#include "meta/offers/OfferGUIUtil.h"
#include "meta/offers/OfferUtil.h"
#include "app/PreloadSceneStarter.h"
#include "player/helpers/PlaythroughConfigurationAsset.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "player/model/Player.h"
#include "social/news/NewsPanel.h"
#include "support/OfferGameFixture.h"
#include "support/HeldTemplateContent.h"
#include "support/PlayedTutorialsOfTheGame.h"
#include "support/ShippedTexts.h"
#include "screens/lair/BossHomePanel.h"
#include "support/UiStateTree.h"
#include "tutorial/engine/TutorialManager.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using Corvane::Util::Alias;
using Platform::DateTime;
using Platform::GameObject;

// Every test here reads the real content bundles under a clock the test sets, on top of the base
// fixture's offer game.
class OfferContentInTheGameTest : public TestSupport::OfferGameFixture {
protected:
    void SetUp() override {
        OfferGameFixture::SetUp();
        // Inside the shipped winter offer's window (2026-12-01 to 2028-01-01).
        clock->Now = DateTime(2026, 12, 29, 12, 0, 0, Platform::DateTimeKind::Utc);
        // The content root is reset before the bundles are opened, so that they are looked up in
        // the shipped content.
        Platform::AssetLoader::ResetContentRoot();
        std::string error;
        // A fatal failure in SetUp makes the test framework skip the test body but still run
        // TearDown. A missing bundle is therefore reported once, with its error, and not as a
        // string of null catalogues.
        ASSERT_TRUE(Corvane::Assets::CVAssetManager::OpenConfigurationBundles(&error)) << error;
    }
    // The base goes first, while the bundles are still open, and then the bundles and the loaded
    // text table are let go. The table must not last into the next test, where its keys would be
    // found without being loaded.
    void TearDown() override {
        OfferGameFixture::TearDown();
        Corvane::Assets::CVAssetManager::CloseConfigurationBundles();
        Corvane::Localization::LocalizationUtil::Main.reset();
    }

};

TEST_F(OfferContentInTheGameTest, TheShippedCatalogueLoadsWithItsPicturesAndTexts) {
    Alias::Cache<Corvane::Offer::OfferCollectionAsset>();
    const auto catalogue = Alias::Get<Corvane::Offer::OfferCollectionAsset>();
    ASSERT_NE(catalogue, nullptr) << "the catalogue loads from the essential bundle";
    ASSERT_EQ(catalogue->Offers.size(), 2u);
    TestSupport::LoadShippedTexts();
    std::string reason;
    auto pictures = Platform::AssetBundle::Open("sprites/offers", &reason);
    ASSERT_NE(pictures, nullptr) << reason;
    // Checks each offer's links to other content: the title key against the text table, the three
    // picture names against the bundle. A name that leads nowhere fails here with the key or
    // picture printed.
    for (const auto& offer : catalogue->Offers) {
        ASSERT_TRUE(offer->TitleNameKey.has_value()) << offer->Id;
        EXPECT_TRUE(Corvane::Localization::LocalizationUtil::LocalizationKeyExistOnDictionay(*offer->TitleNameKey)) << *offer->TitleNameKey;
        // Walks the addresses of the three optional names, so the first star reaches the optional
        // and the second its text. The assertion before the second keeps an empty one from being
        // read.
        for (const auto* picture : {&offer->MenuItemTexturePath, &offer->MainTexturePath, &offer->LairIconTexturePath}) {
            ASSERT_TRUE(picture->has_value()) << offer->Id;
            EXPECT_TRUE(pictures->Contains(**picture)) << **picture;
        }
        // The chain stops at the first null, so no link is followed before it is known to exist.
        ASSERT_TRUE(offer->Rewards && offer->Rewards->Loot && offer->Rewards->Loot->Fragments) << "the drop lists walk every offer's fragments";
    }
    // These keys belong to no single offer, so the loop above does not cover them.
    for (const char* key : {"OfferTimer", "OfferDiscountLabel", "NoOffersLabel", "GenericNoneUpper"}) {
        EXPECT_TRUE(Corvane::Localization::LocalizationUtil::LocalizationKeyExistOnDictionay(key)) << key;
    }
}

TEST_F(OfferContentInTheGameTest, ThePlayersLoadSetsTheShippedPlaythroughsWhichOpenTheShippedOffers) {
    // Cleared so that the check before the load starts with no playthroughs, whatever was set up
    // earlier.
    Corvane::Players::PlaythroughClientUtil::PlaythroughInfo = nullptr;
    Alias::Cache<Corvane::Offer::OfferCollectionAsset>();
    Alias::Cache<Corvane::Players::PlaythroughConfigurationAsset>();
    const auto catalogue = Alias::Get<Corvane::Offer::OfferCollectionAsset>();
    ASSERT_NE(catalogue, nullptr);
    ASSERT_FALSE(catalogue->Offers.empty());
    EXPECT_FALSE(Corvane::Offer::OfferUtil::IsOfferPlaythroughActive(*catalogue->Offers[0], nullptr, clock->Now))
        << "before the load no playthrough is offered";

    // What the start-up runs once the player is loaded, as the composition root installed it.
    ASSERT_NE(Corvane::App::PreloadSceneStarter::StartWatchers, nullptr);
    // Run by hand in place of the start-up. The checks below all depend on it, as the same
    // question about the first offer was answered with false just before.
    Corvane::App::PreloadSceneStarter::StartWatchers();

    const auto* campaign = Corvane::Players::PlaythroughClientUtil::GetConfig(0);
    ASSERT_NE(campaign, nullptr) << "the shipped campaign's window";
    EXPECT_FALSE(campaign->IsLimited);
    const auto& offered = Corvane::Players::PlaythroughClientUtil::GetAvailablePlaythroughs();
    // Only the campaign is expected: no tutorial has been played in this test, and the clock
    // stands at 2026-12-29, outside the limited window.
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].Index, 0);
    TestSupport::LoadShippedTexts();
    EXPECT_TRUE(Corvane::Localization::LocalizationUtil::LocalizationKeyExistOnDictionay(offered[0].NameKey)) << offered[0].NameKey;
    for (const auto& offer : catalogue->Offers) {
        EXPECT_TRUE(Corvane::Offer::OfferUtil::IsOfferPlaythroughActive(*offer, nullptr, clock->Now)) << offer->Id;
    }
}

// The shipped Dragon's Crawl is offered only inside its window (2027-02-01 to 2027-02-15, UTC) and
// only to a player who has played the playthroughs' tutorial, as the game's tutorial manager answers.
TEST_F(OfferContentInTheGameTest, TheShippedPlaythroughsAreOfferedInTheirWindowsToAPlayerPastTheirTutorial) {
    Alias::Cache<Corvane::Players::PlaythroughConfigurationAsset>();
    // One case: the time and tutorial state going in, and the playthrough indexes expected out.
    // The name is printed when a case fails.
    struct Row {
        const char* name;
        DateTime now;
        bool tutorialPlayed;
        std::vector<int> offered;
    };
    // The window includes its first moment and excludes its last. At 2027-02-01 00:00:00 index 6
    // is offered, one second earlier it is not, and at 2027-02-15 00:00:00 it is already gone.
    const Row rows[] = {
        // Freedom Bringer (3) and Gladiator (4) are offered for good past the tutorial, the Dragon's
        // Crawl (6) only in its window: inside it, four playthroughs show the map's strip.
        {"inside the window", DateTime(2027, 2, 7, 12, 0, 0, Platform::DateTimeKind::Utc), true, {0, 3, 4, 6}},
        {"inside the window, its tutorial not played", DateTime(2027, 2, 7, 12, 0, 0, Platform::DateTimeKind::Utc), false, {0}},
        {"the moment it opens", DateTime(2027, 2, 1, 0, 0, 0, Platform::DateTimeKind::Utc), true, {0, 3, 4, 6}},
        {"the moment it ends", DateTime(2027, 2, 15, 0, 0, 0, Platform::DateTimeKind::Utc), true, {0, 3, 4}},
        {"before it", DateTime(2027, 1, 31, 23, 59, 59, Platform::DateTimeKind::Utc), true, {0, 3, 4}},
    };
    for (const Row& row : rows) {
        clock->Now = row.now;
        // The tutorial state is set anew for each row, as the rows share one tutorial manager. The
        // second row puts it back to that of a new player, so the third has to play the tutorials
        // again.
        if (row.tutorialPlayed) {
            TestSupport::PlayTheLairsTutorials();
        } else {
            Corvane::Players::Player novice;
            Corvane::Tutorials::TutorialManager::Current->SetInitialFeatureStatus(novice);
        }
        // Comes after the clock and the tutorial state are set, so the list read next answers for
        // this row.
        Corvane::App::PreloadSceneStarter::StartWatchers();
        std::vector<int> offered;
        for (const auto& playthrough : Corvane::Players::PlaythroughClientUtil::GetAvailablePlaythroughs()) offered.push_back(playthrough.Index);
        // Compares whole lists, so a playthrough too many or in another order fails as well as a
        // missing one.
        EXPECT_EQ(offered, row.offered) << row.name;
    }
    // The last row left the clock before the window, so the configuration is found by its index
    // even while the playthrough is not offered.
    const auto* crawl = Corvane::Players::PlaythroughClientUtil::GetConfig(6);
    ASSERT_NE(crawl, nullptr);
    EXPECT_TRUE(crawl->IsLimited);
    EXPECT_FALSE(crawl->IsMonthly) << "a window's button counts down";
    TestSupport::LoadShippedTexts();
    EXPECT_EQ(Corvane::Localization::LocalizationUtil::GetLocalizedText("PlaythroughCrawlingDragon"), "The Dragon's Crawl");
}

TEST_F(OfferContentInTheGameTest, TheShippedOfferReachesTheLairIconAndOpensTheNewsOnItsReport) {
    // A player who has played the lair's tutorials: the shop's offers are open.
    TestSupport::PlayTheLairsTutorials();
    TestSupport::LoadShippedTexts();
    TestSupport::HeldTemplateContent content;
    Corvane::UI::UIContent::Install(&content);
    // The board's rows come from the bundle "news/items": the shipped row of the offer's report.
    Alias::Cache<Corvane::News::NewsScriptableObject>();
    const auto news = Alias::Get<Corvane::News::NewsScriptableObject>();
    ASSERT_NE(news, nullptr);
    std::shared_ptr<Corvane::News::NewsInfo> report;
    // Picks the report by its type and not by its place in the list. If several were of the offer
    // type, the last would be taken.
    for (const auto& listed : news->Reports) {
        if (listed->Type == Corvane::News::NewsInfoTriggerType::Offer) report = listed;
    }
    ASSERT_NE(report, nullptr) << "the shipped news names an offer";
    EXPECT_EQ(report->OfferId, 1);
    // The row's template is read from the report's own asset name and stored under that same name,
    // which is how the board's request for it is met once the content arrives.
    auto document = Platform::AssetLoader::ReadJson("bundles/news/items", report->AssetName);
    ASSERT_TRUE(document) << document.Error;
    auto row = Platform::SceneTemplate::Parse(*document.Asset, report->AssetName);
    ASSERT_TRUE(row) << row.Error;
    content.Templates[report->AssetName] = row.Asset->Prototype();
    std::vector<std::string> pictures;
    // Stands in for the picture loading: it notes the path asked for, such as
    // "sprites/offers/WinterHoard-Icon", and answers at once with the bare name, which the texture
    // check below then finds. It holds the local list by reference, so it must be removed before
    // the test ends.
    Corvane::Offer::GUI::OfferGUIUtil::LoadPicture = [&pictures](const std::string& bundle, const std::string& name,
                                                                   std::function<void(const std::string&)> loaded) {
        pictures.push_back(bundle + "/" + name);
        loaded(name);
    };

    CVUIState* lair = TestSupport::UiStateTree::State(CVUIPanelType::Lair, nullptr);
    CVUIState* home = TestSupport::UiStateTree::State<Corvane::Lair::BossHomePanel>(CVUIPanelType::LairHub, lair);
    // The board is built under the lair before the lair is entered, so that the report has a panel
    // to open.
    Corvane::Game::NewsBoardScreen::BuildInLair(lair);
    // Finds a part of the icon by its path below the home screen, for example
    // "OfferIcon/OfferTimer".
    const auto icon = [home](const char* name) {
        return home->GetGameObject()->GetTransform().Find(std::string("OfferIcon/") + name)->GetGameObject();
    };
    lair->EnterState(nullptr);
    Step(10);
    // The lair is entered and stepped first, and only then is the held content delivered, so the
    // screens go through a wait for it as well.
    content.Arrive();
    Step(2);

    // The name label's parent is the icon itself, so this asks whether the whole icon is active.
    EXPECT_TRUE(icon("OfferName")->GetTransform().Parent()->GetGameObject()->ActiveSelf()) << "the icon is shown";
    EXPECT_EQ(icon("OfferName")->GetComponent<Platform::UI::Label>()->Text(), "Winter Hoard") << "the offer ending first";
    EXPECT_EQ(icon("OfferCount")->GetComponent<Platform::UI::Label>()->Text(), "2") << "the permanent offer counts too";
    // Searching backwards from position 0 can only match at the start, so 0 means the text begins
    // with the prefix. The line after next then pins the full text.
    EXPECT_EQ(icon("OfferTimer")->GetComponent<Platform::UI::Label>()->Text().rfind("Ends in ", 0), 0u)
        << icon("OfferTimer")->GetComponent<Platform::UI::Label>()->Text();
    // Noon on 2026-12-29 to noon on 2027-12-29 is 365 days, two more reach noon on 2027-12-31, and
    // 12 hours remain to midnight.
    EXPECT_EQ(icon("OfferTimer")->GetComponent<Platform::UI::Label>()->Text(), "Ends in 367d 12h") << "to 2028-01-01 from noon on 2026-12-29";
    EXPECT_EQ(icon("OfferPicture")->GetComponent<Platform::UI::Texture>()->TextureName, "WinterHoard-Icon");
    EXPECT_NE(std::find(pictures.begin(), pictures.end(), "sprites/offers/WinterHoard-Icon"), pictures.end());

    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairNews) << "a report of an offer not listed before";
    // The cast gives null for a panel of another type, which the assertion catches before the
    // board is used.
    auto* board = dynamic_cast<Corvane::Social::NewsPanel*>(CVUIState::CurrentState()->Panel.Get());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->ShownTab(), Corvane::Social::NewsStartupFilter::Reports);
    Platform::Transform& pages = board->Grid->GetGameObject()->GetTransform();
    ASSERT_EQ(pages.ChildCount(), 1u);
    auto* shown = pages.GetChild(0)->GetGameObject()->GetComponent<Corvane::News::NewsOfferItem>();
    ASSERT_NE(shown, nullptr);
    // Compares pointers: the row shows the very report found in the news list and not an equal
    // copy.
    EXPECT_EQ(shown->Data(), report);
    // The stored text is the id of the report's offer, 1. This record is what keeps the board shut
    // on the return home below.
    EXPECT_EQ(Platform::PlayerPrefs::GetString("NewsOfferTrigger"), "1");

    // Back home the report is recorded: the board stays shut.
    lair->OpenSubstate(CVUIPanelType::LairHub);
    Step(10);
    EXPECT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairHub);
    // The lair is destroyed and stepped while the held content and the picture loader are still in
    // place, so nothing still running in it reaches for something gone.
    Platform::Object::Destroy(lair->GetGameObject());
    Step(2);
    // Removed because it refers to this test's picture list, which ends with the test.
    Corvane::Offer::GUI::OfferGUIUtil::LoadPicture = nullptr;
}

}  // namespace
