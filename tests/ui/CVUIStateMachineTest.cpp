/*
 * Drives a scene state machine frame by frame from a boot scene to a second scene, and checks the
 * events it raises, the messages it logs and the state it ends in. The fixture registers scene
 * builders by name, loads the boot scene, and only then builds the machine with its two scene
 * states and its fade panel. Two levels of state are in play: the machine's own current state
 * stands for a scene, while CurrentSceneState is the root of the UI tree built inside that scene.
 * A request through OpenState only begins a change, so the tests step until IsAnimating turns
 * false before they look at the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Panel.h"
#include "ui/BasePanel.h"
#include "ui/CVUIAnimation.h"
#include "ui/CVUISceneState.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIStateMachine.h"
#include "ui/ILoadingHints.h"
#include "core/registry/ScopedSlot.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "platform/engine/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/TouchDriver.h"
#include "ui/CVUISceneStateButton.h"

namespace {

using Corvane::UI::BasePanel;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUISceneState;
using Corvane::UI::CVUIState;
using Corvane::UI::CVUIStateHolder;
using Corvane::UI::CVUIStateMachine;
using Platform::GameObject;

// A scene's starter: enters the scene's UI tree on its first frame.
class Starter : public Platform::Component {
public:
    // The tree is entered from Start and not from the scene builder, so the holder and its root
    // are complete by the time Setup looks for them.
    void Start() override { CVUIStateHolder::Setup(); }
};

// Builds a scene with a holder and a root UI state whose panel opens in `openFrames` frames or more.
void BuildMenuScene(CVUIPanelType rootType) {
    // The holder is told of the root twice: as the state to enter first, and by its transform in
    // the list of states. The starter object comes last, once there is a tree to enter.
    GameObject* holderObject = GameObject::Create("Holder");
    auto* holder = holderObject->AddComponent<CVUIStateHolder>();
    GameObject* rootObject = GameObject::Create(Corvane::UI::ToString(rootType));
    rootObject->GetTransform().SetParent(&holderObject->GetTransform());
    auto* root = rootObject->AddComponent<CVUIState>();
    root->Type = rootType;
    root->Panel = rootObject->AddComponent<BasePanel>();
    // The root is built hidden, so it is shown by being entered and not merely by the scene having
    // loaded.
    rootObject->SetActive(false);
    holder->InitialSceneState = root;
    holder->States.emplace_back(&rootObject->GetTransform());
    GameObject::Create("Starter")->AddComponent<Starter>();
}

// A journal of the machine's events in the order they arrive. Each handler adds one line, with the
// start of a step in the present form and its end in the past, as in "enter CharSelection" and
// "entered CharSelection", so a test can compare a whole run with one list of strings.
struct Events {
    std::vector<std::string> lines;
    void EnterStart(CVUIPanelType t) { lines.push_back("enter " + Corvane::UI::ToString(t)); }
    void EnterEnd(CVUIPanelType t) { lines.push_back("entered " + Corvane::UI::ToString(t)); }
    void ExitStart(CVUIPanelType t) { lines.push_back("exit " + Corvane::UI::ToString(t)); }
    void ExitEnd(CVUIPanelType t) { lines.push_back("exited " + Corvane::UI::ToString(t)); }
    void FadeInStart() { lines.push_back("fade in"); }
    void FadeInEnd() { lines.push_back("faded in"); }
    void FadeOutStart() { lines.push_back("fade out"); }
    void FadeOutEnd() { lines.push_back("faded out"); }
    void Unload(std::string s) { lines.push_back("unload " + s); }
    void Load(std::string s) { lines.push_back("load " + s); }
    void LoadingLoaded() { lines.push_back("loading scene"); }
};

// Holds a machine that rests in the boot state, with one transition, to the character scene. Tests
// that need the way back add it themselves.
class CVUIStateMachineTest : public UiTest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Builders are registered before the first load, since scenes are found by these names.
        // The loading scene is empty because only the passage through it matters here.
        Platform::SceneManager::RegisterSceneBuilder("Boot", [](Platform::Scene&) { BuildMenuScene(CVUIPanelType::PreLoadBase); });
        Platform::SceneManager::RegisterSceneBuilder("Loading-Scene", [](Platform::Scene&) {});
        Platform::SceneManager::RegisterSceneBuilder("CharScene", [](Platform::Scene&) { BuildMenuScene(CVUIPanelType::CharSelection); });
        Platform::SceneManager::LoadScene("Boot");

        GameObject* machineObject = GameObject::Create("StateMachine");
        // The object stays inactive while the components are added and their fields filled, and is
        // activated last, so the machine wakes with its initial state, its state list and its fade
        // panel already in place.
        machineObject->SetActive(false);
        machine = machineObject->AddComponent<CVUIStateMachine>();
        boot = machineObject->AddComponent<CVUISceneState>();
        boot->State = CVUIPanelType::HomeSceneState;
        boot->SetStateScene("Boot");
        charState = machineObject->AddComponent<CVUISceneState>();
        charState->State = CVUIPanelType::CharSceneState;
        // The upper state is where Back wants to go. It is not a transition: charState has none at
        // this point, so going back is refused until a test adds one.
        charState->UpperState = CVUIPanelType::HomeSceneState;
        charState->SetStateScene("CharScene");
        boot->Transitions.push_back({charState, 0.0f, true});
        machine->InitialState = boot;
        machine->AllSceneStates = {boot, charState};
        GameObject* fade = GameObject::Create("Fade");
        fade->GetTransform().SetParent(&machineObject->GetTransform());
        machine->FadePanel = fade->AddComponent<Platform::UI::Panel>();
        machineObject->SetActive(true);
        Handler();
        Step(3);  // the boot scene's tree enters
    }
    void TearDown() override {
        // The handlers come off before the base fixture tears down, while the machine can still be
        // reached; they point at this fixture's journal.
        Listen(false);
        UiFixture::TearDown();
    }

    // Connects the journal to the machine or takes it off again. Unregistering builds each action
    // anew from the same object and method, so both halves must name the same pairs. The off half
    // does nothing when nothing was registered, or when the machine's instance is gone, as a test
    // may have destroyed it.
    void Listen(bool on) {
        using T = Callback<CVUIPanelType>::ActionType;
        using V = Callback<>::ActionType;
        using S = Callback<std::string>::ActionType;
        if (on) {
            machine->OnEnterStateStart.Register(T(&events, &Events::EnterStart));
            machine->OnEnterStateEnd.Register(T(&events, &Events::EnterEnd));
            machine->OnExitStateStart.Register(T(&events, &Events::ExitStart));
            machine->OnExitStateEnd.Register(T(&events, &Events::ExitEnd));
            machine->OnFadeBlackInStart.Register(V(&events, &Events::FadeInStart));
            machine->OnFadeBlackInEnd.Register(V(&events, &Events::FadeInEnd));
            machine->OnFadeBlackOutStart.Register(V(&events, &Events::FadeOutStart));
            machine->OnFadeBlackOutEnd.Register(V(&events, &Events::FadeOutEnd));
            machine->OnSceneUnload.Register(S(&events, &Events::Unload));
            machine->OnSceneLoad.Register(S(&events, &Events::Load));
            machine->OnLoadingSceneLoaded.Register(V(&events, &Events::LoadingLoaded));
            listening = true;
        } else if (listening && CVUIStateMachine::Instance() != nullptr) {
            machine->OnEnterStateStart.Unregister(T(&events, &Events::EnterStart));
            machine->OnEnterStateEnd.Unregister(T(&events, &Events::EnterEnd));
            machine->OnExitStateStart.Unregister(T(&events, &Events::ExitStart));
            machine->OnExitStateEnd.Unregister(T(&events, &Events::ExitEnd));
            machine->OnFadeBlackInStart.Unregister(V(&events, &Events::FadeInStart));
            machine->OnFadeBlackInEnd.Unregister(V(&events, &Events::FadeInEnd));
            machine->OnFadeBlackOutStart.Unregister(V(&events, &Events::FadeOutStart));
            machine->OnFadeBlackOutEnd.Unregister(V(&events, &Events::FadeOutEnd));
            machine->OnSceneUnload.Unregister(S(&events, &Events::Unload));
            machine->OnSceneLoad.Unregister(S(&events, &Events::Load));
            machine->OnLoadingSceneLoaded.Unregister(V(&events, &Events::LoadingLoaded));
            listening = false;
        }
    }

    CVUIStateMachine* machine = nullptr;
    CVUISceneState* boot = nullptr;
    CVUISceneState* charState = nullptr;
    Events events;
    bool listening = false;
};

// Follows one complete change from the boot scene to the character scene, first through the
// journal and then through the machine's own count of running steps.
TEST_F(CVUIStateMachineTest, ASceneChangeRunsExitFadeLoadAndEnterInOrder) {
    // The starting point on both levels: the tree's root is PreLoadBase, while the machine's state
    // is HomeSceneState. Both names therefore turn up in the exit lines below.
    ASSERT_EQ(CVUIStateMachine::CurrentSceneState()->Type, CVUIPanelType::PreLoadBase);
    ASSERT_FALSE(machine->IsAnimating());
    Listen(true);
    // The counted steps checked at the end are read from the log, so debug output has to be on
    // before the change begins.
    machine->DebugOn = true;
    machine->OpenState(CVUIPanelType::CharSceneState);
    EXPECT_TRUE(machine->IsAnimating());
    // The limit of 120 frames, two seconds at 60 frames a second, makes a change that never ends
    // fail the next check instead of hanging the test.
    for (int i = 0; i < 120 && machine->IsAnimating(); ++i) Step();
    EXPECT_FALSE(machine->IsAnimating());
    EXPECT_EQ(machine->CurrentState.Get(), charState);
    ASSERT_NE(CVUIStateMachine::CurrentSceneState(), nullptr);
    EXPECT_EQ(CVUIStateMachine::CurrentSceneState()->Type, CVUIPanelType::CharSelection);
    // The UI states raise the machine's events with their own types in between. The machine's own
    // handlers were registered after this journal, so they run first (latest subscriber first): an event
    // that lets the change go on shows in the journal after what it set going.
    const std::vector<std::string> expected{
        "exit HomeSceneState", "exit PreLoadBase",    "fade in",         "exited PreLoadBase",
        "exited HomeSceneState", "unload Boot",       "faded in",        "loading scene",
        "enter CharSelection", "enter CharSceneState", "fade out",       "load CharScene",
        "entered CharSelection", "entered CharSceneState", "faded out"};
    EXPECT_EQ(events.lines, expected);
    // The counted steps, in the order they ran.
    const char* steps[] = {"StartSwitchOutCurrentState +1: 1", "StartSwitchOutCurrentState Fade +1: 2",
                           "FinishExitingCurrentState -1: 1",  "FinishFadingBlackIn -1: 0",
                           "Setting CurrentSceneState +1: 1",  "StartSwitchingInNextState Fade +1: 2",
                           "FinishOpeningNextState -1: 1",     "FinishFadingBlackOut -1: 0"};
    std::size_t at = 0;
    for (const auto& entry : Platform::LogSink::Entries()) {
        // Advances only when the entry is the next step awaited, so unrelated messages may lie
        // between the steps, but a step that is absent or out of order leaves the index short of
        // the array's size.
        if (at < std::size(steps) && entry.Message == steps[at]) ++at;
    }
    EXPECT_EQ(at, std::size(steps));
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 1.0f);
}

// Covers two separate reasons to refuse: a target that the current state has no transition to, and
// a machine whose transitions are locked.
TEST_F(CVUIStateMachineTest, RefusalsAreLoggedAndChangeNothing) {
    machine->OpenState(CVUIPanelType::LairSceneState);
    EXPECT_TRUE(Platform::LogSink::Contains("Target state LairSceneState is not a valid transition from state HomeSceneState"));
    // The target is now a valid one, so the lock alone can be the reason for the refusal.
    machine->LockTransitions = true;
    machine->OpenState(CVUIPanelType::CharSceneState);
    EXPECT_TRUE(Platform::LogSink::Contains(
        "There are still tasks running! Transition from HomeSceneState to CharSceneState cancelled!"));
    EXPECT_FALSE(machine->IsAnimating());
    machine->LockTransitions = false;
    EXPECT_EQ(machine->CurrentState.Get(), boot);
}

// The machine must count as busy from the moment it asks for the scene's bundle, before the bundle
// has come. Otherwise a second tap would ask for it again.
TEST_F(CVUIStateMachineTest, ASecondRequestWhileTheSceneBundleLoadsIsRefused) {
    charState->SetStateSceneAssetBundle("scenes/char");
    machine->OpenState(CVUIPanelType::CharSceneState);
    EXPECT_EQ(content.BundleLoads, 1);
    // Clearing the log ensures that the refusal found below comes from the second request and not
    // from anything earlier.
    Platform::LogSink::Clear();
    machine->OpenState(CVUIPanelType::CharSceneState);
    EXPECT_EQ(content.BundleLoads, 1);
    EXPECT_TRUE(Platform::LogSink::Contains("There are still tasks running!"));
    content.ArriveBundle();
    for (int i = 0; i < 120 && machine->IsAnimating(); ++i) Step();
    EXPECT_EQ(machine->CurrentState.Get(), charState);
}

// The scene-state button opens its state through the toolkit button beside it. Removed alone, it is
// no longer reached by that button's clicks; without a button beside it, it says so.
TEST_F(CVUIStateMachineTest, ASceneStateButtonOpensItsStateThroughTheButtonBesideItAndNotOnceItIsGone) {
    // The touch area and the toolkit button go on before the scene-state button, which looks for a
    // button beside it as soon as it is added: the bare object at the end of this test draws its
    // complaint without a frame passing.
    const auto button = [](const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Platform::UI::TouchArea>();
        go->AddComponent<Platform::UI::Button>();
        auto* opens = go->AddComponent<Corvane::UI::CVUISceneStateButton>();
        opens->StateType = CVUIPanelType::CharSceneState;
        return opens;
    };
    Corvane::UI::CVUISceneStateButton* gone = button("GoneButton");
    // The toolkit button is fetched before the scene-state button is destroyed. Only that one
    // component goes; the object and its toolkit button live on and can still be clicked.
    auto* toolkit = gone->GetGameObject()->GetComponent<Platform::UI::Button>();
    Platform::Object::Destroy(gone);
    // A frame passes so that the destruction has taken effect before the click.
    Step();
    toolkit->OnClick();
    Step();
    EXPECT_FALSE(machine->IsAnimating()) << "a gone scene-state button was reached";
    EXPECT_EQ(machine->CurrentState.Get(), boot);

    Corvane::UI::CVUISceneStateButton* opens = button("BossSelectionButton");
    // This tap goes through the touch driver, and so also covers the touch area, where the click
    // above called the toolkit button directly.
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(opens->GetGameObject()).Reached);
    for (int i = 0; i < 120 && machine->IsAnimating(); ++i) Step();
    EXPECT_EQ(machine->CurrentState.Get(), charState) << "the tap did not open the state";
    Platform::UI::TouchDriver::Reset();

    GameObject* bare = GameObject::Create("Bare");
    bare->AddComponent<Corvane::UI::CVUISceneStateButton>();
    EXPECT_TRUE(Platform::LogSink::Contains("CVUISceneStateButton on \"Bare\" has no button beside it"));
}

TEST_F(CVUIStateMachineTest, ASceneThatCannotBeLoadedLeavesTheMachineIdle) {
    // No builder is registered under this name, so the change starts and then finds no scene to
    // load. It must still come to an end, with time running at its normal rate and the scene's
    // name in the log.
    charState->SetStateScene("NoSuchScene");
    machine->OpenState(CVUIPanelType::CharSceneState);
    for (int i = 0; i < 120 && machine->IsAnimating(); ++i) Step();
    EXPECT_FALSE(machine->IsAnimating());
    EXPECT_FLOAT_EQ(Platform::Time::timeScale, 1.0f);
    EXPECT_TRUE(Platform::LogSink::Contains("NoSuchScene"));
}

// Hints whose pictures are held until the test lets them arrive.
class HeldHints final : public Corvane::UI::ILoadingHints {
public:
    // Asked and Waiting grow together, one entry for each request, so the same index gives a
    // picture's path and the callback that waits for it. A callback runs only when a test calls
    // it.
    std::vector<std::string> Asked;
    std::vector<std::function<void(const std::string&)>> Waiting;
    // Every state gets the same hint: the key of its text and the path of its picture.
    std::optional<Hint> Choose(CVUIPanelType) override { return Hint{"HintCraft", "craft-picture"}; }
    void LoadPicture(const std::string& imagePath, std::function<void(const std::string&)> loaded) override {
        Asked.push_back(imagePath);
        Waiting.push_back(std::move(loaded));
    }
};

// The loading screen shows the hint's line and waits for its picture (within its animation's
// second), which it then shows; a machine gone before the picture arrives is not reached.
TEST_F(CVUIStateMachineTest, TheLoadingScreenShowsTheHintsLineAndWaitsForItsPicture) {
    // The hints are declared before the slot that points at them. Locals are destroyed in reverse
    // order, so the slot lets go of them first.
    HeldHints hints;
    Corvane::Util::ScopedSlot<Corvane::UI::ILoadingHints*> hintsSlot(Corvane::UI::ILoadingHints::Current, &hints);
    // The line shown is the label, a space and the hint's own text: "Hint:" and "craft things"
    // give "Hint: craft things".
    content.Texts["HintLabel"] = "Hint:";
    content.Texts["HintCraft"] = "craft things";
    GameObject* line = GameObject::Create("Line");
    line->GetTransform().SetParent(&machine->GetGameObject()->GetTransform());
    machine->LoadingHint = line->AddComponent<Platform::UI::Label>();
    machine->LoadingImage = line->AddComponent<Platform::UI::Texture>();
    GameObject* loadingAnimation = GameObject::Create("LoadingAnimation");
    loadingAnimation->GetTransform().SetParent(&machine->GetGameObject()->GetTransform());
    machine->LoadingAnimation = loadingAnimation->AddComponent<Corvane::UI::CVUIAnimation>();
    machine->LoadingAnimation->Duration = 1.0f;
    Listen(true);
    machine->OpenState(CVUIPanelType::CharSceneState);
    // Thirty frames are half a second at 60 frames a second. That is long enough for the loading
    // screen to ask for its picture, and well inside the animation's one second, so the picture is
    // what holds the load.
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(machine->LoadingHint->Text(), "Hint: craft things");
    ASSERT_EQ(hints.Asked, std::vector<std::string>{"craft-picture"});
    EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), "loading scene"), 0) << "the load waits for the picture";
    // Plays the part of the loader. The texture takes the name within this call, so it is checked
    // without a step.
    hints.Waiting[0]("craft-picture");
    EXPECT_EQ(machine->LoadingImage->TextureName, "craft-picture");
    for (int i = 0; i < 120 && machine->IsAnimating(); ++i) Step();
    EXPECT_EQ(machine->CurrentState.Get(), charState);
    EXPECT_EQ(machine->LoadingImage->TextureName, "") << "the picture goes with the loading screen";

    // A second change, whose machine goes while its picture is on its way.
    Listen(false);
    // Without this transition the request home would be refused and no second picture would be
    // asked for.
    charState->Transitions.push_back({boot, 0.0f, true});
    machine->OpenState(CVUIPanelType::HomeSceneState);
    for (int i = 0; i < 30; ++i) Step();
    ASSERT_EQ(hints.Waiting.size(), 2u);
    Platform::Object::Destroy(machine->GetGameObject());
    Step();
    // The callback outlives the machine that handed it out. Nothing is expected afterwards: the
    // test holds if the call and the frame after it leave the destroyed machine alone.
    hints.Waiting[1]("craft-picture");
    Step();
}

// A hint bundle that fails answers the asset manager's error handler and never the picture's
// callback: the scene change goes on once the loading animation's length has passed, and the picture
// that comes later still (a retry) shows on no loading screen.
TEST_F(CVUIStateMachineTest, AHintPictureThatNeverArrivesHoldsTheChangeNoLongerThanTheLoadingAnimation) {
    HeldHints hints;
    Corvane::Util::ScopedSlot<Corvane::UI::ILoadingHints*> hintsSlot(Corvane::UI::ILoadingHints::Current, &hints);
    GameObject* line = GameObject::Create("Line");
    line->GetTransform().SetParent(&machine->GetGameObject()->GetTransform());
    machine->LoadingImage = line->AddComponent<Platform::UI::Texture>();
    Listen(true);
    const struct {
        const char* what;
        float animation;  // seconds; 0 is a machine without a loading animation
    } cases[] = {{"a half-second loading animation", 0.5f}, {"no loading animation", 0.0f}};
    // Counts the pictures asked for in earlier cases, and so serves as the index of this case's
    // callback and as the sign of which way to go: 0 goes to the character scene, 1 goes home
    // again.
    std::size_t asked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.animation > 0.0f) {
            GameObject* animation = GameObject::Create("LoadingAnimation");
            animation->GetTransform().SetParent(&machine->GetGameObject()->GetTransform());
            machine->LoadingAnimation = animation->AddComponent<Corvane::UI::CVUIAnimation>();
            machine->LoadingAnimation->Duration = c.animation;
        } else {
            machine->LoadingAnimation.Reset();
        }
        // The journal starts empty in each case, so the count of 1 further down belongs to this
        // change alone.
        events.lines.clear();
        machine->OpenState(asked == 0 ? CVUIPanelType::CharSceneState : CVUIPanelType::HomeSceneState);
        // Steps until the request itself appears, so the frames counted next start from the moment
        // the picture is asked for.
        for (int i = 0; i < 120 && hints.Waiting.size() == asked; ++i) Step();
        ASSERT_EQ(hints.Waiting.size(), asked + 1) << "the loading screen asks for its picture";
        // Held within the animation's length (less a frame), let go once it has passed.
        const int heldFrames = Platform::Mathf::FloatToInt(c.animation * 60.0f) - 2;
        for (int i = 0; i < heldFrames; ++i) Step();
        if (heldFrames > 0) {
            EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), "loading scene"), 0);
        }
        for (int i = 0; i < 240 && machine->IsAnimating(); ++i) Step();
        EXPECT_FALSE(machine->IsAnimating()) << "the change ended without the picture";
        EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), "loading scene"), 1);
        // The picture arrives after the change is over. The callback must be harmless, and the
        // texture must stay empty.
        hints.Waiting[asked]("craft-picture");
        EXPECT_EQ(machine->LoadingImage->TextureName, "") << "a picture after its loading screen shows nowhere";
        ++asked;
        // The first case ends in the character scene and adds the way home that the second case
        // takes.
        charState->Transitions.push_back({boot, 0.0f, true});
    }
}

// Back takes its target from the upper state but puts it through the same transition check as
// OpenState. Here the upper state is set and the list of transitions is empty, so it is refused
// and logged.
TEST_F(CVUIStateMachineTest, BackWithoutATransitionToTheUpperStateSaysSo) {
    machine->OpenState(CVUIPanelType::CharSceneState);
    for (int i = 0; i < 120 && machine->IsAnimating(); ++i) Step();
    Platform::LogSink::Clear();
    machine->Back();
    EXPECT_TRUE(Platform::LogSink::Contains("Target state HomeSceneState is not a valid transition from state CharSceneState"));
}

}  // namespace

namespace {

// The new tree can be ready while the loading screen is still up. Until that screen is removed,
// the machine must stay busy and keep the old scene state as its current one.
TEST_F(CVUIStateMachineTest, ATreeThatEntersBeforeTheLoadingScreenGoesKeepsTheChangeLockedAndNamesTheNewState) {
    // A level scene keeps the loading screen up until its own set-up removes it.
    charState->State = CVUIPanelType::GameSceneState;
    Listen(true);
    machine->OpenState(CVUIPanelType::GameSceneState);
    // True once the new scene's root is in place and has finished opening. The root can be null
    // while scenes change, so that is tested first.
    auto rootIs = [](CVUIPanelType t) {
        const CVUIState* root = CVUIStateMachine::CurrentSceneState();
        return root != nullptr && root->Type == t && !root->HasRunningTasks();
    };
    for (int i = 0; i < 120 && !rootIs(CVUIPanelType::CharSelection); ++i) Step();
    // A few more frames give the change the chance to end too early, which the checks below would
    // show.
    Step(5);
    ASSERT_NE(CVUIStateMachine::CurrentSceneState(), nullptr);
    ASSERT_EQ(CVUIStateMachine::CurrentSceneState()->Type, CVUIPanelType::CharSelection);
    EXPECT_TRUE(machine->IsAnimating()) << "the change is not over while the loading screen is up";
    EXPECT_EQ(machine->CurrentState.Get(), boot);
    // A request made in this gap must not start a second change; the single "entered
    // GameSceneState" counted at the end bears this out.
    machine->OpenState(CVUIPanelType::GameSceneState);
    // Removing the loading screen is the last thing the change waits for. Only after it does the
    // current state move from boot to charState.
    machine->StartRemoveLoadingScreen();
    for (int i = 0; i < 60 && machine->IsAnimating(); ++i) Step();
    EXPECT_FALSE(machine->IsAnimating());
    EXPECT_EQ(machine->CurrentState.Get(), charState);
    // The closing event must carry the state that was entered. Raised with the current state
    // before that had moved on, it would name HomeSceneState.
    EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), "entered HomeSceneState"), 0);
    EXPECT_EQ(std::count(events.lines.begin(), events.lines.end(), "entered GameSceneState"), 1);
}

}  // namespace
