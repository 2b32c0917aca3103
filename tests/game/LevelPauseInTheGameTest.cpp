// The level scene's pause panel as the content lays it out: the application's pause opens it over
// the first level, it stops game time, shows its volume sliders, its retry button and
// the level's objectives by their lines, and its resume closes it again. The display lists a
// level's objectives by their lines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameManager.h"
#include "app/localization/LocalizationManagerType.h"
#include "app/localization/LocalizationUtil.h"
#include "platform/engine/Time.h"
#include "platform/ui/TouchDriver.h"
#include "support/TapByName.h"
#include "platform/ui/Slider.h"
#include "screens/map/ingame/LevelConditionGui.h"
#include "screens/map/ingame/LevelConditionProgressPanel.h"
#include "screens/map/ingame/PausePanel.h"
#include "platform/ui/Label.h"
#include "support/GameLevelScene.h"
#include "support/LevelPlayFixture.h"
#include "ui/CVUIState.h"

namespace {

using namespace Corvane;
using GUI::Panels::PausePanel;

class LevelPauseInTheGameTest : public TestSupport::LevelPlayFixture {
protected:
    void SetUp() override {
        LevelPlayFixture::SetUp();
        if (HasFatalFailure()) return;
        TestSupport::UseTheGamesLevelScene();
        if (HasFatalFailure()) return;
        // The player's language, loaded as the boot loads it: the rows say their objectives in it.
        Localization::LocalizationUtil::Setup();
        for (int i = 0; i < 60 && !Localization::LocalizationUtil::IsManagerLoaded(Localization::LocalizationManagerType::Main); ++i) Step(1);
        ASSERT_TRUE(Localization::LocalizationUtil::IsManagerLoaded(Localization::LocalizationManagerType::Main));
    }
    void TearDown() override {
        Localization::LocalizationUtil::Main.reset();
        Platform::UI::TouchDriver::Reset();
        LevelPlayFixture::TearDown();
    }
    static PausePanel* OpenPausePanel() {
        const UI::CVUIState* state = UI::CVUIState::CurrentState();
        if (state == nullptr || state->Type != UI::CVUIPanelType::GameplayPauseState) return nullptr;
        return dynamic_cast<PausePanel*>(state->Panel.Get());
    }
    bool StepUntil(float seconds, bool (*done)()) {
        for (int i = 0; i < static_cast<int>(seconds / Dt); ++i) {
            if (done()) return true;
            Step(1, Dt);
        }
        return done();
    }
    static bool InPlay() { return CurrentState() == UI::CVUIPanelType::GameplayDefaultState; }
    static bool Paused() { return OpenPausePanel() != nullptr && Platform::Time::timeScale == 0.0f; }
};

TEST_F(LevelPauseInTheGameTest, TheApplicationsPauseOpensThePausePanelWithItsSlidersRetryAndObjectivesAndResumeClosesIt) {
    EnterUntilTheFirstHero(swamp.Levels[0]);
    ASSERT_TRUE(StepUntil(5.0f, &InPlay));

    auto* manager = Platform::Object::FindObjectOfType<App::GameManager>();
    ASSERT_NE(manager, nullptr);
    manager->onApplicationPaused.Call(true);
    ASSERT_TRUE(StepUntil(3.0f, &Paused)) << "the application's pause did not pause the level";
    PausePanel* panel = OpenPausePanel();
    EXPECT_TRUE(panel->GetGameObject()->ActiveInHierarchy());
    ASSERT_NE(panel->MusicSlider.Get(), nullptr);
    ASSERT_NE(panel->SFXSlider.Get(), nullptr);
    ASSERT_NE(panel->RetryButtonEnhanced.Get(), nullptr);
    EXPECT_TRUE(panel->RetryButtonEnhanced->GetGameObject()->ActiveInHierarchy());
    // The list is made one row a frame while time stands still.
    for (int i = 0; i < 10; ++i) Step(1, Dt);
    EXPECT_EQ(panel->ObjectiveItems().size(), 3u) << "the first level's kill-all, stay-alive and survival objectives";
    // Each row says its objective in the player's language.
    std::vector<std::string> rows;
    for (const auto* item : panel->ObjectiveItems()) rows.push_back(item->Label.Get() != nullptr ? item->Label->Text() : "(no line)");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "- Defeat every hero");
    EXPECT_EQ(rows[1], "- Stay alive");
    EXPECT_EQ(rows[2], "- Survive for 10 minutes");
    // A slider's move reaches the music volume.
    panel->MusicSlider->SetValue(0.25f);
    EXPECT_FLOAT_EQ(Platform::PlayerPrefs::GetFloat("musicVolume", 1.0f), 0.25f);

    TestSupport::Tap("PauseResumeButton");
    ASSERT_TRUE(StepUntil(3.0f, &InPlay)) << "resume did not close the pause panel";
    for (int i = 0; i < static_cast<int>(1.0f / Dt); ++i) Step(1, Dt);
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 1.0f);
}

TEST_F(LevelPauseInTheGameTest, TheDisplaysObjectiveListShowsTheLevelsShownConditions) {
    Level::Level& traps = swamp.Levels[11];
    ASSERT_EQ(traps.Id, 1202);
    EnterUntilTheFirstHero(traps);
    ASSERT_TRUE(StepUntil(5.0f, &InPlay));
    auto* list = Platform::Object::FindObjectOfType<GUI::LevelConditionProgressPanel>();
    ASSERT_NE(list, nullptr) << "the display has no objective list";
    // The kill-all objective, the stay-alive one, the optional first hero's and the two optional
    // watchers of the first waves and of every point.
    EXPECT_EQ(list->RowCount(), 5u);
    const GUI::Objective::LevelConditionGui* killAll = list->RowOf(120201);
    const GUI::Objective::LevelConditionGui* firstHero = list->RowOf(120203);
    ASSERT_TRUE(killAll != nullptr && firstHero != nullptr);
    // Each row's line sits in the list's table.
    ASSERT_TRUE(firstHero->Label.Get() != nullptr && killAll->Label.Get() != nullptr);
    EXPECT_TRUE(firstHero->GetGameObject()->GetTransform().IsChildOf(&list->ObjectivesTableContainer->GetTransform()));
    EXPECT_EQ(killAll->Label->Text(), "- Defeat every hero");
    EXPECT_EQ(firstHero->Label->Text(), "- Fell the first hero");
}

}  // namespace
