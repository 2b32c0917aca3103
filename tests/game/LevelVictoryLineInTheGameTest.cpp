// The shipped first level won by a player's finger on the skill bar, the auto-fight off, through the
// server's answer to its victory screen: once the victory screen has put the boss before its camera,
// the level's end conversation has the boss say its line in a bubble over its own model, in the
// player's language; it is not said at the win itself, before the screen is up.

#include <gtest/gtest.h>

#include <string>

#include "app/localization/LocalizationUtil.h"
#include "game/LevelPlayReport.h"
#include "level/presentation/followers/dialogue/DialogueFollower.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "net/records/rewards/RewardInfo.h"
#include "platform/input/Touchscreen.h"
#include "platform/math/Mathf.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchDriver.h"
#include "support/AnsweredLevelPlayFixture.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/entities/DummyReferencesComponent.h"

namespace {

using namespace Corvane;
using Followers::Dialogue::DialogueFollowerHandler;

// The line the boss says, as the shipped English table gives it.
constexpr const char* VictoryLine = "The swamp bows to its master.";

class LevelVictoryLineInTheGameTest : public TestSupport::AnsweredLevelPlayFixture {
protected:
    void SetUp() override {
        AnsweredLevelPlayFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(LoadThePlayersLanguage());
        // A player who never switched the auto-fight on: the boss fells nothing by itself.
        Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
        Platform::Touchscreen::Reset();
        Platform::UI::TouchDriver::Reset();
    }
    void TearDown() override {
        Platform::Touchscreen::Reset();
        Platform::UI::TouchDriver::Reset();
        Localization::LocalizationUtil::Main.reset();
        AnsweredLevelPlayFixture::TearDown();
    }
    // The text of an open bubble over that point, or empty.
    static std::string SaidAt(const Platform::Transform* point) {
        const auto* bubbles = DialogueFollowerHandler::Instance();
        if (bubbles == nullptr || point == nullptr) return {};
        for (const auto& open : bubbles->OpenBubbles()) {
            const auto* bubble = open.Get();
            if (bubble == nullptr || bubble->Target.Get() != point->GetGameObject() || bubble->DialogueText.Get() == nullptr) continue;
            return bubble->DialogueText->Text();
        }
        return {};
    }
};

TEST_F(LevelVictoryLineInTheGameTest, TheBossSaysItsVictoryLineOnceTheVictoryScreenHasItBeforeItsCamera) {
    EnterTheShippedFirstLevel();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(UntilTheBarIsBuilt()) << "the level's bar is built when the boss comes in";
    auto* boss = Gameplay::Unit::Controllers::BossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    EXPECT_FALSE(Gameplay::Unit::Controllers::BossController::GetIsInAutoAttack(*boss)) << "the player's setting is off";
    const Platform::Transform* point =
        Gameplay::Unit::DummyUtil::GetReference(boss->DummyReferencesComponent, Gameplay::Unit::DummyReferenceType::DummyDialogue);
    ASSERT_NE(point, nullptr) << "the boss's model carries its dialogue point";

    const int casts = PlayByTheBar(180.0f);
    EXPECT_GE(casts, 1);
    ASSERT_TRUE(Game::LevelPlayReport::Current().Ended);
    ASSERT_TRUE(Game::LevelPlayReport::Current().Victory);
    EXPECT_NE(SaidAt(point), VictoryLine) << "the line waits for the victory screen";

    POCO::RewardInfo reward;
    reward.SoftCurrency = 20;
    AnswerTheCompletion(reward);
    ASSERT_FALSE(HasFatalFailure());
    std::string said;
    for (int frame = 0; frame < Platform::Mathf::FloatToInt(1.0f / RunnerDt) && said != VictoryLine; ++frame) {
        Step(1, RunnerDt);
        said = SaidAt(point);
    }
    EXPECT_EQ(said, VictoryLine);
}

}  // namespace
