// The map screens' rewards as the game installs their sources, read from the shipped content: the
// level panel lists a campaign level's chest minions although the world map opens before the
// player-against-player loading stage, and the reward grid shows an opened chest's minions and the
// booster catalogue's packages.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/scene/LevelManager.h"
#include "net/records/pvp/ChestContent.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/services/AnalyticsService.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "pvp/config/ConfigAssetRows.h"
#include "screens/map/rewards/MinionDrops.h"
#include "screens/map/rewards/MultiplayerRewardGui.h"
#include "screens/map/rewards/RewardIconCreator.h"
#include "screens/map/worldmap/ISinglePlayerChestRewards.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "support/GameFixture.h"
#include "support/MapEntryScene.h"
#include "support/MapScreenFixture.h"

namespace {

using Corvane::Assets::CVAssetManager;
using Corvane::Level::LevelManager;
using Corvane::Util::Alias;
using Platform::GameObject;

// The tests share static state: the current location and level, the alias cache, the configuration
// bundles, the analytics events. SetUp brings it to a known start and TearDown clears it, so a
// test that touches further static state has to clear that too.
class MapRewardContentTest : public TestSupport::MapScreenOn<TestSupport::GameFixture> {
protected:
    void SetUp() override {
        MapScreenOn::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the rest would run on a half-built scene.
        if (HasFatalFailure()) return;
        // The drop's analytics event is read alone, whatever an earlier test recorded.
        Platform::AnalyticsService::Release();
        Platform::AssetLoader::ResetContentRoot();
        std::string error;
        ASSERT_TRUE(CVAssetManager::OpenConfigurationBundles(&error)) << error;
        // The world map's stages: the player-against-player one has not run.
        ASSERT_EQ(Alias::Get<Corvane::Multiplayer::SinglePlayerChestsAsset>(), nullptr);
        // These two must start out null, or the campaign test's later non-null checks would not
        // show that the panel did the loading.
        ASSERT_EQ(Alias::Get<Corvane::Multiplayer::Slots::Minions>(), nullptr);
    }
    void TearDown() override {
        // The campaign test points these at a location on its own stack, which is already gone
        // when TearDown runs, so they are cleared before anything else here can follow them.
        LevelManager::CurrentLocation = nullptr;
        LevelManager::CurrentLevel = nullptr;
        Corvane::GUI::Rewards::MinionDrops::Release();
        Platform::AnalyticsService::Release();
        Alias::Release();
        CVAssetManager::CloseConfigurationBundles();
        MapScreenOn::TearDown();
    }
    // A template with a frame, an icon and a quantity label.
    template <class Widget>
    static GameObject* Template(GameObject* parent, const char* name) {
        // The label sits on the template's own object, while the frame and the icon each get a
        // child object. Widget can be any component with these three fields; the tests use it with
        // both MultiplayerRewardGui and RewardItemGui.
        GameObject* object = TestSupport::MapEntryScene::Child(parent, name);
        auto* widget = object->AddComponent<Widget>();
        widget->QuantityLabel = object->AddComponent<Platform::UI::Label>();
        widget->RaritySprite = TestSupport::MapEntryScene::Child(object, "Frame")->AddComponent<Platform::UI::Sprite>();
        widget->IconSprite = TestSupport::MapEntryScene::Child(object, "Icon")->AddComponent<Platform::UI::Sprite>();
        return object;
    }
};

// Opens the panel on a level whose chests hold a minion, then switches to a level that shows none,
// to prove that the grid is both filled and emptied.
TEST_F(MapRewardContentTest, ACampaignLevelPanelListsTheMinionsOfItsShippedChests) {
    Corvane::Level::LocationAsset location;
    for (int id : {1101, 1102}) {
        Corvane::Level::Level level;
        level.Id = id;
        level.LevelConditionsRead = true;
        location.Levels.push_back(level);
    }
    // Only the address is stored, so the levels are all added first: a later push_back could
    // reallocate the vector and leave pointers to its levels dangling.
    LevelManager::CurrentLocation = &location;
    handler->Player->SetCurrentBoss(boss);
    auto* panel = TestSupport::MapEntryScene::LevelDetailPanel(2);
    GameObject* templates = TestSupport::MapEntryScene::Child(panel->GetGameObject(), "RewardTemplates");
    // With the parent inactive, the template under it is not active in the scene either. It also
    // lies outside the rewards grid, so the icon count below cannot pick it up.
    templates->SetActive(false);
    panel->MutliplayerRewardPrefab = Template<Corvane::GUI::Rewards::MultiplayerRewardGui>(templates, "Minion");
    // Reads the grid anew on each call and returns the sprite names in child order. Children
    // without the minion widget are skipped, so another kind of reward in the grid would go
    // unnoticed here.
    auto icons = [&] {
        std::vector<std::string> found;
        auto& grid = panel->RewardsGrid->GetGameObject()->GetTransform();
        for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
            if (auto* icon = grid.GetChild(i)->GetGameObject()->GetComponent<Corvane::GUI::Rewards::MultiplayerRewardGui>()) {
                found.push_back(icon->IconSprite->SpriteName);
            }
        }
        return found;
    };

    // Level 1102 is the entry at index 1 of the location, after 1101 at index 0.
    panel->OpenInformations(1, 1, 0);
    Step();
    ASSERT_EQ(LevelManager::CurrentLevel->Id, 1102);
    EXPECT_EQ(icons(), (std::vector<std::string>{"icon_minion_goblin_archer"}));
    // What the panel loaded stays for the player-against-player stage.
    EXPECT_NE(Alias::Get<Corvane::Multiplayer::SinglePlayerChestsAsset>(), nullptr);
    EXPECT_NE(Alias::Get<Corvane::Multiplayer::Slots::Minions>(), nullptr);

    // The panel is not called again: changing the current level to 1101 has to be enough to take
    // the previous level's icon out of the grid.
    LevelManager::Setup(&location.Levels[0]);
    Step();
    EXPECT_TRUE(icons().empty());
    // A lookup that fails with no more than a logged error would leave the icon checks untouched,
    // so the log is searched as well.
    for (const auto& e : Platform::LogSink::Entries()) {
        EXPECT_NE(e.Level, Platform::LogLevel::Error) << e.Message;
    }
}

TEST_F(MapRewardContentTest, AnOpenedChestShowsItsShippedMinionAndReportsItsDrop) {
    Corvane::GUI::Rewards::RewardIconCreator creator;
    creator.RewardsParent = GameObject::Create("Grid");
    GameObject* templates = GameObject::Create("Templates");
    templates->SetActive(false);
    creator.MultiplayerItemPrefab = Template<Corvane::Players::RewardItemGui>(templates, "Minion");
    auto chest = std::make_shared<POCO::Multiplayer::ChestContent>();
    auto minion = std::make_shared<POCO::Multiplayer::Minion>();
    minion->ArchetypeId = 1;
    minion->ModelId = 101;
    // The same minion goes in twice to exercise the grouping: two equal entries must give one icon
    // with the quantity 2, not two icons.
    chest->Minions.emplace(std::vector{minion, minion});
    Corvane::Players::RewardsIconBundle bundle;
    bundle.MultiplayerChests.emplace(std::vector{chest});

    creator.CreateIcons(bundle, Corvane::GUI::Rewards::IconsToCreate::All);
    ASSERT_EQ(creator.RewardObjects.size(), 1u);
    auto* widget = creator.RewardObjects[0]->GetComponent<Corvane::Players::RewardItemGui>();
    EXPECT_EQ(widget->IconSprite->SpriteName, "icon_minion_goblin_archer");
    EXPECT_EQ(widget->QuantityLabel->Text(), "2");
    // One event is expected for the pair, not one per minion. The exact count holds because SetUp
    // released the analytics service before the test.
    ASSERT_EQ(Platform::AnalyticsService::EngineEvents().size(), 1u);
    EXPECT_EQ(Platform::AnalyticsService::EngineEvents()[0].Name, "Mult - Minion Drop");
    // The parameters are compared as raw text, so a change in spacing or key order fails here even
    // if the JSON means the same.
    EXPECT_EQ(Platform::AnalyticsService::EngineEvents()[0].Parameters, R"({"MinionDrop":"GoblinArcher"})");
}

TEST_F(MapRewardContentTest, ABoosterPackageShowsTheShippedCataloguesLook) {
    // This comes first because the holder is reached through the alias, and the next line asserts
    // that it is there before it is used.
    Alias::InitCacheWithEssentialsSingletons();
    ASSERT_NE(Alias::Holder.Get(), nullptr);
    ASSERT_TRUE(Alias::Holder->LoadAuthored("holder"));
    Corvane::GUI::Rewards::RewardIconCreator creator;
    creator.RewardsParent = GameObject::Create("Grid");
    GameObject* templates = GameObject::Create("Templates");
    templates->SetActive(false);
    creator.BoosterRewardPrefab = Template<Corvane::Players::RewardItemGui>(templates, "Booster");
    POCO::RewardInfo reward;
    // The list is optional and starts out empty of a value, so it has to be created before the
    // loop can push into it.
    reward.BoosterReward.emplace();
    // One id the catalogue has and one it lacks, in the same reward, so that the unknown one is
    // shown not to disturb the icon of the other.
    for (int id : {1, 999}) {
        auto booster = std::make_shared<POCO::BoosterReward>();
        booster->BoosterId = id;
        reward.BoosterReward->push_back(booster);
    }

    creator.CreateIcons(reward, Corvane::GUI::Rewards::IconsToCreate::Booster);
    // The catalogue lacks booster 999: it shows nothing.
    ASSERT_EQ(creator.RewardObjects.size(), 1u);
    EXPECT_EQ(creator.RewardObjects[0]->Name(), "B1Booster");
    auto* widget = creator.RewardObjects[0]->GetComponent<Corvane::Players::RewardItemGui>();
    // The reward holds just the booster's id, so both the icon and the frame have to be looked up
    // in the catalogue.
    EXPECT_EQ(widget->IconSprite->SpriteName, "Booster-Level-Common");
    EXPECT_EQ(widget->RaritySprite->SpriteName, "Item-Quality-Common");
}

}  // namespace
