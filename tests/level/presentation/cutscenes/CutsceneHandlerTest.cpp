/*
 * Plays cutscenes on a CutsceneHandler in simulated time and checks the stages it reports and the
 * calls it makes on the level's services. The fixture builds the handler, subscribes a stage log
 * to its event before anything plays, and adds entries through AddCutscene; tests then start one,
 * advance time with Run or Frame and read the logs. RecordingCutsceneServices stands in for the
 * level, and its switches decide whether a fade or a substate change ends at once or waits for the
 * test. The health bars, the manager's level handler and the time scale are static state shared
 * between tests, so TearDown puts them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "level/presentation/cutscenes/CutsceneManager.h"
#include "level/presentation/hud/HealthBarController.h"
#include "platform/cutscene/CutsceneSequence.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/PresentationFixture.h"
#include "support/RecordingCutsceneServices.h"

using namespace Corvane::Gameplay;
using Cutscenes::CutsceneController;
using Cutscenes::CutsceneEntry;
using Cutscenes::CutsceneHandler;
using Cutscenes::CutsceneManager;
using Cutscenes::CutsceneStage;
using UI::InGame::HealthBar::HealthBarController;
using UI::InGame::Misc::VisibilityState;

namespace {

// A controller whose timeline calls are recorded.
class RecordingController final : public CutsceneController {
public:
    // Accepted cues in order, each as the operation's name with its argument appended: the
    // operation with argument 3 is kept as "WallaceGoToWaypoint3", and with a null argument as the
    // bare name.
    std::vector<std::string> own;

protected:
    bool OnOwnCue(const std::string& operation, const int* argument) override {
        // False means the cue is not this controller's own; TimelineCallsTheControllerByName needs
        // that answer to see an unknown operation logged.
        if (operation != "WallaceGoToWaypoint") return false;
        own.push_back(operation + (argument != nullptr ? std::to_string(*argument) : ""));
        return true;
    }
};

class CutsceneHandlerTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        barsParent = Platform::GameObject::Create("HealthBarsParent");
        barsParent->AddComponent<Platform::UI::Panel>();
        HealthBarController::Setup(barsParent, 4.0f);
        handler = Platform::GameObject::Create("CutsceneHandler")->AddComponent<CutsceneHandler>();
        // Registered by address, so tests clear stages.seen between phases and keep the same log
        // object.
        handler->onCutsceneEvent.Register(&stages);
    }
    void TearDown() override {
        CutsceneManager::Release();
        // PlayedOnceCutscenes stores a lambda that captures the fixture, so it must not stay in
        // this static after the test.
        CutsceneManager::LevelHandler = nullptr;
        HealthBarController::Release();
        // The skip test slows time to 0.01; left so, the tests after it would run on slowed game
        // time.
        Platform::Time::timeScale = 1.0f;
        PresentationFixture::TearDown();
    }
    // Appends an entry with its own object, sequence and recording controller. The returned
    // reference points into the handler's list, so use it before the next call: another push_back
    // may move the entries.
    CutsceneEntry& AddCutscene(float duration, bool skippable = true) {
        Platform::GameObject* go = Platform::GameObject::Create("cutscene" + std::to_string(handler->Cutscenes.size()));
        // Inactive from the start, so a test can see the handler switch the object on at the start
        // and off at the finish.
        go->SetActive(false);
        auto* sequence = go->AddComponent<Platform::CutsceneSequence>();
        sequence->Duration = duration;
        sequence->Skippable = skippable;
        CutsceneEntry entry;
        entry.Sequence = sequence;
        entry.CutsceneController = go->AddComponent<RecordingController>();
        handler->Cutscenes.push_back(entry);
        return handler->Cutscenes.back();
    }
    // Listener that keeps each reported stage in order, repeats included, so a stage reported
    // twice or too early shows up in a comparison.
    struct StageLog {
        std::vector<CutsceneStage> seen;
        void operator()(CutsceneStage s) { seen.push_back(s); }
    };
    // Lets a braced list be written inside EXPECT_EQ: the call's parentheses keep the list's
    // commas from splitting the macro's arguments.
    static std::vector<CutsceneStage> Stages(std::initializer_list<CutsceneStage> list) { return list; }

    TestSupport::RecordingCutsceneServices services;
    Platform::GameObject* barsParent = nullptr;
    CutsceneHandler* handler = nullptr;
    StageLog stages;
};

constexpr CutsceneStage Prep = CutsceneStage::Preparing;
constexpr CutsceneStage Start = CutsceneStage::Started;
constexpr CutsceneStage Done = CutsceneStage::Finished;

// The one entry has no playOnStart flag, so there is nothing to open with. Finished still comes,
// without Preparing or Started, so a listener waiting for the opening to end is released.
TEST_F(CutsceneHandlerTest, NoStartCutsceneReportsFinishedAlone) {
    AddCutscene(2.0f);
    EXPECT_FALSE(handler->HasStartCutscene());
    handler->PlayStartCutscene();
    EXPECT_EQ(stages.seen, Stages({Done}));
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(CutsceneHandlerTest, StartCutscenePausesHidesBarsAndRestores) {
    AddCutscene(1.0f);
    // The flag goes on the second entry, so index 1 below shows that the handler searches by flag
    // and does not just take the first.
    CutsceneEntry& start = AddCutscene(2.0f);
    start.playOnStart = true;
    ASSERT_TRUE(handler->HasStartCutscene());
    handler->PlayStartCutscene();
    EXPECT_EQ(handler->CurrentCutsceneIndex(), 1);
    EXPECT_EQ(stages.seen, Stages({Prep, Start}));
    // Both preparation steps end at once here, which is why Started is already reported when
    // PlayStartCutscene returns.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"pause", "empty state", "stop listening", "skip label"}));
    EXPECT_EQ(HealthBarController::PanelVisibility(), VisibilityState::FadingOut);
    EXPECT_TRUE(start.Sequence->GetGameObject()->ActiveSelf());
    // 1.9 s is short of the 2 s duration, so nothing may have ended; the further 0.2 s reaches 2.1
    // s and the finish.
    Run(1.9f);
    EXPECT_EQ(stages.seen.size(), 2u);
    Run(0.2f);
    EXPECT_EQ(stages.seen, Stages({Prep, Start, Done}));
    EXPECT_EQ(services.paused, 0);
    EXPECT_FALSE(start.Sequence->GetGameObject()->ActiveSelf());
    EXPECT_EQ(HealthBarController::PanelVisibility(), VisibilityState::FadingIn);
    EXPECT_EQ(handler->CurrentCutsceneIndex(), -1);
}

TEST_F(CutsceneHandlerTest, EndCutsceneIsTheLastEntry) {
    // The flag sits on entry 0 while entry 1 is the one played: HasEndCutscene looks for a flag,
    // PlayEndCutscene takes the last place in the list.
    AddCutscene(1.0f).playOnEnd = true;
    AddCutscene(1.0f);
    EXPECT_TRUE(handler->HasEndCutscene());
    handler->PlayEndCutscene();
    EXPECT_EQ(handler->CurrentCutsceneIndex(), 1);
    EXPECT_FALSE(handler->PlayCutscene(7)) << "an index the list does not have";
}

// With the interface already in the empty substate the cutscene waits for the fade only, and the
// units are not paused on this road; the finish unpauses them all the same.
TEST_F(CutsceneHandlerTest, FadeToBlackOnStartInTheEmptyState) {
    CutsceneEntry& entry = AddCutscene(1.0f);
    entry.fadeToBlackOnStart = true;
    services.inEmptyState = true;
    // Holds the fade open until EndFadeIn, which makes the time between Preparing and Started
    // visible.
    services.fadesEndAtOnce = false;
    handler->PlayCutscene(0);
    EXPECT_EQ(stages.seen, Stages({Prep}));
    EXPECT_TRUE(handler->IsPreparing());
    services.EndFadeIn();
    EXPECT_EQ(stages.seen, Stages({Prep, Start}));
    EXPECT_EQ(services.calls, (std::vector<std::string>{"fade in", "skip label", "fade out"}));
    Run(1.05f);
    EXPECT_EQ(stages.seen.back(), Done);
    EXPECT_EQ(services.calls.back(), "unpause");
}

// Both preparation steps, in either order.
TEST_F(CutsceneHandlerTest, PreparationStepsJoinInEitherOrder) {
    for (bool fadeFirst : {true, false}) {
        CutsceneEntry& entry = AddCutscene(1.0f);
        entry.fadeToBlackOnStart = true;
        services.fadesEndAtOnce = false;
        services.switchesAtOnce = false;
        services.inEmptyState = false;
        stages.seen.clear();
        // Entries of the earlier pass stay in the list, so the new one is always the last: index 0
        // on the first pass, 1 on the second.
        handler->PlayCutscene(static_cast<int>(handler->Cutscenes.size()) - 1);
        if (fadeFirst) services.EndFadeIn(); else services.BeginSwitch();
        // One step done, the other open: starting now would show the cutscene before the screen is
        // black or the interface has gone.
        EXPECT_EQ(stages.seen, Stages({Prep})) << fadeFirst;
        if (fadeFirst) services.BeginSwitch(); else services.EndFadeIn();
        EXPECT_EQ(stages.seen, Stages({Prep, Start})) << fadeFirst;
        Run(1.05f);
        EXPECT_EQ(stages.seen.back(), Done);
    }
}

TEST_F(CutsceneHandlerTest, RefusedSubstateStillPlaysAndUnpauses) {
    AddCutscene(1.0f);
    services.refuseSwitch = true;
    handler->PlayCutscene(0);
    EXPECT_EQ(stages.seen, Stages({Prep, Start})) << "the refused switch counts as done";
    Run(1.05f);
    EXPECT_EQ(services.paused, 0);
}

// The fade begins 1.5 s before the end of a 10 s cutscene. The runs stop at 8.45 s, just before
// it, at 8.55 s, just after it, and at 10.05 s, past the finish.
TEST_F(CutsceneHandlerTest, AutomaticFadeBeforeTheEnd) {
    CutsceneEntry& entry = AddCutscene(10.0f);
    entry.fadeToBlack = true;
    handler->PlayCutscene(0);
    services.calls.clear();
    Run(8.45f, 0.05f);
    EXPECT_TRUE(services.calls.empty());
    Run(0.1f, 0.05f);
    EXPECT_EQ(services.calls, (std::vector<std::string>{"fade in"})) << "at 8.5 s";
    Run(1.5f, 0.05f);
    EXPECT_EQ(services.calls[1], "fade out") << "when it finishes";
}

// A double tap skips: black at once, Finished a second later (real time, also when game time has
// been slowed toward 0), no next cutscene; the skip leaves the screen black.
// A change kept for a fault: docs/status.md "Changed behaviours", the row "the cutscene skip's wait".
TEST_F(CutsceneHandlerTest, SkipIsRealTimeAndLeavesBlack) {
    AddCutscene(30.0f);
    handler->PlayCutscene(0);
    services.calls.clear();
    Platform::Time::timeScale = 0.01f;
    // -1 asks for no cutscene to follow; an index here names the next one, as
    // PlayRequestWhileAnotherRuns does.
    EXPECT_TRUE(handler->InterruptCutscene(-1));
    EXPECT_EQ(services.calls, (std::vector<std::string>{"fade in"}));
    EXPECT_FALSE(handler->InterruptCutscene(-1)) << "a second tap during the skip";
    EXPECT_FALSE(handler->PlayCutscene(0));
    Run(0.0f);
    // 95 frames of 0.01 s make 0.95 s of real time but under 0.01 s of game time, so a wait
    // counted in game time would still be far from over after the ten frames that follow.
    for (int i = 0; i < 95; ++i) Frame(0.01f);
    EXPECT_EQ(stages.seen.back(), Start);
    for (int i = 0; i < 10; ++i) Frame(0.01f);
    EXPECT_EQ(stages.seen.back(), Done);
    EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "fade out"), 0);
    EXPECT_EQ(handler->CurrentCutsceneIndex(), -1);
}

TEST_F(CutsceneHandlerTest, PlayRequestWhileAnotherRuns) {
    AddCutscene(30.0f);
    AddCutscene(30.0f);
    AddCutscene(30.0f, false);
    handler->PlayCutscene(0);
    // Accepted although cutscene 0 is running: the request skips it, and cutscene 1 prepares once
    // the skip's second has passed.
    EXPECT_TRUE(handler->PlayCutscene(1));
    Run(1.05f);
    EXPECT_EQ(stages.seen, Stages({Prep, Start, Done, Prep, Start}));
    EXPECT_EQ(handler->CurrentCutsceneIndex(), 1);
    handler->InterruptCutscene(2);
    Run(1.05f);
    // An ASSERT, because the two refusals below mean something only while the non-skippable
    // cutscene is the one running.
    ASSERT_EQ(handler->CurrentCutsceneIndex(), 2);
    EXPECT_FALSE(handler->PlayCutscene(0)) << "dropped while a non-skippable cutscene runs";
    EXPECT_FALSE(handler->InterruptCutscene(-1));
}

TEST_F(CutsceneHandlerTest, TimelineCallsTheControllerByName) {
    CutsceneEntry& entry = AddCutscene(2.0f);
    // Each cue gives its time, operation, whether it has an argument, and the argument. Running
    // 1.1 s passes both cues and stays inside the 2 s duration.
    entry.Sequence->Timeline = {{0.5f, "WallaceGoToWaypoint", true, 3}, {1.0f, "NoSuchOperation", false, 0}};
    handler->PlayCutscene(0);
    Platform::LogSink::Clear();
    Run(1.1f);
    auto* controller = static_cast<RecordingController*>(entry.CutsceneController.Get());
    EXPECT_EQ(controller->own, (std::vector<std::string>{"WallaceGoToWaypoint3"}));
    EXPECT_TRUE(Platform::LogSink::Contains("no operation \"NoSuchOperation\""));
}

TEST_F(CutsceneHandlerTest, DestroyedHandlerIsNotReachedByItsCutscene) {
    // Taken now because the entry is reached through the handler, while the sequence lives on an
    // object of its own and outlasts it.
    Platform::CutsceneSequence* sequence = AddCutscene(1.0f).Sequence.Get();
    // Keeps the cutscene in preparation, so the handler is destroyed with the switch still
    // pending.
    services.switchesAtOnce = false;
    handler->PlayCutscene(0);
    Platform::Object::Destroy(handler->GetGameObject());
    Frame();
    services.BeginSwitch();  // the late switch finds the handler gone
    // Played by hand to its end, so that a finish still wired to the destroyed handler would come
    // to light.
    sequence->GetGameObject()->SetActive(true);
    sequence->Play();
    Run(1.1f);
    EXPECT_EQ(stages.seen, Stages({Prep}));
}

TEST_F(CutsceneHandlerTest, PlayedOnceCutscenes) {
    AddCutscene(1.0f);
    CutsceneManager::LevelHandler = [this] { return handler; };
    Platform::GameObject* actor = Platform::GameObject::Create("Knight");
    Platform::GameObject* spawn = Platform::GameObject::Create("Spawn");
    spawn->GetTransform().SetPosition(Platform::Vector3(5, 0, 0));
    CutsceneManager::PlayCutsceneIfNeverPlayed(&actor->GetTransform(), &spawn->GetTransform(), "KnightIntro", 0);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("KnightIntro", 0), 1) << "stored before it plays";
    EXPECT_EQ(stages.seen, Stages({Prep, Start}));
    Run(1.05f);
    EXPECT_EQ(services.calls.back(), "default state");
    EXPECT_EQ(CutsceneManager::Actor(), nullptr);
    stages.seen.clear();
    // Same key as before, now stored as 1, so the handler is not asked to play.
    CutsceneManager::PlayCutsceneIfNeverPlayed(&actor->GetTransform(), &spawn->GetTransform(), "KnightIntro", 0);
    EXPECT_TRUE(stages.seen.empty()) << "never again on this device";

    // A dropped request stores its key and leaves no listener behind.
    AddCutscene(5.0f, false);
    // Cutscene 1 cannot be skipped, so the request for cutscene 0 below is dropped while it runs.
    handler->PlayCutscene(1);
    stages.seen.clear();
    CutsceneManager::PlayCutsceneIfNeverPlayed(&actor->GetTransform(), &spawn->GetTransform(), "ArcherIntro", 0);
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("ArcherIntro", 0), 1);
    // The first intro has already recorded a "default state", so only calls after this point are
    // counted; a listener left by the dropped request would add one when the 5 s cutscene ends.
    const std::size_t before = services.calls.size();
    Run(5.1f);
    EXPECT_EQ(std::count(services.calls.begin() + static_cast<std::ptrdiff_t>(before), services.calls.end(), "default state"), 0);
}

}  // namespace
