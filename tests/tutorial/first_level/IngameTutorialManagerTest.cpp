// The first level's script, what every step uses: its start with the level, the instruction box and
// the focus that slows the game while a press is asked for.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameManager.h"
#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/audio/AudioManager.h"
#include "support/PresentationFixture.h"
#include "support/TestBoss.h"
#include "tutorial/first_level/IngameTutorialManager.h"
#include "ui/CVUIAnimation.h"
#include "units/boss/controllers/BossController.h"
#include "units/boss/controllers/InitialTutorialBossController.h"

namespace {

using Corvane::Tutorials::IngameTutorialManager;

// Drives the first level's script through simulated frames and reads its effects from the global
// time scale, the overlay's alpha, the label's text and the audio journal. The fixture sets up the
// string table and the game manager first, because the script takes its start from the manager's
// onLevelStarted event or its Playing state. A test then builds a wired script with MakeManager,
// calls it and runs frames, since the box and the fades need time to move. Table and time scale
// are process-wide, so TearDown puts them back for the next test.
class IngameTutorialManagerTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
        // Each key has its own text, so the label alone tells which opening reached it.
        table->Data = {{"TutorialInitialInstruction00", "Walk to the marker"},
                       {"TutorialInitialInstruction01", "Attack the dummies"},
                       {"TutorialInitialInstruction02", "Pull the lever"},
                       {"GenericDefaultText", "..."}};
        Corvane::Localization::LocalizationUtil::Main = table;
        gameManager = Platform::GameObject::Create("GameManager")->AddComponent<Corvane::App::GameManager>();
        Platform::Time::timeScale = 1.0f;
    }
    void TearDown() override {
        Corvane::Localization::LocalizationUtil::Main.reset();
        Platform::Time::timeScale = 1.0f;
        PresentationFixture::TearDown();
        Platform::PlayerPrefs::Release();
    }
    IngameTutorialManager* MakeManager() {
        Platform::GameObject* go = Platform::GameObject::Create("Tutorial");
        // The object stays inactive until its fields are wired. The first test reads a cleared
        // overlay straight after this method, with no frame between, so the script already uses
        // BlackFade during the activation below.
        go->SetActive(false);
        auto* manager = go->AddComponent<IngameTutorialManager>();
        Platform::GameObject* fade = Platform::GameObject::Create("BlackFade");
        // Starts opaque so that an alpha of 0 later can only come from the script.
        fade->AddComponent<Platform::UI::Sprite>()->SetAlpha(1.0f);
        manager->BlackFade = fade->GetComponent<Platform::UI::Sprite>();
        Platform::GameObject* box = Platform::GameObject::Create("Instruction");
        box->AddComponent<Platform::UI::Sprite>();
        animation = box->AddComponent<Corvane::UI::CVUIAnimation>();
        // The waits in the box tests are measured against these 0.2 seconds; a change here moves
        // the points at which they may look at the label.
        animation->Duration = 0.2f;
        manager->InstructionAnimation = animation;
        manager->InstructionLabel = Platform::GameObject::Create("Text")->AddComponent<Platform::UI::Label>();
        go->SetActive(true);
        return manager;
    }
    float Fade(IngameTutorialManager* m) const { return m->BlackFade->Alpha(); }

    Corvane::App::GameManager* gameManager = nullptr;
    Corvane::UI::CVUIAnimation* animation = nullptr;
};

TEST_F(IngameTutorialManagerTest, TheTutorialStartsWithTheLevelAndAtOnceWhenTheLevelAlreadyPlays) {
    // Set to 1 beforehand so that the 0 read below proves a write by the script; the fallback of
    // -1 would show a missing key.
    Platform::PlayerPrefs::SetInt("autoFight", 1);
    IngameTutorialManager* waiting = MakeManager();
    EXPECT_FLOAT_EQ(Fade(waiting), 0.0f) << "the dark overlay starts clear";
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("autoFight", -1), 0) << "the level starts with auto fight off";
    Frame();
    EXPECT_FALSE(waiting->Started());
    gameManager->onLevelStarted.Call();
    EXPECT_TRUE(waiting->Started());

    // No event is raised for the second script, so it can only start from the state it finds.
    gameManager->State = Corvane::App::GameState::Playing;
    IngameTutorialManager* late = MakeManager();
    Frame();
    EXPECT_TRUE(late->Started());
}

TEST_F(IngameTutorialManagerTest, AManagerGoneBeforeTheLevelStartsIsNotReached) {
    IngameTutorialManager* manager = MakeManager();
    Frame();
    // Without a registered listener the destruction below would prove nothing.
    ASSERT_TRUE(manager->WaitsForTheLevel());
    Platform::Object::Destroy(manager->GetGameObject());
    // Destroy takes effect with the frame, so the event must not be raised before it.
    Frame();
    // Under AddressSanitizer a listener left on the game manager would be reached here; the level
    // starts on without it.
    gameManager->onLevelStarted.Call();
    // A second script shows that the event still reaches new listeners after the first one has
    // gone.
    IngameTutorialManager* next = MakeManager();
    Frame();
    gameManager->onLevelStarted.Call();
    EXPECT_TRUE(next->Started());
}

TEST_F(IngameTutorialManagerTest, TheInstructionBoxShowsTheNewestTextAfterClosingTheOpenOne) {
    IngameTutorialManager* manager = MakeManager();
    Frame();
    manager->OpenTutorialInstruction("TutorialInitialInstruction00");
    Frame();
    EXPECT_TRUE(manager->InstructionsOpen());
    EXPECT_EQ(manager->InstructionLabel->Text(), "Walk to the marker");
    // Two within the box's closing: the open box closes first, then only the second shows.
    manager->OpenTutorialInstruction("TutorialInitialInstruction01");
    // This request replaces the waiting one, so the label goes from the first text straight to the
    // third and "Attack the dummies" is not expected at all.
    manager->OpenTutorialInstruction("TutorialInitialInstruction02");
    // Half of the 0.2 second closing. The next run brings the total to 0.3 seconds, past its end.
    Run(0.1f);
    EXPECT_EQ(manager->InstructionLabel->Text(), "Walk to the marker") << "nothing new before the box has closed";
    Run(0.2f);
    EXPECT_EQ(manager->InstructionLabel->Text(), "Pull the lever");
    EXPECT_TRUE(manager->InstructionsOpen());
}

TEST_F(IngameTutorialManagerTest, AKeyTheTableLacksShowsTheDefaultText) {
    IngameTutorialManager* manager = MakeManager();
    // The table ends at key 02, so the lookup falls back to the text under GenericDefaultText.
    manager->OpenTutorialInstruction("TutorialInitialInstruction99");
    Frame();
    EXPECT_EQ(manager->InstructionLabel->Text(), "...");
}

TEST_F(IngameTutorialManagerTest, ClosingWhileAnOpeningWaitsEndsClosed) {
    IngameTutorialManager* manager = MakeManager();
    manager->OpenTutorialInstruction("TutorialInitialInstruction00");
    Frame();
    manager->OpenTutorialInstruction("TutorialInitialInstruction01");
    manager->CloseTutorialInstruction();
    // Longer than a closing and an opening together (0.2 + 0.2), so an opening that had survived
    // the close would have changed the label by now.
    Run(0.5f);
    EXPECT_FALSE(manager->InstructionsOpen());
    EXPECT_EQ(manager->InstructionLabel->Text(), "Walk to the marker") << "the stopped opening shows nothing";
}

TEST_F(IngameTutorialManagerTest, TheFocusDimsAndSlowsTheGameAndItsEndRestoresBoth) {
    IngameTutorialManager* manager = MakeManager();
    // StartScale is the pace the test sets before the call, RampFrom the value the ramp is
    // expected to begin at. They differ in both focus rows, which shows that the script does not
    // read the current scale.
    struct Step {
        const char* What;
        bool On;
        float StartScale;
        float RampFrom;
        float Alpha;
        float Scale;
    };
    // The level's first focus ramps the game up from a standstill to 0.2, whatever its pace; every
    // later ramp starts where the last one left it, from 1 down to 0.2.
    for (const Step& step : {Step{"first focus", true, 1.0f, 0.0f, 0.7f, 0.2f}, Step{"release", false, 0.2f, 0.2f, 0.0f, 1.0f},
                             Step{"a later focus", true, 0.0f, 1.0f, 0.7f, 0.2f}}) {
        SCOPED_TRACE(step.What);
        Platform::Time::timeScale = step.StartScale;
        step.On ? manager->FocusOn() : manager->FocusOff();
        Frame();
        // One frame in, the scale must lie between the ramp's ends. For the first focus that is 0
        // to 0.2, so a ramp begun at the set pace of 1 would be too high; for the later focus it
        // is 0.2 to 1, so one begun at the set 0 would be too low.
        EXPECT_GE(Platform::Time::timeScale, std::min(step.RampFrom, step.Scale) - 1e-4f);
        EXPECT_LE(Platform::Time::timeScale, std::max(step.RampFrom, step.Scale) + 1e-4f);
        // The ramp runs on real time: a fifth of the pace does not stretch it.
        Frames(15);
        EXPECT_NEAR(Platform::Time::timeScale, step.Scale, 1e-4f);
        // The overlay fades on the game's clock, slowed with it.
        Frames(120);
        EXPECT_NEAR(Fade(manager), step.Alpha, 1e-4f);
    }
}

TEST_F(IngameTutorialManagerTest, ATutorialThatEndsInFocusLeavesTheGameAtItsPace) {
    IngameTutorialManager* manager = MakeManager();
    manager->FocusOn();
    Frames(3);
    // Makes sure the focus has really slowed the game, so that the 1 checked at the end is a
    // restored value.
    ASSERT_LT(Platform::Time::timeScale, 1.0f);
    Platform::Object::Destroy(manager->GetGameObject());
    // More than the 15 frames in which the focus test sees the ramp finish, so a tween left
    // running would have overwritten the scale.
    Frames(20);
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 1.0f) << "no tween of the script writes the time scale any more";
}

TEST_F(IngameTutorialManagerTest, SuccessSoundsPlayAtThePlayersBossByTheirKind) {
    using Corvane::Gameplay::Unit::Controllers::InitialTutorialBossController;
    InitialTutorialBossController::Setup();
    auto* boss = TestSupport::MakeTestBoss({.Controller = Corvane::Gameplay::Unit::Bosses::BossController::Player, .SetUp = false}, {});
    boss->GetGameObject()->GetTransform().SetPosition(Platform::Vector3(3.0f, 0.0f, 4.0f));
    Corvane::Gameplay::Unit::Controllers::BossController::Instance()->AddEntity(*boss);
    Frames(2);
    // The sounds play at this boss, so the test stops here if the controller does not yet report
    // it.
    ASSERT_EQ(InitialTutorialBossController::PlayerControlledBoss(), boss);
    for (const char* group : {"Overhead-Arrow-Appear", "Major-Objective-Completed"}) {
        // The clip has the same name as its group, so the journal entry can be compared with
        // either.
        Platform::Audio::AudioManager::CreateSoundGroup({group, {{group, 0.3f, 1.0f}}, false, "SFX"});
    }
    IngameTutorialManager* manager = MakeManager();
    const auto played = [] {
        std::vector<std::string> names;
        for (const Platform::Audio::AudioCall& c : Platform::Audio::AudioManager::Journal()) {
            // Only sounds played in 3D at a transform count; one played any other way would be
            // missing from the list and fail the comparison.
            if (c.Op == Platform::Audio::AudioCall::Kind::Play3DAtTransform) names.push_back(c.Name);
        }
        return names;
    };
    manager->SmallObjectiveCompleted();
    manager->ObjectiveCompleted();
    // Comparing the whole list checks the order and also that neither call plays a second 3D
    // sound.
    EXPECT_EQ(played(), (std::vector<std::string>{"Overhead-Arrow-Appear", "Major-Objective-Completed"}));
    InitialTutorialBossController::Release();
}

}  // namespace
