// The special events' objective lines and the soccer game's outcome sent with the level's end.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/scene/SoccerReferences.h"
#include "level/flow/scene/SpecialEventsUtil.h"
#include "meta/events/SoccerUtil.h"
#include "meta/events/SpecialEventsAsset.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Level::LevelManager;
using Corvane::Level::SpecialEventsUtil;
using Corvane::Level::SoccerAsset;
using Corvane::SpecialEvents::SoccerUtil;

// Supplies the texts the objective lines are made from and clears the static state that
// CompleteGame writes, so that one test's bonus or lines never reach the next.
class SoccerObjectivesTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        texts = std::make_shared<Corvane::Localization::LocalizationManager>();
        // The {0} takes the required lead in goals; in the reward text it takes the loot increase
        // as a percentage, so 0.5 becomes "+50% loot".
        texts->Data["WorldCup_EventTitle"] = "Win by {0} goals";
        texts->Data["SpecialEvent_LootIncrease"] = "+{0}% loot";
        Corvane::Localization::LocalizationUtil::Main = texts;
    }
    void TearDown() override {
        SpecialEventsUtil::Release();
        LevelManager::SpecialBonuses = 0.0f;
        // A test may have pointed this at a level on its own stack, which no longer exists here,
        // so it is cleared before the engine is torn down.
        LevelManager::CurrentLevel = nullptr;
        Corvane::Localization::LocalizationUtil::Main.reset();
        EngineFixture::TearDown();
        Corvane::Util::Alias::Release();
    }
    // Each entry is the lead in goals that is needed, followed by the loot increase it gives, and
    // the order of the entries is kept because it decides the bonus.
    static SoccerAsset Objectives(std::initializer_list<Corvane::Level::SoccerSpecialObjective> list) {
        SoccerAsset soccer;
        soccer.SpecialObjectives = list;
        return soccer;
    }
    // Mind the order of the arguments: the boss's score comes first, and the expected results
    // count the lead as boss minus heroes.
    static Corvane::Level::SoccerGame Score(int boss, int heroes) {
        Corvane::Level::SoccerGame game;
        game.BossScore = boss;
        game.HeroesScore = heroes;
        return game;
    }
    std::shared_ptr<Corvane::Localization::LocalizationManager> texts;
};

// The bonus is 1 plus the increase of the last reached entry, neither the sum nor the largest. At
// 4 to 1 the lead is 3 and both entries are reached: the ascending list gives 1 + 0.5 = 1.5, the
// descending one 1 + 0.2 = 1.2.
TEST_F(SoccerObjectivesTest, TheLastObjectiveReachedInTheListDecidesTheBonus) {
    const SoccerAsset ascending = Objectives({{1, 0.2f}, {3, 0.5f}});
    const SoccerAsset descending = Objectives({{3, 0.5f}, {1, 0.2f}});
    // Two rows mark the limits: a draw has a lead of 0 and reaches nothing, and a lost level earns
    // nothing even with a lead of 5. The bonus is then 0, not a neutral 1.
    const struct {
        const char* name;
        const SoccerAsset* config;
        int boss, heroes;
        bool won;
        bool firstReached, secondReached;
        float bonus;
    } rows[] = {
        {"won 4 to 1", &ascending, 4, 1, true, true, true, 1.5f},
        {"won 2 to 1", &ascending, 2, 1, true, true, false, 1.2f},
        {"won 3 to 3", &ascending, 3, 3, true, false, false, 0.0f},
        {"lost 5 to 0", &ascending, 5, 0, false, false, false, 0.0f},
        {"won 4 to 1, the larger objective first", &descending, 4, 1, true, true, true, 1.2f},
    };
    for (const auto& row : rows) {
        const auto result = SoccerUtil::ComputeSpecialObjectives(row.config, Score(row.boss, row.heroes), row.won);
        // Both lines are returned whether reached or not, and this must hold before the two
        // entries are indexed below.
        ASSERT_EQ(result.Descriptions.size(), 2u) << row.name;
        EXPECT_TRUE(result.Descriptions[0].CanShowCompletedStatus) << row.name;
        EXPECT_EQ(result.Descriptions[0].IsCompleted, row.firstReached) << row.name;
        EXPECT_EQ(result.Descriptions[1].IsCompleted, row.secondReached) << row.name;
        EXPECT_FLOAT_EQ(result.SpecialEventBonuses, row.bonus) << row.name;
    }
    // Without a configuration the result is empty rather than an error, whatever the score.
    const auto none = SoccerUtil::ComputeSpecialObjectives(nullptr, Score(4, 0), true);
    EXPECT_TRUE(none.Descriptions.empty());
    EXPECT_EQ(none.SpecialEventBonuses, 0.0f);
}

TEST_F(SoccerObjectivesTest, LinesBeforePlayAreFinishedTextsAndDescriptiveLinesAreKeys) {
    const SoccerAsset soccer = Objectives({{2, 0.5f}});
    const auto lines = SoccerUtil::GetSpecialObjectiveDescriptions(&soccer);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 1u);
    EXPECT_EQ((*lines)[0].Title, "Win by 2 goals");
    EXPECT_EQ((*lines)[0].Reward, "+50% loot");
    EXPECT_TRUE((*lines)[0].TitleIsText);
    // Before play there is no outcome yet, so the line must not offer a completed mark, unlike the
    // lines computed after the game.
    EXPECT_FALSE((*lines)[0].CanShowCompletedStatus);
    EXPECT_FALSE(SoccerUtil::GetSpecialObjectiveDescriptions(nullptr));
    // An objective list with no entries counts as no objectives: the result is absent, not an
    // empty list.
    const SoccerAsset empty;
    EXPECT_FALSE(SoccerUtil::GetSpecialObjectiveDescriptions(&empty));

    Corvane::SpecialEvents::SpecialEvent described;
    auto description = std::make_shared<Corvane::SpecialEvents::SpecialEventDescriptionAsset>();
    description->HideCheckbox = true;
    description->Descriptions = {"SpecialEventKeyA", "SpecialEventKeyB"};
    described.Description = description;
    const auto keys = SoccerUtil::GetSpecialObjectives(&described);
    ASSERT_TRUE(keys);
    ASSERT_EQ(keys->size(), 2u);
    EXPECT_EQ((*keys)[1].Title, "SpecialEventKeyB");
    EXPECT_EQ((*keys)[1].Reward, "");
    EXPECT_TRUE((*keys)[1].HideCheckbox);
    // Marks the title as a key that still has to be looked up; the soccer lines above are already
    // formatted and must not be looked up again.
    EXPECT_FALSE((*keys)[1].TitleIsText);
    EXPECT_FALSE(SoccerUtil::GetSpecialObjectives(nullptr));
    // The cast binds the temporary to a const reference so that its address can be taken; it lives
    // until the end of the statement. An event of neither kind has no lines.
    EXPECT_FALSE(SoccerUtil::GetSpecialObjectives(&(const Corvane::SpecialEvents::SpecialEvent&)Corvane::SpecialEvents::SpecialEvent{}));
}

TEST_F(SoccerObjectivesTest, TheCatalogueReadsBothKindsAndTheFirstEntryOfALevelCounts) {
    // "Advantange" is the spelling the reader expects, the same as the field's name, so the key
    // has to be written this way. Level 7 appears twice with different kinds to show which entry
    // is used.
    const auto json = nlohmann::json::parse(R"({"SpecialEvents": [
        {"LevelId": 7, "Config": {"Kind": "Soccer", "GoalCooldownInSeconds": 2.5,
                                  "SpecialObjectives": [{"Advantange": 1, "LootIncrease": 0.2}]}},
        {"LevelId": 8, "Config": {"Kind": "Description", "HideCheckbox": true, "Descriptions": ["KeyA"]}},
        {"LevelId": 7, "Config": {"Kind": "Description", "Descriptions": ["Later"]}},
        {"LevelId": 9, "Config": {"Kind": "Unknown"}}]})");
    const auto catalogue = json.get<Corvane::SpecialEvents::SpecialEventsAsset>();
    const auto* soccer = catalogue.EventOfLevel(7);
    ASSERT_NE(soccer, nullptr);
    ASSERT_TRUE(soccer->Soccer);
    EXPECT_EQ(soccer->Soccer->GoalCooldownInSeconds, 2.5f);
    ASSERT_EQ(soccer->Soccer->SpecialObjectives.size(), 1u);
    EXPECT_EQ(soccer->Soccer->SpecialObjectives[0].Advantange, 1);
    ASSERT_NE(catalogue.EventOfLevel(8), nullptr);
    EXPECT_TRUE(catalogue.EventOfLevel(8)->Description);
    // An unknown kind does not stop the rest of the catalogue from being read; that level simply
    // has no objectives.
    EXPECT_FALSE(SoccerUtil::GetSpecialObjectives(catalogue.EventOfLevel(9)));
    EXPECT_EQ(catalogue.EventOfLevel(10), nullptr);
}

TEST_F(SoccerObjectivesTest, TheEndOfASoccerLevelLeavesItsLinesAndBonusAndAnyOtherLevelSendsNoBonus) {
    auto catalogue = std::make_shared<Corvane::SpecialEvents::SpecialEventsAsset>();
    Corvane::SpecialEvents::SpecialEvent& event = catalogue->SpecialEvents.emplace_back();
    event.LevelId = 7;
    event.Soccer = std::make_shared<SoccerAsset>(Objectives({{1, 0.2f}, {3, 0.5f}}));
    Corvane::Util::Alias::Set<Corvane::SpecialEvents::SpecialEventsAsset>(catalogue);
    Corvane::Level::Level level;
    level.Id = 7;
    LevelManager::CurrentLevel = &level;
    auto* references = Platform::GameObject::Create("Soccer")->AddComponent<Corvane::Level::SoccerReferences>();
    // The soccer game exists only after a frame has run with the level set and the catalogue
    // registered, so those steps have to come first.
    Step();
    ASSERT_TRUE(references->SoccerGame);
    // A lead of 1 reaches the first objective but not the second, which needs 3, so the bonus sent
    // is 1 + 0.2.
    references->SoccerGame->BossScore = 2;
    references->SoccerGame->HeroesScore = 1;
    SoccerUtil::CompleteGame(true);
    EXPECT_FLOAT_EQ(LevelManager::SpecialBonuses, 1.2f);
    ASSERT_TRUE(SpecialEventsUtil::SpecialEventDescriptions);
    // Both objectives are left for the end screen, including the one that was missed.
    EXPECT_EQ(SpecialEventsUtil::SpecialEventDescriptions->size(), 2u);

    // The next level has no soccer game: the last game's bonus is not sent with it.
    Platform::Object::Destroy(references->GetGameObject());
    // Lets a frame pass after the references are destroyed, before the next level's end is played
    // out.
    Step();
    level.Id = 8;
    SoccerUtil::CompleteGame(true);
    // The 1.2 from the last game is still stored when CompleteGame is called, so it has to be
    // overwritten with 0, and the old lines dropped, even when there is no game to score.
    EXPECT_EQ(LevelManager::SpecialBonuses, 0.0f);
    EXPECT_FALSE(SpecialEventsUtil::SpecialEventDescriptions);
}

}  // namespace
