// Ranked levels in the game: the boss skills learn that the level being played is ranked from its
// id's type, and the high-score rule's points reach the ranked HUD panel, which counts up to them.

#include <gtest/gtest.h>

#include "app/localization/LabelGroup.h"

#include <memory>

#include "game/GameScenes.h"
#include "level/flow/Level.h"
#include "level/flow/conditions/HighScoreCondition.h"
#include "level/flow/scene/LevelManager.h"
#include "level/presentation/services/BossSkillPresentation.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "screens/map/ingame/InGameRankedPanel.h"
#include "support/GameFixture.h"

namespace {

using namespace Corvane;

class RankedLevelsInTheGameTest : public TestSupport::GameFixture {
protected:
    void TearDown() override {
        Level::LevelManager::CurrentLevel = nullptr;
        Level::LevelManager::Score() = 0;
        GameFixture::TearDown();
        Platform::Tweening::Tweens::Release();
    }
};

TEST_F(RankedLevelsInTheGameTest, TheBossSkillsPlayALevelAsRankedByItsIdsType) {
    Gameplay::Gfx::BossSkillPresentation services;
    EXPECT_FALSE(services.IsRankedLevel()) << "no level is played";
    // Ids above 99999 are ranked levels; the others are normal, elite, heroic, berserk, guild-raid
    // or live-event ones.
    const struct {
        int id;
        bool ranked;
    } rows[] = {{100000, true}, {123456, true}, {99999, false}, {1101, false}, {2001, false}, {3001, false}, {10000, false}, {-1, false}};
    for (const auto& row : rows) {
        Level::Level level;
        level.Id = row.id;
        Level::LevelManager::CurrentLevel = &level;
        EXPECT_EQ(services.IsRankedLevel(), row.ranked) << row.id;
        Level::LevelManager::CurrentLevel = nullptr;
    }
}

TEST_F(RankedLevelsInTheGameTest, TheHighScoreRulesPointsReachTheRankedPanel) {
    ASSERT_NE(Gameplay::Level::HighScoreCondition::UpdateScore, nullptr);
    // The level display's ranked panel as the content ships it (a ranked level's spawner names it).
    Game::GameScenes::Register();
    const Platform::SceneTemplate* shipped = Game::GameScenes::Template("game/RankedPanel");
    ASSERT_NE(shipped, nullptr);
    Platform::GameObject* holder = shipped->Instantiate(nullptr);
    Step();
    auto* panel = holder->GetComponent<GUI::Panels::InGameRankedPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->ScoreLabelGroup.Get(), nullptr);
    ASSERT_EQ(panel->ScoreLabelGroup->Labels.size(), 2u);
    Level::LevelManager::Score() = 1250;
    Gameplay::Level::HighScoreCondition::UpdateScore(Level::LevelManager::Score());
    Step(40);
    EXPECT_EQ(panel->CurrentScore(), 1250);
    for (const auto& shown : panel->ScoreLabelGroup->Labels) {
        ASSERT_NE(shown.Get(), nullptr);
        EXPECT_EQ(shown->Text(), "001250") << "the text and its outline";
    }

    // With the panel gone, points change nothing and reach nothing.
    Platform::Object::Destroy(holder);
    Step();
    EXPECT_EQ(GUI::Panels::InGameRankedPanel::Instance(), nullptr);
    Level::LevelManager::Score() = 1400;
    Gameplay::Level::HighScoreCondition::UpdateScore(Level::LevelManager::Score());
    Step(40);
}

}  // namespace
