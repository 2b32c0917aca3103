/*
 * Checks two parts of the UI against a stepped clock: a blocker that keeps taps from reaching what
 * lies under it while it is held, and a bottom line that slides a warning in, counts its time and
 * slides it out. The fixtures build the objects by hand and the tests then move time on with Step,
 * where 60 default steps make one second, so the frame counts below are durations. Both parts are
 * found through a static Instance, which must stop returning an object once it is destroyed.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/InputBlocker.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TouchArea.h"
#include "platform/ui/TouchDriver.h"
#include "ui/PendencyManager.h"
#include "ui/ScreenBlocker.h"
#include "ui/WarningHandler.h"

namespace {

using Corvane::UI::ScreenBlocker;
using Corvane::UI::ScreenBlockerUtil;
using Platform::GameObject;

class ScreenBlockerTest : public UiTest::UiFixture {
protected:
    // The panel's depth of 3000 puts the blocker above the button of depth 100 in the tap test. A
    // test that expects the static calls to have an effect has to call this first.
    ScreenBlocker* Blocker() {
        GameObject* go = GameObject::Create("ScreenBlocker");
        go->AddComponent<Platform::UI::Panel>()->Depth = 3000;
        go->AddComponent<Platform::UI::InputBlocker>();
        return go->AddComponent<ScreenBlocker>();
    }
};

TEST_F(ScreenBlockerTest, WithoutABlockerEverythingIsANoOp) {
    // No blocker exists in this scene, so the calls have nothing to act on and must neither fail
    // nor report a blocked screen.
    ScreenBlockerUtil::Activate();
    ScreenBlockerUtil::TemporaryActivate();
    EXPECT_FALSE(ScreenBlockerUtil::IsActivated());
}

TEST_F(ScreenBlockerTest, HoldsNestSoTheFirstToLetGoDoesNotOpenTheScreenUnderTheOther) {
    Blocker();
    EXPECT_FALSE(ScreenBlockerUtil::IsActivated());
    ScreenBlockerUtil::Activate();
    ScreenBlockerUtil::Activate();
    // Two holds are open, so this release leaves one and the screen stays blocked.
    ScreenBlockerUtil::Deactivate();
    EXPECT_TRUE(ScreenBlockerUtil::IsActivated());
    ScreenBlockerUtil::Deactivate();
    EXPECT_FALSE(ScreenBlockerUtil::IsActivated());
    // The holds are already at zero here. Were this release to count as -1, the next Activate
    // would only bring it back to 0 and the screen would still read as open.
    ScreenBlockerUtil::Deactivate();
    ScreenBlockerUtil::Activate();
    EXPECT_TRUE(ScreenBlockerUtil::IsActivated()) << "an unmatched release does not go below zero";
}

TEST_F(ScreenBlockerTest, TheHalfSecondBlockEndsByItselfButNeverShortensAHeldOne) {
    Blocker();
    ScreenBlockerUtil::TemporaryActivate();
    EXPECT_TRUE(ScreenBlockerUtil::IsActivated());
    // Half a second is 30 frames: the block still stands after 29 and has ended after 31, which
    // leaves one frame of tolerance on each side.
    Step(29);
    EXPECT_TRUE(ScreenBlockerUtil::IsActivated());
    Step(2);
    EXPECT_FALSE(ScreenBlockerUtil::IsActivated());

    ScreenBlockerUtil::Activate();
    ScreenBlockerUtil::TemporaryActivate();
    // Twice the half second passes, so a timed end that ignored the hold would have opened the
    // screen by now.
    Step(60);
    EXPECT_TRUE(ScreenBlockerUtil::IsActivated());
    ScreenBlockerUtil::Deactivate();

    // Activate during a half-second block cancels its end.
    ScreenBlockerUtil::TemporaryActivate();
    // Only 10 of the 30 frames have run, so the timed end is still pending when the hold arrives.
    Step(10);
    ScreenBlockerUtil::Activate();
    Step(60);
    EXPECT_TRUE(ScreenBlockerUtil::IsActivated());
}

TEST_F(ScreenBlockerTest, ATapOnAButtonUnderTheActiveBlockerReachesNothing) {
    Blocker();
    GameObject* button = GameObject::Create("Button");
    button->AddComponent<Platform::UI::TouchArea>();
    button->AddComponent<Platform::UI::Panel>()->Depth = 100;
    // The same tap gets through before the block, which shows that the later miss comes from the
    // blocker and not from how the button is built.
    EXPECT_TRUE(Platform::UI::TouchDriver::Tap(button).Reached);
    ScreenBlockerUtil::Activate();
    const auto blocked = Platform::UI::TouchDriver::Tap(button);
    EXPECT_FALSE(blocked.Reached);
    EXPECT_TRUE(blocked.Blocked);
}

TEST_F(ScreenBlockerTest, ABlockerDestroyedDuringItsHalfSecondIsNotReached) {
    ScreenBlocker* blocker = Blocker();
    blocker->TemporaryActivate();
    // The timed end is still pending when its blocker goes. The 60 frames that follow run well
    // past the moment it was due.
    Platform::Object::Destroy(blocker->GetGameObject());
    Step(60);
    EXPECT_EQ(ScreenBlocker::Instance(), nullptr);
}

class WarningHandlerTest : public UiTest::UiFixture {
protected:
    // Builds a line whose label and background are children, so they are destroyed together with
    // it. The slides of 0.2 s enter the timing sums of the tests.
    Corvane::UI::WarningHandler* Line(const char* name) {
        GameObject* go = GameObject::Create(name);
        auto* handler = go->AddComponent<Corvane::UI::WarningHandler>();
        GameObject* label = GameObject::Create("Label");
        label->GetTransform().SetParent(&go->GetTransform());
        handler->BottomLabel = label->AddComponent<Platform::UI::Label>();
        auto* anim = label->AddComponent<Corvane::UI::CVUIAnimation>();
        anim->Duration = 0.2f;
        handler->BottomLabelAnimation = anim;
        GameObject* bg = GameObject::Create("Background");
        bg->GetTransform().SetParent(&go->GetTransform());
        auto* bgAnim = bg->AddComponent<Corvane::UI::CVUIAnimation>();
        bgAnim->Duration = 0.2f;
        handler->BottomBackgroundAnimation = bgAnim;
        return handler;
    }
};

TEST_F(WarningHandlerTest, AWarningSlidesInStaysItsTimeAndSlidesOut) {
    auto* line = Line("Warnings");
    line->Warning("Not enough gold", 3.0f, false);
    EXPECT_EQ(line->BottomLabel->Text(), "Not enough gold");
    Step(60);  // slid in, counting
    EXPECT_TRUE(line->BottomLabel->GetGameObject()->ActiveSelf());
    Step(180);
    // By now 4.5 s have passed, more than the wait of 0.1 s, the slide of 0.2 s, the count of 3 s
    // and the slide out of 0.2 s together.
    Step(30);
    EXPECT_FALSE(line->BottomLabel->GetGameObject()->ActiveSelf());
}

// A second warning while the first counts is shown its own whole time from its own slide-in, not
// until the first's count ends. A line destroyed mid-count is never reached by that count: its text
// and animations, which here outlive it, stay as the count left them.
TEST_F(WarningHandlerTest, ASecondWarningWhileOneCountsStaysItsWholeTimeAndALineGoneMidCountIsNotReached) {
    auto* line = Line("Warnings");
    line->Warning("Not enough gold", 3.0f, false);
    Step(120);  // slid in (a tenth's wait and 0.2 s), counted 1.7 s of the 3
    line->Warning("Locked", 3.0f, false);
    Step(108);  // past where the first would have slid out and gone (3.6 s)
    EXPECT_EQ(line->CurrentText(), "Locked");
    EXPECT_TRUE(line->BottomLabel->GetGameObject()->ActiveSelf());
    Step(66);  // 2.6 s of the second's count
    EXPECT_EQ(line->CurrentText(), "Locked") << "the second stays its whole three seconds";
    EXPECT_TRUE(line->BottomLabel->GetGameObject()->ActiveSelf());
    Step(48);  // its count ends (5.3 s) and it slides out
    EXPECT_EQ(line->CurrentText(), "");
    EXPECT_FALSE(line->BottomLabel->GetGameObject()->ActiveSelf());
    line->Warning("Again", 1.0f, false);
    Step(120);
    EXPECT_EQ(line->CurrentText(), "") << "a warning after a whole count is counted too";

    GameObject* go = GameObject::Create("Gone");
    auto* gone = go->AddComponent<Corvane::UI::WarningHandler>();
    GameObject* label = GameObject::Create("Label");
    // This label gets no parent, so destroying the line leaves it alive and its state can still be
    // read afterwards. No background animation is set either, and the warning must work without
    // one.
    gone->BottomLabel = label->AddComponent<Platform::UI::Label>();
    auto* labelAnimation = label->AddComponent<Corvane::UI::CVUIAnimation>();
    labelAnimation->Duration = 0.2f;
    gone->BottomLabelAnimation = labelAnimation;
    gone->Warning("Soon gone", 2.0f, false);
    Step(60);
    Platform::Object::Destroy(go);
    Step(180);  // past where its count would have ended and slid the label out
    EXPECT_TRUE(label->ActiveSelf()) << "not slid out by a count of the gone line";
    EXPECT_EQ(label->GetComponent<Platform::UI::Label>()->Text(), "Soon gone");
}

TEST_F(WarningHandlerTest, AfterASceneChangeTheNewLineIsFoundInsteadOfTheDestroyedOne) {
    auto* first = Line("Old");
    EXPECT_EQ(Corvane::UI::WarningHandler::Instance(), first);
    Platform::Object::Destroy(first->GetGameObject());
    // Destruction takes effect with the frame, so the step is needed before Instance is asked
    // again.
    Step();
    EXPECT_EQ(Corvane::UI::WarningHandler::Instance(), nullptr);
    auto* second = Line("New");
    EXPECT_EQ(Corvane::UI::WarningHandler::Instance(), second);
    second->Warning("Locked", 3.0f, false);
    EXPECT_EQ(second->BottomLabel->Text(), "Locked");
}

}  // namespace
