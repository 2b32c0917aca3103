// The shipped Genius level played by a player's Archer on what the game installs: the boss carries
// its own class skills before the shot the level lends it, and each of the player's turns readies
// that shot for the rings, never the class skill.

#include <gtest/gtest.h>

#include "support/LevelPlayFixture.h"
#include "units/boss/skills/minigame/MinionGeniusComponent.h"
#include "units/npc/encounters/genius/GeniusController.h"

namespace {

using namespace Corvane;
using Gameplay::Unit::BossSkills::MinionGeniusComponent;
using Gameplay::Unit::Encounters::GeniusController;

class GeniusLevelInTheGameTest : public TestSupport::LevelPlayFixture {};

TEST_F(GeniusLevelInTheGameTest, EachTurnReadiesTheLentShotNotTheBossesFirstClassSkill) {
    Units::Items::BossInformation& archer = CurrentBoss();
    archer.UnitType.Class = Units::UnitClassNew::Archer;
    archer.InitializeBoss();
    Level::Level& genius = swamp.Levels[8];
    ASSERT_EQ(genius.Id, 1109);

    Level::LevelManager::CurrentLevel = &genius;
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    const auto turn = [&] {
        for (int i = 0; i < static_cast<int>(20.0f / Dt); ++i) {
            if (GeniusController::Instance() != nullptr && GeniusController::PlayerTurn() && !GeniusController::RunningSequence()) return true;
            Step(1, Dt);
        }
        return false;
    };
    ASSERT_TRUE(turn()) << "the first sequence was shown";
    auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    auto& caster = boss->SkillCasterComponent;
    ASSERT_GE(caster.Skills.size(), 2u);
    ASSERT_EQ(dynamic_cast<MinionGeniusComponent*>(caster.Skills.front()), nullptr) << "the class skill comes first";
    EXPECT_NE(dynamic_cast<MinionGeniusComponent*>(caster.CurrentSkill), nullptr) << "the lent shot is readied for the rings";

    // A miss replays the sequence; the next turn readies the shot again.
    const auto sequence = GeniusController::Sequence();
    ASSERT_FALSE(sequence.empty());
    GeniusController::Instance()->OnHitRing(static_cast<Gameplay::Unit::Encounters::GeniusRingType>((static_cast<int>(sequence.front()) + 1) % 4));
    EXPECT_EQ(GeniusController::ChancesQuantity(), 2);
    Step(2, Dt);
    ASSERT_TRUE(turn()) << "the sequence was shown again";
    EXPECT_NE(dynamic_cast<MinionGeniusComponent*>(caster.CurrentSkill), nullptr);
}

}  // namespace
