// The shipped minigame levels on what the game installs: the Genius level played by a player's
// Archer, which carries its own class skills before the shot the level lends it (each of the
// player's turns readies that shot for the rings, never the class skill), and the Hammer Time level,
// whose configured hammer goes on the player's boss's model.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/math/Mathf.h"
#include "support/LevelPlayFixture.h"
#include "units/npc/MinigamesConfigurationAsset.h"
#include "units/npc/encounters/hammertime/HammerTimeController.h"
#include "units/npc/encounters/minigames/IMinigameServices.h"
#include "units/boss/skills/minigame/MinionGeniusComponent.h"
#include "units/npc/encounters/genius/GeniusController.h"

namespace {

using namespace Corvane;
using Gameplay::Unit::BossSkills::MinionGeniusComponent;
using Gameplay::Unit::Encounters::GeniusController;

// Plays shipped levels of the swamp in the real level scene and looks at what the minigame did to
// the player's boss. The fixture first registers the minigames configuration from the misc bundle.
// Each test then makes a level current, loads the scene, which must come in that order, and steps
// frames until the minigame's controller is there or its turn has come. From then on the boss is
// reached through BossController, and either the objects on its model or its skill caster are
// checked.
class MinigameLevelsInTheGameTest : public TestSupport::LevelPlayFixture {
protected:
    void SetUp() override {
        LevelPlayFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function only; without this check
        // the set-up would carry on with a half-built level fixture.
        if (HasFatalFailure()) return;
        auto misc = Platform::AssetBundle::Open("scriptableobjects/misc");
        ASSERT_NE(misc, nullptr);
        auto minigames = misc->LoadAsset<Units::MinigamesConfigurationAsset>("MinigamesConfiguration");
        ASSERT_TRUE(minigames) << minigames.Error;
        Util::Alias::Set<Units::MinigamesConfigurationAsset>(minigames.Asset);
    }
    void TearDown() override {
        // The base goes first, so the configuration is still registered while the level is taken
        // down.
        LevelPlayFixture::TearDown();
        Util::Alias::Set<Units::MinigamesConfigurationAsset>(nullptr);
    }
    // The names of the objects on the boss's model, its attachment points' included.
    static std::vector<std::string> OnTheModel(Gameplay::Unit::Bosses::Boss& boss) {
        std::vector<std::string> names;
        const auto* animator = boss.GetGameObject()->GetComponentInChildren<Platform::Animator>(true);
        // No animator gives an empty list, which the hammer's expected count of 1 then turns into
        // a failure.
        if (animator == nullptr) return names;
        // Walks the tree with its own stack, starting below the animator's object, whose own name
        // is left out. An unchanged tree gives the same names in the same order, so two lists can
        // be compared directly.
        std::vector<const Platform::Transform*> open = {&animator->GetGameObject()->GetTransform()};
        while (!open.empty()) {
            const Platform::Transform* at = open.back();
            open.pop_back();
            for (std::size_t i = 0; i < at->ChildCount(); ++i) {
                names.push_back(at->GetChild(i)->GetGameObject()->Name());
                open.push_back(at->GetChild(i));
            }
        }
        return names;
    }
    // Counts whole names only: "Hammer" and "Hammer(Clone)" both count for "Hammer", a longer name
    // such as "HammerHead" does not.
    static int Named(const std::vector<std::string>& names, const std::string& name) {
        // The visual itself, a copy or not; not its own parts.
        return static_cast<int>(
            std::count_if(names.begin(), names.end(), [&](const std::string& n) { return n == name || n == name + "(Clone)"; }));
    }
};

TEST_F(MinigameLevelsInTheGameTest, TheHammerTimeLevelsHammerGoesOnTheBossModelAndAVisualTheLevelLacksAttachesNothing) {
    using Gameplay::Unit::Encounters::HammerTimeController;
    Level::Level& moles = swamp.Levels[6];
    // The level is picked by its place in the list, so its id is checked in case the shipped order
    // changes.
    ASSERT_EQ(moles.Id, 1107);
    Level::LevelManager::CurrentLevel = &moles;
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    // Waits for up to ten seconds of game time and stops at the first frame on which the
    // controller exists.
    for (int i = 0; i < Platform::Mathf::FloatToInt(10.0f / Dt) && HammerTimeController::Instance() == nullptr; ++i) Step(1, Dt);
    ASSERT_NE(HammerTimeController::Instance(), nullptr) << "the game began when the boss came in";
    auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    // Also the baseline for the end of the test, so it is taken before any further visual is
    // applied.
    const std::vector<std::string> carried = OnTheModel(*boss);
    EXPECT_EQ(Named(carried, "Hammer"), 1) << "the hammer stands once on the model";

    Gameplay::Unit::Encounters::IMinigameServices* services = Gameplay::Unit::Encounters::IMinigameServices::Current;
    ASSERT_NE(services, nullptr);
    // Emptied here so that a message found below can only come from the two calls that follow.
    Platform::LogSink::Clear();
    services->ApplyAdditionalVisual(*boss, {7, "visuals/NoSuchVisual"});
    services->ApplyAdditionalVisual(*boss, {7, ""});
    // One comparison covers both calls: a single object added or removed anywhere on the model
    // would make the lists differ.
    EXPECT_EQ(OnTheModel(*boss), carried);
    EXPECT_TRUE(Platform::LogSink::Contains("visuals/NoSuchVisual")) << "the missing template is named";
}

TEST_F(MinigameLevelsInTheGameTest, EachTurnReadiesTheLentShotNotTheBossesFirstClassSkill) {
    Units::Items::BossInformation& archer = CurrentBoss();
    // The class is set before the boss is initialized, and both before the scene loads, so the
    // boss enters the level as an Archer.
    archer.UnitType.Class = Units::UnitClassNew::Archer;
    archer.InitializeBoss();
    Level::Level& genius = swamp.Levels[8];
    ASSERT_EQ(genius.Id, 1109);

    Level::LevelManager::CurrentLevel = &genius;
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    // Steps for up to twenty seconds until the player may act: the controller exists, it is the
    // player's turn and no sequence is being shown. The state is tested before each step, so a
    // turn already open returns true without moving time.
    const auto turn = [&] {
        for (int i = 0; i < Platform::Mathf::FloatToInt(20.0f / Dt); ++i) {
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
    // Keeps the next check meaningful: if the lent shot stood first, a caster that simply readied
    // its first skill would pass as well.
    ASSERT_EQ(dynamic_cast<MinionGeniusComponent*>(caster.Skills.front()), nullptr) << "the class skill comes first";
    EXPECT_NE(dynamic_cast<MinionGeniusComponent*>(caster.CurrentSkill), nullptr) << "the lent shot is readied for the rings";

    // A miss replays the sequence; the next turn readies the shot again.
    const auto sequence = GeniusController::Sequence();
    ASSERT_FALSE(sequence.empty());
    // The ring after the right one, wrapping round at 4, is a miss whatever the sequence starts
    // with: 0 gives 1, and 3 gives 0.
    GeniusController::Instance()->OnHitRing(static_cast<Gameplay::Unit::Encounters::GeniusRingType>((static_cast<int>(sequence.front()) + 1) % 4));
    EXPECT_EQ(GeniusController::ChancesQuantity(), 2);
    // Lets the miss take effect first; without these frames the wait could return at once on the
    // turn that has just been lost.
    Step(2, Dt);
    ASSERT_TRUE(turn()) << "the sequence was shown again";
    EXPECT_NE(dynamic_cast<MinionGeniusComponent*>(caster.CurrentSkill), nullptr);
}

}  // namespace
