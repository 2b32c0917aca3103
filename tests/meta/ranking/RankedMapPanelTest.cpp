// The ranked level panel: the current level's names, its objectives in order with their children and
// then its special objectives, the boosters it drops, and the play button's power-up analytics and
// level start.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/ScopedSlot.h"
#include "level/flow/Level.h"
#include "level/flow/LocationAsset.h"
#include "level/flow/conditions/LevelConditionReader.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/powerups/PowerUpAsset.h"
#include "meta/ranking/IRankedLevelView.h"
#include "meta/ranking/RankedMapPanel.h"
#include "meta/ranking/RankedScreenLayout.h"
#include "game/RankingTemplateTypes.h"
#include "game/CompositionRoot.h"
#include "meta/shop/BoosterCollectionAsset.h"
#include "platform/engine/GameObject.h"
#include "platform/services/AnalyticsService.h"
#include "platform/ui/Sprite.h"
#include "player/helpers/RewardItemGui.h"
#include "support/MapScreenFixture.h"

namespace {

using Corvane::Ranking::IRankedLevelView;
using Corvane::Ranking::RankedMapPanel;
using Platform::GameObject;

// The world map's side as a test sees it: the rows it set up, the special objectives' last row, the
// power-up popup it was asked for and the level it started.
class RecordingLevelView final : public IRankedLevelView {
public:
    // The row is renamed so that a test can read the condition and its state from the object
    // alone: condition 7 completed becomes "Row7Done", condition 10 still open becomes "Row10".
    void SetupObjectiveRow(GameObject& row, Corvane::Gameplay::Level::ILevelCondition& condition, bool completed) override {
        row.SetName("Row" + std::to_string(condition.Id) + (completed ? "Done" : ""));
        // Kept in call order with nothing removed, so a test that opens the panel twice has to
        // clear the list in between.
        Rows.push_back(condition.Id);
    }
    // The name is copied at the call, so the check does not depend on the row still existing. As
    // the rows were renamed when they were set up, the name tells which condition came last; a
    // null row is written down as "none".
    void SetupSpecialObjectives(int levelId, GameObject* lastCondition, Platform::Transform&, Platform::UI::Widget&, GameObject*,
                                Platform::Transform&) override {
        SpecialLevel = levelId;
        LastBeforeSpecial = lastCondition != nullptr ? lastCondition->Name() : "none";
    }
    // The popup does not answer by itself: the callback is kept, and the test plays the user by
    // calling it with accepted or cancelled and the chosen power-ups.
    void OpenPowerUpPopup(Corvane::Level::Level& level, PowerUpsChosen chosen) override {
        PopupLevel = level.Id;
        Chosen = std::move(chosen);
    }
    // Only the id and the number of power-ups are kept, as the references need not outlive the
    // call.
    void PlayLevel(Corvane::Level::LocationAsset&, Corvane::Level::Level& level, const PowerUps& powerUps) override {
        Played = level.Id;
        PlayedWith = powerUps.size();
    }

    std::vector<int> Rows;
    int SpecialLevel = 0;
    std::string LastBeforeSpecial;
    int PopupLevel = 0;
    PowerUpsChosen Chosen;
    // Zero stands for no level started, which the cancel test relies on; the level used here has
    // the id 100001.
    int Played = 0;
    std::size_t PlayedWith = 0;
};

class RankedMapPanelTest : public TestSupport::MapScreenFixture {
protected:
    // The base fixture goes first because its handler and boss are used on the next line. The
    // view, the current location and the current level are in place before the panel is built and
    // activated.
    void SetUp() override {
        MapScreenFixture::SetUp();
        handler->Player->SetCurrentBoss(boss);
        viewSlot.emplace(IRankedLevelView::Current, &view);
        // The recorded events are static state. Dropping them here lets a test compare whole lists
        // and read the first resource event without meeting those of an earlier test.
        Platform::AnalyticsService::Release();
        level.Id = 100001;
        level.Name = "RankedArena1";
        location.MapName = "LOC_RANKED";
        // The manager holds plain pointers to members of this fixture, so TearDown has to clear
        // them before the fixture object goes.
        Corvane::Level::LevelManager::CurrentLocation = &location;
        Corvane::Level::LevelManager::CurrentLevel = &level;
        // The screen's template names the interface's types and the ranked screens' own.
        Corvane::Game::CompositionRoot::RegisterInterfaceTemplateTypes();
        Corvane::Game::RankingTemplateTypes::Register();
        panel = Corvane::Ranking::RankedScreenLayout::BuildMap(nullptr);
        // A fatal failure in SetUp keeps googletest from running the test body, so the tests use
        // the panel without checking it again.
        ASSERT_NE(panel, nullptr);
        panel->GetGameObject()->SetActive(true);
    }
    // The engine is reset first, while the view and the current level are still set, so whatever
    // the dying objects still look up is there. Only then are the pointers taken away, and the
    // base fixture comes last as it was set up first.
    void TearDown() override {
        Platform::Engine::Reset();
        viewSlot.reset();
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        Corvane::Level::LevelManager::CurrentLocation = nullptr;
        Platform::AnalyticsService::Release();
        MapScreenFixture::TearDown();
    }
    // A condition tree from its text, as the level data carries it.
    static std::shared_ptr<Corvane::Gameplay::Level::ILevelCondition> Condition(const std::string& text) {
        std::string error;
        auto condition = Corvane::Gameplay::Level::LevelConditionReader::Read(text, error);
        // EXPECT is used because the ASSERT macros need a function returning void. A text that
        // cannot be read therefore comes back as null, and the caller asserts on it before use.
        EXPECT_TRUE(condition) << error;
        return condition;
    }

    // Declared before the slot that points to it, so it is destroyed after the slot.
    RecordingLevelView view;
    std::optional<Corvane::Util::ScopedSlot<IRankedLevelView*>> viewSlot;
    Corvane::Level::Level level;
    Corvane::Level::LocationAsset location;
    // Belongs to the engine's objects, not to the fixture; it must not be used after the engine
    // reset in TearDown.
    RankedMapPanel* panel = nullptr;
};

TEST_F(RankedMapPanelTest, APowerUpOfTypeLootBoughtWithRubiesSendsFourEventsAndStartsTheLevel) {
    panel->OpenPanel();
    Step(2);
    panel->OnPlayButton();
    // These two stop the test before an unset callback would be called.
    ASSERT_EQ(view.PopupLevel, 100001);
    ASSERT_TRUE(view.Chosen);
    Corvane::PowerUps::PowerUpAsset loot;
    loot.Type = Corvane::PowerUps::PowerUpType::Loot;
    // Currency type 2 is what the resource event below has to report as "HardCurrency", and the
    // price of 40 is its amount.
    loot.CurrencyType = 2;
    loot.Price = 40;
    // The power-up is passed by address and lives on this stack frame, which covers the call and
    // the checks after it.
    view.Chosen(true, {&loot});
    // Only the ids are copied out, so the comparison covers their order and number; one more
    // design event would fail it.
    std::vector<std::string> design;
    for (const auto& e : Platform::AnalyticsService::DesignEvents()) design.push_back(e.Id);
    // The last id ends in the class of the boss set current in SetUp. It is worked out from that
    // boss, so the test follows the fixture if its class changes.
    const std::vector<std::string> expected = {"Level - General:UsedPowerUp:Loot", "PowerUp - General:UsedPowerUp:Loot",
                                               "PowerUp - General:Loot:" + Corvane::Utils::EnumCache<Corvane::Units::UnitClassNew>::String(boss->UnitType.Class)};
    EXPECT_EQ(design, expected);
    // The fourth is the sink (the additional-events check may add its totals after it).
    ASSERT_FALSE(Platform::AnalyticsService::ResourceEvents().empty());
    const auto& sink = Platform::AnalyticsService::ResourceEvents()[0];
    EXPECT_EQ(sink.FlowType, Platform::AnalyticsService::Flow::Sink);
    EXPECT_EQ(sink.Currency, "HardCurrency");
    EXPECT_EQ(sink.ItemType, "PowerUp");
    EXPECT_EQ(sink.ItemId, "Loot");
    EXPECT_EQ(sink.Amount, 40.0f);
    EXPECT_EQ(view.Played, 100001);
    // The accepted power-up also has to reach the level start, not just the analytics.
    EXPECT_EQ(view.PlayedWith, 1u);
}

TEST_F(RankedMapPanelTest, ACancelledPowerUpPopupSendsNothingAndStartsNoLevel) {
    // The panel is not opened first: the play button needs only the current level that SetUp has
    // put in place.
    panel->OnPlayButton();
    ASSERT_TRUE(view.Chosen);
    Corvane::PowerUps::PowerUpAsset health;
    // A power-up is passed along with the refusal, so it is the flag, not an empty list, that has
    // to stop the events and the start.
    view.Chosen(false, {&health});
    EXPECT_TRUE(Platform::AnalyticsService::DesignEvents().empty());
    EXPECT_TRUE(Platform::AnalyticsService::ResourceEvents().empty());
    EXPECT_EQ(view.Played, 0);
}

TEST_F(RankedMapPanelTest, ObjectivesAreDrawnInOrderWithTheirChildrenAndTheSpecialObjectivesComeAfterTheLast) {
    auto first = Condition(R"({"$type":"KillXHeroesCondition","Id":7,"ShowInObjectives":true,"IsOptional":true,"HeroesToKill":3})");
    // The children name their father by "$ref":"1", which points back to the "$id":"1" of the
    // object around them, so the reader has to link the tree in both directions. Child 11 is not
    // shown in the objectives.
    auto second = Condition(R"({"$id":"1","$type":"KillXHeroesCondition","Id":8,"ShowInObjectives":true,"HeroesToKill":5,"HasChilds":true,
        "Childs":{"$type":"List","$values":[
          {"$type":"KillXHeroesCondition","Id":10,"ShowInObjectives":true,"HeroesToKill":2,"Father":{"$ref":"1"}},
          {"$type":"KillXHeroesCondition","Id":11,"ShowInObjectives":false,"HeroesToKill":2,"Father":{"$ref":"1"}}]}})");
    auto hidden = Condition(R"({"$type":"KillXHeroesCondition","Id":9,"ShowInObjectives":false,"HeroesToKill":1})");
    ASSERT_TRUE(first && second && hidden);
    // The hidden condition stands between the two shown ones, so skipping it must not end the
    // list.
    level.LevelConditions = {first, hidden, second};
    handler->Player->OptionalConditionsCompleted = {7};
    panel->OpenPanel();
    Step(2);
    // Traced: 7 is drawn, 9 is hidden, 8 is drawn, then its child 10; child 11 is hidden.
    EXPECT_EQ(view.Rows, (std::vector<int>{7, 8, 10}));
    EXPECT_EQ(view.SpecialLevel, 100001);
    // The last row drawn is the last shown child of the last condition.
    EXPECT_EQ(view.LastBeforeSpecial, "Row10");
    // The optional condition the player completed takes the completed row.
    EXPECT_EQ(panel->Created()[0]->Name(), "Row7Done");
    EXPECT_EQ(panel->LocationNameLabel->DesiredKey, "LOC_RANKED");
    EXPECT_EQ(panel->LevelNameLabel->DesiredKey, "RankedArena1");

    // Every opening rebuilds its rows.
    panel->ClosePanel();
    Step(2);
    level.LevelConditions.clear();
    // The recorder adds up over openings; without this the 7, 8 and 10 of the first one would
    // still be here.
    view.Rows.clear();
    panel->OpenPanel();
    Step(2);
    EXPECT_TRUE(view.Rows.empty());
    // Without conditions there is no last row, so the special objectives are set up with a null
    // one.
    EXPECT_EQ(view.LastBeforeSpecial, "none");
    Step(2);
    EXPECT_TRUE(panel->Created().empty());
}

TEST_F(RankedMapPanelTest, EachDroppedBoosterOfTheCatalogueGetsARewardRowWithItsIconAndRarity) {
    auto* holder = Corvane::Utils::ConfigAssetHolder::Instance();
    ASSERT_NE(holder, nullptr);
    // Taken by reference, so the lists set below are those of the holder's own asset.
    auto& catalogue = holder->Edit<Corvane::Booster::BoosterCollectionAsset>();
    // Whichever list its id's kind reads, the booster is there.
    Corvane::Booster::ShopBooster booster;
    booster.Infos.Id = 1500;
    booster.IconName = "Booster-Gold";
    booster.Rarity = Corvane::Units::Items::ItemRarity::Rare;
    catalogue.ShopBoosters = {booster};
    Corvane::Booster::LevelBooster asLevel;
    // Assigning through the base copies the shared part, here id, icon and rarity, and leaves the
    // level booster's own members at their defaults.
    static_cast<Corvane::Booster::BaseBooster&>(asLevel) = booster;
    catalogue.LevelBoosters = {asLevel};
    // Booster 1501 is in neither list, so of the two drops only 1500 gets a row, which is why one
    // created object is expected.
    level.LevelLoot.BoosterDropChance = {{1500, 10}, {1501, 5}};
    panel->OpenPanel();
    Step(2);
    ASSERT_EQ(panel->Created().size(), 1u);
    auto* gui = panel->Created()[0]->GetComponent<Corvane::Players::RewardItemGui>();
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->Booster, 1500);
    EXPECT_EQ(gui->IconSprite->SpriteName, "Booster-Gold");
    EXPECT_EQ(gui->RaritySprite->SpriteName, "Item-Quality-Rare");
}

}  // namespace
