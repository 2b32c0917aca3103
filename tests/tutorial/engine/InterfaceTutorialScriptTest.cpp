/*
 * Plays interface tutorials frame by frame and checks when a step shows, lifts screen widgets and
 * takes a press, and that lifted widgets, the service mock and the manager are given back however
 * the tutorial ends. Most tests build a script with MakeScript, start it with RunTutorial, then
 * alternate Wait and NextStep, since a press inside a cooldown is dropped. The load tests switch
 * such a script off, register it as a template, and let the manager ask for it; nothing runs until
 * content.Arrive() delivers it. The current manager, the installed content and the player service
 * are global, so the fixture sets up the first two and undoes all three around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/localization/LocalizationUtil.h"
#include "net/service/PlayerService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "support/EngineFixture.h"
#include "support/HeldTemplateContent.h"
#include "tutorial/engine/InterfaceTutorialDialogueBox.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/engine/TutorialManager.h"
#include "ui/IUIContent.h"
#include "items/bosses/BossInformation.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"

namespace {

using Assets::Scripts::Service::PlayerService;
using Corvane::Tutorials::InterfaceTutorialDialogueBox;
using Corvane::Tutorials::InterfaceTutorialScript;
using Corvane::Tutorials::InterfaceTutorialScriptItem;
using Corvane::Tutorials::TutorialManager;
using Corvane::Tutorials::TutorialType;
using Platform::GameObject;

// A concrete tutorial that only counts its finishes and closes at once, as a derived script does
// once its finishing request is answered.
class CountingTutorial final : public InterfaceTutorialScript {
public:
    int Finishes = 0;
    // Set to false, the closing coroutine is not started, so a test can look at a finished script
    // without its closing running underneath.
    bool CloseOnFinish = true;
    using InterfaceTutorialScript::CustomShowStep;
    using InterfaceTutorialScript::HideCurrentStep;

protected:
    void FinishTutorial() override {
        ++Finishes;
        if (CloseOnFinish) StartCoroutine(RunFinishTutorial());
    }
};

// The parts of one dialogue box, as plain pointers the engine's objects stand behind: they hold
// while Root lives. Index i in each of the three lists belongs to the same pose.
struct Box {
    GameObject* Root = nullptr;
    InterfaceTutorialDialogueBox* Speaker = nullptr;
    std::vector<Platform::UI::Widget*> Poses;
    std::vector<Platform::UI::Label*> Labels;
    std::vector<GameObject*> NextHolders;
};

class InterfaceTutorialScriptTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        TestSupport::EngineFixture::SetUp();
        // The global points at a member of this fixture, so TearDown has to clear it before the
        // fixture goes; the installed content is taken back for the same reason.
        TutorialManager::Current = &manager;
        Corvane::UI::UIContent::Install(&content);
    }
    void TearDown() override {
        // Released while the engine and the content are still there, since a tutorial left on
        // screen is ended here and hands its widgets back.
        manager.Release();
        TutorialManager::Current = nullptr;
        Corvane::UI::UIContent::Install(nullptr);
        // A script turns the service's mock on as it wakes, and several tests end with theirs
        // unfinished; the reset keeps that from reaching the next test.
        PlayerService::ResetInstance();
        TestSupport::EngineFixture::TearDown();
    }

    // The dialogue box with two poses, each with its widget, label and next holder.
    static Box MakeBox(GameObject* parent) {
        Box box;
        box.Root = GameObject::Create("Speaker");
        box.Root->GetTransform().SetParent(&parent->GetTransform());
        std::vector<Platform::ObjectRef<Platform::UI::Widget>> poses;
        std::vector<Platform::ObjectRef<Platform::UI::Label>> labels;
        std::vector<Platform::ObjectRef<GameObject>> holders;
        for (int i = 0; i < 2; ++i) {
            GameObject* pose = GameObject::Create("Pose" + std::to_string(i));
            pose->GetTransform().SetParent(&box.Root->GetTransform());
            box.Poses.push_back(pose->AddComponent<Platform::UI::Widget>());
            GameObject* label = GameObject::Create("Label" + std::to_string(i));
            // Label and next holder hang under their pose, so switching a pose off hides both with
            // it.
            label->GetTransform().SetParent(&pose->GetTransform());
            box.Labels.push_back(label->AddComponent<Platform::UI::Label>());
            GameObject* next = GameObject::Create("Next" + std::to_string(i));
            next->GetTransform().SetParent(&pose->GetTransform());
            box.NextHolders.push_back(next);
            poses.emplace_back(box.Poses.back());
            labels.emplace_back(box.Labels.back());
            holders.emplace_back(next);
        }
        // The box has to wake with its lists filled. It is moved under an inactive holder while
        // the component is added and its fields are set, and wakes when it returns to the active
        // parent.
        GameObject* staged = GameObject::Create("Staged");
        staged->SetActive(false);
        box.Root->GetTransform().SetParent(&staged->GetTransform());
        box.Speaker = box.Root->AddComponent<InterfaceTutorialDialogueBox>();
        box.Speaker->PoseWidget = poses;
        box.Speaker->Label = labels;
        box.Speaker->NextButtonHolder = holders;
        box.Root->GetTransform().SetParent(&parent->GetTransform());
        // Destroyed after the box has moved back out; a box still under it would be destroyed with
        // it.
        Platform::Object::Destroy(staged);
        return box;
    }

    // A script with `steps` steps spoken by one box; the script wakes as it is made.
    CountingTutorial* MakeScript(std::vector<InterfaceTutorialScriptItem> steps) {
        // Each call overwrites highlight, blocker and box, so after a second call they name the
        // parts of the newer script.
        GameObject* root = GameObject::Create("Tutorial");
        highlight = GameObject::Create("Highlight");
        highlight->GetTransform().SetParent(&root->GetTransform());
        blocker = GameObject::Create("TransitionBlocker");
        blocker->GetTransform().SetParent(&root->GetTransform());
        box = MakeBox(root);
        // Steps come in without a speaker, as the box is made here; the caller's own copies of the
        // items still have none afterwards.
        for (auto& step : steps) step.Speaker = box.Speaker;
        // The script is added to an inactive root so that it wakes with its steps, panel and
        // blocker in place, at the SetActive(true) below.
        root->SetActive(false);
        auto* script = root->AddComponent<CountingTutorial>();
        script->Items = std::move(steps);
        script->HighlightPanel = highlight;
        script->TransitionBlocker = blocker;
        root->SetActive(true);
        return script;
    }

    // Builds a step and, by its name, hides the engine fixture's frame-stepping Step; tests here
    // that want frames call TestSupport::EngineFixture::Step or Wait. The speaker is left unset
    // for MakeScript to fill.
    static InterfaceTutorialScriptItem Step(std::string text, float delay = 0.0f, int pose = 0) {
        InterfaceTutorialScriptItem item;
        item.Text = std::move(text);
        item.InitialDelay = delay;
        item.SpeakerPoseIndex = pose;
        return item;
    }

    // Seconds of game time, a frame at a time.
    static void Wait(float seconds) { TestSupport::EngineFixture::Step(Platform::Mathf::CeilToInt(seconds / DefaultDt)); }

    TutorialManager manager;
    TestSupport::HeldTemplateContent content;
    GameObject* highlight = nullptr;
    GameObject* blocker = nullptr;
    Box box;
};

TEST_F(InterfaceTutorialScriptTest, AScriptTurnsThePlayerServiceMockOnUntilItsFinish) {
    CountingTutorial* script = MakeScript({Step("Hello")});
    // On already, before RunTutorial: waking is enough to turn it on.
    EXPECT_TRUE(PlayerService::Instance()->Mock());
    script->RunTutorial();
    // The default first delay is about 1 s, so at 1.05 s the first step has just begun.
    Wait(1.0f + 0.05f);
    script->NextStep(0.2f);  // refused: the first step's cooldown runs
    Wait(0.4f);
    script->NextStep(0.2f);
    // Read right after the press with no frame between: the mock goes off with the finish itself,
    // not with the closing that follows.
    EXPECT_FALSE(PlayerService::Instance()->Mock());
    EXPECT_EQ(script->Finishes, 1);
}

// The step's display, its lift and the first accepted press, counted from its start.
struct StepTiming {
    float InitialDelay;
    float Cooldown;
    float DisplayedAt;
    float LiftedAt;
    float AcceptsAt;
};

TEST_F(InterfaceTutorialScriptTest, AStepDisplaysAfterItsDelayLiftsAfterItsCooldownAndAcceptsPressesAfterTheBlocker) {
    // The last three columns follow from the first two: the display comes at the delay, the lift a
    // cooldown later, and presses are taken 0.1 s after the lift. In the last row that is 1.0,
    // then 1.0 + 0.5 = 1.5, then 1.6.
    const StepTiming cases[] = {
        {0.5f, 0.2f, 0.5f, 0.7f, 0.8f},
        {0.0f, 0.2f, 0.0f, 0.2f, 0.3f},
        {1.0f, 0.5f, 1.0f, 1.5f, 1.6f},
    };
    for (const StepTiming& c : cases) {
        SCOPED_TRACE(c.InitialDelay);
        GameObject* screen = GameObject::Create("ScreenButton");
        GameObject* screenParent = GameObject::Create("Screen");
        screen->GetTransform().SetParent(&screenParent->GetTransform());
        InterfaceTutorialScriptItem first = Step("Hello", c.InitialDelay);
        first.ObjectsToReparent.emplace_back(screen);
        CountingTutorial* script = MakeScript({first, Step("Bye")});
        script->InitialTutorialDelay = 0.0f;
        // The finish at the end of each round must not start a closing, as the round destroys the
        // script itself.
        script->CloseOnFinish = false;
        // The first step starts with the fixed first cooldown; the second is what is timed.
        script->RunTutorial();
        // Long enough for the longest first delay of 1.0 s and the cooldown after it, so the press
        // below is taken in every case.
        Wait(2.0f);
        // The second step becomes a copy of the first and lifts the same button, which the press
        // hands back before the new step takes it. The local `first` was copied into the script
        // before speakers were given out, so the speaker has to be set again here.
        script->Items[1] = first;
        script->Items[1].Text = "Second";
        script->Items[1].Speaker = box.Speaker;
        script->Items[1].ObjectsOriginalParents.clear();
        // The cooldown passed with a press is that of the step it opens, which makes this call
        // time zero for the moments below.
        script->NextStep(c.Cooldown);
        ASSERT_EQ(script->GetCurrentStep(), 1);
        // Just before each moment nothing of it has happened; just after, it has.
        int frames = 0;
        // Moves to an absolute time since the press, in frames, and does not step back. Each
        // target is rounded on its own, so rounding errors do not add up over the calls.
        auto at = [&frames](float seconds) {
            const int target = Platform::Mathf::RoundToInt(seconds / DefaultDt);
            if (target > frames) TestSupport::EngineFixture::Step(target - frames);
            frames = std::max(frames, target);
        };
        // With no delay the text is there at once and there is no earlier moment to look at.
        if (c.DisplayedAt > 0.0f) {
            at(c.DisplayedAt - 0.05f);
            EXPECT_NE(box.Labels[0]->Text(), "Second");
        }
        at(c.DisplayedAt + 0.05f);
        EXPECT_EQ(box.Labels[0]->Text(), "Second");
        // Checks stand 0.05 s either side of a moment, and the lift and the first accepted press
        // are 0.1 s apart, so both fit in order: for the first case 0.65, 0.75 and 0.85 s around
        // 0.7 and 0.8.
        at(c.LiftedAt - 0.05f);
        EXPECT_EQ(screen->GetTransform().Parent(), &screenParent->GetTransform());
        at(c.LiftedAt + 0.05f);
        EXPECT_EQ(screen->GetTransform().Parent(), &highlight->GetTransform());
        script->NextStep(0.2f);
        EXPECT_EQ(script->GetCurrentStep(), 1) << "pressed inside the blocker's tail";
        at(c.AcceptsAt + 0.05f);
        script->NextStep(0.2f);
        // The steps are 0 and 1, so 2 is one past the last and means finished.
        EXPECT_EQ(script->GetCurrentStep(), 2);
        // Hidden: the lifted widget is back under its own parent.
        EXPECT_EQ(screen->GetTransform().Parent(), &screenParent->GetTransform());
        EXPECT_EQ(script->Finishes, 1);
        Platform::Object::Destroy(script->GetGameObject());
        // The button is back under its screen by now and goes with it; were it still in the
        // highlight panel, it would have gone with the script.
        Platform::Object::Destroy(screenParent);
        // Destroy takes effect at the frame's end, so a few frames pass before the next case
        // builds objects with the same names.
        Wait(0.05f);
    }
}

TEST_F(InterfaceTutorialScriptTest, ASecondPressWithinTheCooldownIsDroppedNotQueued) {
    CountingTutorial* script = MakeScript({Step("A"), Step("B"), Step("C")});
    script->InitialTutorialDelay = 0.0f;
    script->RunTutorial();
    // Past the first step's cooldown, so the first of the two presses is taken and the second
    // meets the cooldown that press started.
    Wait(0.5f);
    script->NextStep(0.2f);
    script->NextStep(0.2f);
    EXPECT_EQ(script->GetCurrentStep(), 1);
    // A stored press would be played once the 0.2 s are over; a full second shows none was.
    Wait(1.0f);
    EXPECT_EQ(script->GetCurrentStep(), 1);
}

TEST_F(InterfaceTutorialScriptTest, AOneShotCompletionInsideTheCooldownIsHeldPastIt) {
    CountingTutorial* script = MakeScript({Step("A"), Step("B"), Step("C")});
    script->InitialTutorialDelay = 0.0f;
    script->RunTutorial();
    // 0.05 s into the first step, its cooldown still runs. CompleteStep is for an event that comes
    // once and cannot be repeated by the player, so unlike a press it has to wait, not vanish.
    Wait(0.05f);
    script->CompleteStep(0.2f);
    script->NextStep(0.2f);  // a press meanwhile stays dropped
    EXPECT_EQ(script->GetCurrentStep(), 0);
    Wait(0.4f);
    EXPECT_EQ(script->GetCurrentStep(), 1);
    Wait(1.0f);
    // A press held along with the completion would have brought the script to step 2 by now.
    EXPECT_EQ(script->GetCurrentStep(), 1);
}

TEST_F(InterfaceTutorialScriptTest, AScriptWithoutStepsFinishesOnceAfterItsDelay) {
    CountingTutorial* script = MakeScript({});
    script->CloseOnFinish = false;
    script->RunTutorial();
    // The default first delay applies even with no steps: nothing at 0.9 s, finished at 1.1 s.
    Wait(0.9f);
    EXPECT_EQ(script->Finishes, 0);
    Wait(0.2f);
    EXPECT_EQ(script->Finishes, 1);
    EXPECT_FALSE(PlayerService::Instance()->Mock());
    // A press after the finish does not finish the tutorial a second time.
    script->NextStep(0.2f);
    EXPECT_EQ(script->Finishes, 1);
}

TEST_F(InterfaceTutorialScriptTest, ATextWithoutTheWordIsShownAsAuthoredAndTheNextButtonFollowsTheStep) {
    InterfaceTutorialScriptItem second = Step("Press on", 0.0f, 1);
    second.DisplayNextButton = true;
    CountingTutorial* script = MakeScript({Step("Look here"), second});
    script->InitialTutorialDelay = 0.0f;
    script->RunTutorial();
    Wait(0.05f);
    EXPECT_EQ(box.Labels[0]->Text(), "Look here");
    EXPECT_FALSE(box.NextHolders[0]->ActiveSelf());
    Wait(0.5f);
    script->NextStep(0.2f);
    Wait(0.05f);
    // The pose changed: the second pose speaks and shows its next button, the first fades out.
    EXPECT_EQ(box.Speaker->CurrentPose(), 1);
    EXPECT_EQ(box.Labels[1]->Text(), "Press on");
    EXPECT_TRUE(box.NextHolders[1]->ActiveSelf());
    // With the 0.05 s above, 0.35 s after the press the change of pose is over: the old pose is
    // switched off, not just transparent, and the new one is fully opaque.
    Wait(0.3f);
    EXPECT_FALSE(box.Poses[0]->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(box.Poses[1]->Alpha(), 1.0f);
}

// The speaker's text takes the current language's font of the speakers' role, RondaSeven (2), not
// the font of another role; a language that names none for it leaves the label's font alone.
TEST_F(InterfaceTutorialScriptTest, TheSpeakersLabelTakesTheLanguagesRondaSevenFont) {
    // The map is global and keyed by role number. It is cleared at the end of the test, which
    // holds no ASSERT that could return before that.
    Corvane::Localization::LocalizationUtil::Fonts = {{0, "Romulus"}, {1, "Alagard"}, {2, "RondaSeven"}};
    CountingTutorial* script = MakeScript({Step("Look here"), Step("Press on")});
    script->InitialTutorialDelay = 0.0f;
    box.Labels[0]->Font = "Before";
    script->RunTutorial();
    Wait(0.05f);
    EXPECT_EQ(box.Labels[0]->Text(), "Look here");
    EXPECT_EQ(box.Labels[0]->Font, "RondaSeven");
    // Role 2 is gone from the map. The label's font is set to a marker first, so a write of any
    // kind at the next step would show.
    Corvane::Localization::LocalizationUtil::Fonts = {{0, "Romulus"}};
    box.Labels[0]->Font = "Kept";
    Wait(0.5f);
    script->NextStep(0.2f);
    Wait(0.05f);
    EXPECT_EQ(box.Labels[0]->Text(), "Press on");
    EXPECT_EQ(box.Labels[0]->Font, "Kept");
    Corvane::Localization::LocalizationUtil::Fonts.clear();
}

// The mode tutorials' own step change fades the dim in for a step that uses it and out for one that
// does not, at once, whatever the step cooldown.
TEST_F(InterfaceTutorialScriptTest, TheModeTutorialsStepChangeFadesTheDimByTheComingStep) {
    InterfaceTutorialScriptItem dimmed = Step("Dimmed");
    dimmed.UseFadePanel = true;
    // Open and dimmed steps alternate from 0 to 3, so each change in the table flips the dim;
    // steps 3 and 4 are both dimmed, for the case after the table.
    CountingTutorial* script = MakeScript({Step("Open"), dimmed, Step("Open again"), dimmed, dimmed});
    script->CloseOnFinish = false;
    GameObject* fade = GameObject::Create("Fade");
    auto* widget = fade->AddComponent<Platform::UI::Widget>();
    // Off at the start, as the first step does not use it; the fade in has to switch it on as
    // well.
    fade->SetActive(false);
    script->FadePanel = widget;
    script->InitialTutorialDelay = 0.0f;
    script->RunTutorial();
    Wait(0.05f);
    ASSERT_EQ(script->GetCurrentStep(), 0);
    const struct {
        int step;
        float alpha;
        bool shown;
    } rows[] = {{1, 1.0f, true}, {2, 0.0f, false}, {3, 1.0f, true}};
    for (const auto& row : rows) {
        // Goes straight to the given step through a method the test class makes public. The check
        // on the next line comes before any frame has passed, so the step has to change within the
        // call.
        script->CustomShowStep(row.step, 0.2f);
        EXPECT_EQ(script->GetCurrentStep(), row.step) << "not held back by the cooldown";
        Wait(0.3f);
        EXPECT_FLOAT_EQ(widget->Alpha(), row.alpha) << "step " << row.step;
        EXPECT_EQ(fade->ActiveSelf(), row.shown) << "step " << row.step;
    }
    // A dimmed step taken off the screen (a match plays under it): the next dimmed step brings the dim
    // back, where the display alone would leave it out, its step before being dimmed too.
    script->HideCurrentStep();
    Wait(0.3f);
    // An ASSERT, as the return of the dim below proves nothing unless it was fully out here.
    ASSERT_FLOAT_EQ(widget->Alpha(), 0.0f);
    script->CustomShowStep(4, 0.2f);
    Wait(0.3f);
    EXPECT_FLOAT_EQ(widget->Alpha(), 1.0f);
    // Five steps end at index 4, so 5 asks for a step that is not there.
    script->CustomShowStep(5, 0.2f);
    EXPECT_EQ(script->Finishes, 1) << "past the last step the tutorial finishes";
}

TEST_F(InterfaceTutorialScriptTest, APoseTheBoxDoesNotHaveKeepsThePoseOnScreen) {
    // The box has poses 0 and 1, so 7 lies above the range and -1 below it. The text still
    // changes, on the label of pose 0.
    CountingTutorial* script = MakeScript({Step("A", 0.0f, 0), Step("B", 0.0f, 7), Step("C", 0.0f, -1)});
    script->InitialTutorialDelay = 0.0f;
    script->RunTutorial();
    for (int step = 1; step <= 2; ++step) {
        Wait(0.5f);
        script->NextStep(0.2f);
        Wait(0.05f);
        EXPECT_EQ(script->GetCurrentStep(), step);
        EXPECT_EQ(box.Speaker->CurrentPose(), 0);
        EXPECT_EQ(box.Labels[0]->Text(), step == 1 ? "B" : "C");
    }
}

TEST_F(InterfaceTutorialScriptTest, ATutorialEndedWhileAStepIsLiftedGivesTheScreenItsWidgetBackAndTheMockOff) {
    GameObject* screenParent = GameObject::Create("Screen");
    GameObject* screen = GameObject::Create("ScreenButton");
    screen->GetTransform().SetParent(&screenParent->GetTransform());
    InterfaceTutorialScriptItem first = Step("Hello");
    first.ObjectsToReparent.emplace_back(screen);
    CountingTutorial* prototype = MakeScript({first, Step("Bye")});
    prototype->InitialTutorialDelay = 0.0f;
    // Switched off to serve as the template; the script that runs is the manager's copy of it.
    prototype->GetGameObject()->SetActive(false);
    content.Templates["Inventory-Tutorial.prefab"] = prototype->GetGameObject();
    manager.RunTutorial(TutorialType::Inventory);
    content.Arrive();
    InterfaceTutorialScript* running = manager.CurrentTutorialScript();
    ASSERT_NE(running, nullptr);
    Wait(0.5f);
    // Compared with the screen, not with the highlight member: the copy lifts the button into its
    // own panel, while the member names the template's. The button lies outside the template, so
    // the copy still refers to the real one.
    ASSERT_NE(screen->GetTransform().Parent(), &screenParent->GetTransform());
    // The id is kept so that the button's survival can be looked up before its pointer is used
    // again.
    const int screenId = screen->GetInstanceID();
    // The run ends with the tutorial on screen (the game's release of its services).
    manager.Release();
    Wait(0.5f);
    ASSERT_NE(Platform::Object::FindByInstanceID(screenId), nullptr);
    EXPECT_EQ(screen->GetTransform().Parent(), &screenParent->GetTransform());
    EXPECT_FALSE(PlayerService::Instance()->Mock());
    EXPECT_FALSE(manager.Running());
}

// Whoever destroys a template mid-step (its scene, a test, a later screen), the widgets it lifted
// belong to the real screen, whose own pointers to them must stay good.
TEST_F(InterfaceTutorialScriptTest, AScriptDestroyedMidStepHandsItsLiftedWidgetsBackAlive) {
    struct Case {
        const char* Name;
        void (*Destroy)(CountingTutorial*);
    };
    // The three ways differ in timing and reach: with the whole template at the frame's end, with
    // it inside the call, and with the script alone, which leaves its root and panel behind.
    const Case cases[] = {
        {"template at the frame's end", [](CountingTutorial* s) { Platform::Object::Destroy(s->GetGameObject()); }},
        {"template at once", [](CountingTutorial* s) { Platform::Object::DestroyImmediate(s->GetGameObject()); }},
        {"script alone", [](CountingTutorial* s) { Platform::Object::Destroy(s); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameObject* screenParent = GameObject::Create("Screen");
        GameObject* button = GameObject::Create("ScreenButton");
        button->GetTransform().SetParent(&screenParent->GetTransform());
        GameObject* label = GameObject::Create("ButtonLabel");
        label->GetTransform().SetParent(&button->GetTransform());
        // The screen's own, raw, hold on its widget, as its panels keep them.
        Platform::UI::Widget* widget = label->AddComponent<Platform::UI::Widget>();
        InterfaceTutorialScriptItem first = Step("Hello");
        first.ObjectsToReparent.emplace_back(button);
        CountingTutorial* script = MakeScript({first, Step("Bye")});
        script->InitialTutorialDelay = 0.0f;
        script->RunTutorial();
        Wait(0.5f);
        ASSERT_EQ(button->GetTransform().Parent(), &highlight->GetTransform());
        const int buttonId = button->GetInstanceID();
        c.Destroy(script);
        // One frame lets the two deferred ways take effect; the immediate one is over already.
        TestSupport::EngineFixture::Step();
        // Stops the test here if the button is gone, before the lines below read through pointers
        // to it.
        ASSERT_NE(Platform::Object::FindByInstanceID(buttonId), nullptr);
        EXPECT_EQ(button->GetTransform().Parent(), &screenParent->GetTransform());
        EXPECT_FALSE(button->IsDestroyPending());
        EXPECT_TRUE(widget->IsActiveAndEnabled());
        // A write and a read through the screen's raw pointer: the widget on the button's child
        // has to be the same live object, not a rebuilt one.
        widget->SetAlpha(0.5f);
        EXPECT_FLOAT_EQ(widget->Alpha(), 0.5f);
        EXPECT_FALSE(PlayerService::Instance()->Mock());
        // The next case makes objects with the same names, and GameObject::Find looks them up by
        // name.
        Platform::Object::DestroyImmediate(screenParent);
        // Finds something when the script alone was destroyed, as its root outlives it; in the
        // other two cases the root has gone.
        if (GameObject* rest = GameObject::Find("Tutorial")) Platform::Object::DestroyImmediate(rest);
    }
}

// A screen may read its children in order (a skill tree's nodes): lifted siblings come back each
// to its own place, whichever of them were lifted.
TEST_F(InterfaceTutorialScriptTest, LiftedSiblingsComeBackToTheirPlacesAmongTheOthers) {
    GameObject* list = GameObject::Create("SkillList");
    std::vector<GameObject*> nodes;
    for (const char* name : {"A", "B", "C", "D"}) {
        nodes.push_back(GameObject::Create(name));
        nodes.back()->GetTransform().SetParent(&list->GetTransform());
    }
    InterfaceTutorialScriptItem first = Step("Hello");
    // Lifted out of order on purpose: C leaves from place 2, then A from place 0, and B and D
    // stay.
    first.ObjectsToReparent = {nodes[2], nodes[0]};
    CountingTutorial* script = MakeScript({first, Step("Bye")});
    script->InitialTutorialDelay = 0.0f;
    script->RunTutorial();
    Wait(0.5f);
    ASSERT_EQ(list->GetTransform().ChildCount(), 2u);
    // A node that comes later joins the lift (B, now first of the two left).
    script->LiftIntoStep(0, nodes[1]);
    ASSERT_EQ(list->GetTransform().ChildCount(), 1u);
    script->NextStep(0.2f);
    Wait(0.5f);
    // A place counts among those present when it was left: C left from 2, A from 0, B from 0 once
    // A was gone. Put back in lifting order these give B, A, D, C; in reverse, B before D, then A
    // in front, then C at 2, which is A, B, C, D again.
    ASSERT_EQ(list->GetTransform().ChildCount(), 4u);
    for (std::size_t i = 0; i < nodes.size(); ++i) EXPECT_EQ(list->GetTransform().GetChild(i)->GetGameObject(), nodes[i]) << i;
}

// Adds nothing to its base; it groups the tests that go through the manager's load under a name of
// their own.
class InterfaceTutorialLoadTest : public InterfaceTutorialScriptTest {};

TEST_F(InterfaceTutorialLoadTest, ALoadedTemplateRunsToItsEndAndTheManagerDestroysIt) {
    CountingTutorial* prototype = MakeScript({Step("A")});
    prototype->GetGameObject()->SetActive(false);
    content.Templates["Inventory-Tutorial.prefab"] = prototype->GetGameObject();
    manager.RunTutorial(TutorialType::Inventory);
    EXPECT_TRUE(manager.Running());
    // The request carries the whole path, while Templates is keyed by its last part.
    ASSERT_EQ(content.Asked, std::vector<std::string>{"tutorials/interfaces/Inventory-Tutorial.prefab"});
    content.Arrive();
    InterfaceTutorialScript* running = manager.CurrentTutorialScript();
    ASSERT_NE(running, nullptr);
    // The manager runs a copy, so destroying it at the end leaves the template alone.
    ASSERT_NE(running, prototype);
    const int id = running->GetGameObject()->GetInstanceID();
    // The first delay keeps its default here, about 1 s, and the rest covers the first step's
    // cooldown.
    Wait(1.5f);
    running->NextStep(0.2f);
    Wait(0.5f);
    EXPECT_FALSE(manager.Running());
    EXPECT_EQ(manager.SingleCurrentTutorial, TutorialType::None);
    EXPECT_EQ(Platform::Object::FindByInstanceID(id), nullptr);
    EXPECT_EQ(manager.CurrentTutorialScript(), nullptr);
}

TEST_F(InterfaceTutorialLoadTest, ATemplateThatCannotRunLeavesTheManagerIdle) {
    GameObject* bare = GameObject::Create("Bare");
    bare->SetActive(false);
    struct Case {
        const char* Name;
        GameObject* Template;
        const char* Logged;
    };
    const Case cases[] = {{"missing", nullptr, "did not arrive"}, {"no script", bare, "has no tutorial script"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The log is shared by both cases; emptied, it can hold just the error of the case at
        // hand.
        Platform::LogSink::Clear();
        content.Templates["Crafting-Tutorial.prefab"] = c.Template;
        // In the second case the tutorial already counts as played from the first, and the manager
        // still starts it: RunTutorial does not turn down a played type.
        manager.RunTutorial(TutorialType::Craft);
        // The manager counts as running from the request on, before anything has arrived, so a
        // failed load has to set it idle again.
        EXPECT_TRUE(manager.Running());
        content.Arrive();
        EXPECT_FALSE(manager.Running());
        EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, c.Logged));
        // The flags stay raised: the feature opens even though its tutorial could not be shown.
        EXPECT_TRUE(manager.HasBeenPlayed(TutorialType::Craft));
    }
}

TEST_F(InterfaceTutorialLoadTest, ASecondLoadWhileOneRunsIsRefusedAndTheFirstFinishesAlone) {
    CountingTutorial* prototype = MakeScript({Step("A")});
    prototype->GetGameObject()->SetActive(false);
    content.Templates["Inventory-Tutorial.prefab"] = prototype->GetGameObject();
    manager.RunTutorial(TutorialType::Inventory);
    content.Arrive();
    manager.RunTutorial(TutorialType::Mail);
    // Refused before any request, so nothing of the second tutorial can arrive later and displace
    // the first.
    EXPECT_EQ(content.PendingCount(), 0u);
    InterfaceTutorialScript* running = manager.CurrentTutorialScript();
    ASSERT_NE(running, nullptr);
    Wait(1.5f);
    running->NextStep(0.2f);
    Wait(0.5f);
    EXPECT_FALSE(manager.Running());
}

TEST_F(InterfaceTutorialLoadTest, ARunningTemplateDestroyedUnfinishedFreesTheManager) {
    CountingTutorial* prototype = MakeScript({Step("A"), Step("B")});
    prototype->GetGameObject()->SetActive(false);
    content.Templates["Inventory-Tutorial.prefab"] = prototype->GetGameObject();
    manager.RunTutorial(TutorialType::Inventory);
    content.Arrive();
    InterfaceTutorialScript* running = manager.CurrentTutorialScript();
    ASSERT_NE(running, nullptr);
    Wait(0.5f);  // its first-step wait is in flight
    Platform::Object::Destroy(running->GetGameObject());
    // Goes past the moment the first step would have shown, so a wait that outlived its script
    // would come to light here.
    Wait(2.0f);
    EXPECT_FALSE(manager.Running());
    EXPECT_FALSE(PlayerService::Instance()->Mock());
}

// The step that ends a tutorial may also unload its scene (the boss selected, the lair loading):
// the script goes finished but before its closing wait could hand it back.
TEST_F(InterfaceTutorialLoadTest, AFinishedTemplateDestroyedBeforeItsClosingWaitFreesTheManager) {
    CountingTutorial* prototype = MakeScript({Step("A")});
    prototype->GetGameObject()->SetActive(false);
    content.Templates["Inventory-Tutorial.prefab"] = prototype->GetGameObject();
    manager.RunTutorial(TutorialType::Inventory);
    content.Arrive();
    // The manager hands out the base type; the cast reaches the finish counter of the copy.
    auto* running = dynamic_cast<CountingTutorial*>(manager.CurrentTutorialScript());
    ASSERT_NE(running, nullptr);
    Wait(1.5f);
    running->NextStep(0.2f);
    ASSERT_EQ(running->Finishes, 1);
    ASSERT_TRUE(manager.Running()) << "the closing wait runs";
    Platform::Object::Destroy(running->GetGameObject());
    // A single frame, far less than the closing wait needs, so it is the destruction that frees
    // the manager.
    TestSupport::EngineFixture::Step();
    EXPECT_FALSE(manager.Running());
    EXPECT_EQ(manager.CurrentTutorialScript(), nullptr);
    EXPECT_EQ(manager.SingleCurrentTutorial, TutorialType::None);
}

// A tutorial without sounds of its own takes the group of the current boss's race from the
// tutorials' bundle; one that goes before the group arrives makes none, and the group goes with it.
TEST_F(InterfaceTutorialScriptTest, AScriptLoadsTheSoundGroupOfTheCurrentBosssRaceUnlessItBringsItsOwn) {
    // The sound group is chosen through the global player handler, so a boss has to be current
    // before the script wakes. The handler is cleared again in the last line of the test.
    auto* handler = GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
    Corvane::Players::PlayerHandler::SetInstance(handler);
    auto boss = std::make_shared<Corvane::Units::Items::BossInformation>();
    boss->UnitType.Race = Corvane::Units::UnitRace::Squid;
    handler->Player->Bosses.push_back(boss);
    handler->Player->SetCurrentBoss(boss);
    GameObject* prototype = GameObject::Create("SoundGroup");
    prototype->SetActive(false);
    content.Templates["SoundGroup-Tutorial-Interface-Squid"] = prototype;

    CountingTutorial* script = MakeScript({Step("Hello")});
    TestSupport::EngineFixture::Step();
    EXPECT_EQ(content.Asked, std::vector<std::string>{"tutorials/interfaces/SoundGroup-Tutorial-Interface-Squid"});
    content.Arrive();
    // A reference that turns null when its object is destroyed, which lets the check below ask
    // after the group once its script is gone.
    const Platform::ObjectRef<GameObject> group = script->Soundgroup;
    ASSERT_NE(group.Get(), nullptr);
    EXPECT_NE(group.Get(), prototype) << "a copy of the asset";
    EXPECT_TRUE(group->ActiveSelf());
    Platform::Object::Destroy(script->GetGameObject());
    TestSupport::EngineFixture::Step();
    EXPECT_EQ(group.Get(), nullptr) << "the group goes with its script";

    // Gone before its group arrives: nothing is made for it.
    content.Asked.clear();
    CountingTutorial* gone = MakeScript({Step("Hello")});
    TestSupport::EngineFixture::Step();
    // The request has to be open when the script goes, or the late arrival below would test
    // nothing.
    ASSERT_EQ(content.PendingCount(), 1u);
    Platform::Object::Destroy(gone->GetGameObject());
    TestSupport::EngineFixture::Step();
    // Counted after the script's objects are gone and before the arrival, so a difference can come
    // from the arrival alone.
    const std::size_t before = Platform::Object::FindObjectsOfType<GameObject>().size();
    content.Arrive();
    EXPECT_EQ(Platform::Object::FindObjectsOfType<GameObject>().size(), before);

    // Its own sounds: nothing is asked.
    content.Asked.clear();
    // Built by hand: MakeScript returns a script that is already awake, too late to set
    // CustomContent.
    GameObject* root = GameObject::Create("Own");
    root->SetActive(false);
    auto* own = root->AddComponent<CountingTutorial>();
    own->CustomContent = true;
    root->SetActive(true);
    // One frame was enough for the request in the first part, so an empty list after one frame
    // means none was made.
    TestSupport::EngineFixture::Step();
    EXPECT_TRUE(content.Asked.empty());
    Corvane::Players::PlayerHandler::SetInstance(nullptr);
}

}  // namespace
