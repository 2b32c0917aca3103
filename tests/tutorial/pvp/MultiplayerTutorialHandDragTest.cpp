// The mode's dragging hand: a stroke rests released for 0.5 s, then moves pressed for 1 s; a two-way
// hand alternates and starts over from the start marker when shown again, a one-way hand always
// strokes from the start marker to the end marker and is not restarted by being shown again.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Texture.h"
#include "support/EngineFixture.h"
#include "tutorial/pvp/MultiplayerTutorialHandDrag.h"

namespace {

using Corvane::Tutorials::MultiplayerTutorialHandDrag;
using Platform::GameObject;

// Builds one hand under a root that the tests show and hide, and samples it at times counted from
// its last showing. The root is held by raw pointer, so after Destroy a test must build a new hand
// before using HandX or Picture again.
class MultiplayerTutorialHandDragTest : public TestSupport::EngineFixture {
protected:
    // The root stays inactive while the component, textures and markers are put in place, so the
    // hand first becomes active in Show with everything it needs already set.
    void Make(bool oneWay) {
        root = GameObject::Create("HandDrag");
        root->SetActive(false);
        drag = root->AddComponent<MultiplayerTutorialHandDrag>();
        drag->HandDownTexture = "Hand-Down";
        drag->HandUpTexture = "Hand-Up";
        drag->GoInOneDirection = oneWay;
        drag->Hand = Child("Hand")->AddComponent<Platform::UI::Texture>();
        GameObject* left = Child("HandLeftPos");
        // The markers lie 400 units apart on x: -100 is the start of a stroke and 300 its end. The
        // hand itself is authored at 50, so a hand that has not moved yet can be told from one at
        // either marker.
        left->GetTransform().SetLocalPosition(Platform::Vector3(-100.0f, 0.0f, 0.0f));
        GameObject* right = Child("HandRightPos");
        right->GetTransform().SetLocalPosition(Platform::Vector3(300.0f, 0.0f, 0.0f));
        drag->HandLeftPos = left;
        drag->HandRightPos = right;
        // Somewhere between the markers, as authored.
        drag->Hand->GetGameObject()->GetTransform().SetLocalPosition(Platform::Vector3(50.0f, 0.0f, 0.0f));
    }
    GameObject* Child(const char* name) {
        GameObject* child = GameObject::Create(name);
        child->GetTransform().SetParent(&root->GetTransform(), false);
        return child;
    }
    // Resetting the count makes At measure from this showing. Without it, a second case calling
    // At(1.0f) after a first one had done the same would step no frames at all.
    void Show() {
        root->SetActive(true);
        _frames = 0;
    }
    // To that many seconds after the hand was last shown.
    void At(float seconds) {
        // Rounded up, so the moment asked for is reached rather than just missed. Only the frames
        // not yet stepped are run, so the times given after one Show must not decrease: At(0.45f)
        // then At(0.6f) steps just the 0.15 s between them.
        const int frame = Platform::Mathf::CeilToInt(seconds / DefaultDt);
        Step(frame - _frames);
        _frames = frame;
    }
    float HandX() const { return drag->Hand->GetGameObject()->GetTransform().LocalPosition().x; }
    const std::string& Picture() const { return drag->Hand->TextureName; }

    GameObject* root = nullptr;
    MultiplayerTutorialHandDrag* drag = nullptr;
    int _frames = 0;
};

// The phases are rest to 0.5 s, move to 1.5 s, rest to 2.0 s and move back to 3.0 s, all shifted
// by the restart on the first frame. The samples keep clear of those edges, as with 1.6 s for the
// first arrival and 3.1 s for the second.
TEST_F(MultiplayerTutorialHandDragTest, ATwoWayHandAlternatesAndIsPressedOnlyWhileItMoves) {
    Make(false);
    Show();
    // No frame has run yet, so activation alone must bring a two-way hand from 50 to the start
    // marker.
    EXPECT_FLOAT_EQ(HandX(), -100.0f) << "it starts at the start marker";
    EXPECT_EQ(Picture(), "Hand-Up");
    // The first frame restarts it once more; the strokes count from there.
    At(0.45f);
    EXPECT_FLOAT_EQ(HandX(), -100.0f) << "resting";
    EXPECT_EQ(Picture(), "Hand-Up");
    At(0.6f);
    EXPECT_EQ(Picture(), "Hand-Down") << "pressed as it moves";
    At(1.1f);
    EXPECT_GT(HandX(), -100.0f);
    EXPECT_LT(HandX(), 300.0f);
    EXPECT_EQ(Picture(), "Hand-Down");
    At(1.6f);
    EXPECT_FLOAT_EQ(HandX(), 300.0f) << "one stroke: 0.5 s at rest, 1 s moving";
    // The direction turns on arrival, before the second rest is over, and not when the hand starts
    // back.
    EXPECT_TRUE(drag->GoingLeft());
    EXPECT_EQ(Picture(), "Hand-Up") << "released at the end marker";
    At(2.0f);
    EXPECT_FLOAT_EQ(HandX(), 300.0f) << "the next stroke rests there";
    At(2.2f);
    EXPECT_EQ(Picture(), "Hand-Down");
    EXPECT_LT(HandX(), 300.0f) << "and goes back";
    At(3.1f);
    EXPECT_FLOAT_EQ(HandX(), -100.0f) << "to the start marker";
    EXPECT_FALSE(drag->GoingLeft());
    EXPECT_EQ(Picture(), "Hand-Up");
}

TEST_F(MultiplayerTutorialHandDragTest, AOneWayHandStrokesFromTheStartMarkerEveryTime) {
    Make(true);
    Show();
    EXPECT_FLOAT_EQ(HandX(), 50.0f) << "shown, it waits for its first frame";
    At(0.1f);
    EXPECT_FLOAT_EQ(HandX(), -100.0f);
    At(1.45f);
    EXPECT_GT(HandX(), 200.0f) << "near the end marker";
    At(1.6f);
    EXPECT_FLOAT_EQ(HandX(), -100.0f) << "arrived, it jumps back to the start marker for the next stroke";
    At(2.0f);
    EXPECT_FLOAT_EQ(HandX(), -100.0f) << "resting there";
    // This is 1.5 s after the sample at 1.45 s, so the same phase one stroke later. A hand that
    // went back would be near -100 here.
    At(2.95f);
    EXPECT_GT(HandX(), 200.0f) << "towards the end marker again, never back";
}

TEST_F(MultiplayerTutorialHandDragTest, ShownAgainATwoWayHandRestartsAndAOneWayHandGoesOn) {
    struct Case {
        bool OneWay;
        float HiddenAt;
        bool RestartsAtStart;
    };
    for (const Case& c : {Case{false, 1.0f, true}, Case{true, 1.0f, false}}) {
        SCOPED_TRACE(c.OneWay ? "one way" : "two way");
        Make(c.OneWay);
        Show();
        At(c.HiddenAt);
        // At 1.0 s the stroke is about halfway through its move, so the position read here differs
        // from both markers. Show steps no frame, so the checks below see only what activation
        // itself does.
        const float hiddenAt = HandX();
        root->SetActive(false);
        Show();
        if (c.RestartsAtStart) {
            EXPECT_FLOAT_EQ(HandX(), -100.0f);
            EXPECT_EQ(Picture(), "Hand-Up");
            EXPECT_FALSE(drag->GoingLeft());
        } else {
            EXPECT_FLOAT_EQ(HandX(), hiddenAt) << "the stroke under way is not restarted";
        }
        Platform::Object::Destroy(root);
        Step(1);
    }
}

TEST_F(MultiplayerTutorialHandDragTest, HiddenDuringTheRestTheHandStaysReleased) {
    Make(false);
    Show();
    At(0.3f);
    // The press is due at 0.5 s. Hidden at 0.3 s, the hand is stepped for another 0.6 s, to 0.9 s,
    // so a press that had survived the hiding would show in the picture.
    root->SetActive(false);
    // Past the moment the pending press would have come.
    Step(Platform::Mathf::CeilToInt(0.6f / DefaultDt));
    EXPECT_EQ(Picture(), "Hand-Up") << "the pending press was dropped with the hand's tasks";
    Show();
    EXPECT_FLOAT_EQ(HandX(), -100.0f);
    EXPECT_EQ(Picture(), "Hand-Up");
}

TEST_F(MultiplayerTutorialHandDragTest, AHandDestroyedMidStrokeLeavesNoTweenBehind) {
    // Live tweens are counted against this baseline, so ones left by other code do not disturb the
    // check. The 120 frames after the destruction are 2 s, well past the end of the stroke that
    // was under way.
    const std::size_t before = Platform::Tweening::Tweens::ActiveCount();
    Make(false);
    Show();
    At(1.0f);
    ASSERT_GT(Platform::Tweening::Tweens::ActiveCount(), before) << "its stroke is under way";
    Platform::Object::Destroy(root);
    Step(120);
    EXPECT_EQ(Platform::Tweening::Tweens::ActiveCount(), before);
}

}  // namespace
