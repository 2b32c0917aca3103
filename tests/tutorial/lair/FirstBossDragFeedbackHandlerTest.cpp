// The first boss's swiping hand: a stroke rests half a second, touches and moves for a second drawing
// its trail, and the trail runs out in 0.2 s as the next stroke, the other way, rests; shown again it
// starts over from the left.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Texture.h"
#include "support/EngineFixture.h"
#include "tutorial/lair/FirstBossDragFeedbackHandler.h"

namespace {

using Corvane::Tutorials::FirstBossDragFeedbackHandler;
using Platform::GameObject;

// Builds the hand's object hierarchy while it is hidden and then drives it frame by frame. Show
// activates the root, which starts the strokes, and At moves to a moment measured from that
// showing. The tests read the hand's position, its texture and the fill of the two trails at
// chosen moments. Times passed to At must increase between two calls of Show.
class FirstBossDragFeedbackHandlerTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = GameObject::Create("DragHand");
        // Kept inactive while the fields are assigned, because activation starts the first stroke
        // and that needs the textures, trails and both end positions.
        root->SetActive(false);
        handler = root->AddComponent<FirstBossDragFeedbackHandler>();
        handler->HandDownTexture = "Hand-Down";
        handler->HandUpTexture = "Hand-Up";
        handler->Hand = Child("Hand")->AddComponent<Platform::UI::Texture>();
        handler->Line01 = Child("Line01")->AddComponent<Platform::UI::Texture>();
        handler->Line02 = Child("Line02")->AddComponent<Platform::UI::Texture>();
        GameObject* left = Child("HandLeftPos");
        left->GetTransform().SetLocalPosition(Platform::Vector3(-200.0f, 0.0f, 0.0f));
        GameObject* right = Child("HandRightPos");
        right->GetTransform().SetLocalPosition(Platform::Vector3(200.0f, 0.0f, 0.0f));
        handler->HandLeftPos = left;
        handler->HandRightPos = right;
    }
    GameObject* Child(const char* name) {
        GameObject* child = GameObject::Create(name);
        // The false keeps the child's local placement, so the ends set below are positions
        // relative to the root.
        child->GetTransform().SetParent(&root->GetTransform(), false);
        return child;
    }
    // To that many seconds after the hand was shown.
    void At(float seconds) {
        // Rounds up, so the moment reached is not earlier than the one asked for. With a frame of
        // 0.03 s, 1.0 s becomes frame 34 and 1.55 s becomes frame 52.
        const int frame = Platform::Mathf::CeilToInt(seconds / DefaultDt);
        // Steps just the difference from the last moment; in that example the second call runs 18
        // frames.
        Step(frame - _frames);
        _frames = frame;
    }
    void Show() {
        root->SetActive(true);
        // The count restarts with the showing, so frames run while the hand was hidden do not
        // shift the later times.
        _frames = 0;
    }
    float HandX() const { return handler->Hand->GetGameObject()->GetTransform().LocalPosition().x; }

    GameObject* root = nullptr;
    FirstBossDragFeedbackHandler* handler = nullptr;
    int _frames = 0;
};

TEST_F(FirstBossDragFeedbackHandlerTest, AStrokeRestsThenTouchesAndMovesAndItsTrailRunsOutAsTheNextRests) {
    Show();
    EXPECT_FLOAT_EQ(HandX(), -200.0f);
    EXPECT_EQ(handler->Hand->TextureName, "Hand-Up");
    EXPECT_FLOAT_EQ(handler->Line01->FillAmount, 0.0f);
    EXPECT_FLOAT_EQ(handler->Line02->FillAmount, 0.0f);
    At(0.4f);
    EXPECT_FLOAT_EQ(HandX(), -200.0f) << "resting";
    EXPECT_EQ(handler->Hand->TextureName, "Hand-Up");
    At(0.6f);
    EXPECT_EQ(handler->Hand->TextureName, "Hand-Down") << "the finger touches as it moves";
    At(1.0f);
    EXPECT_GT(HandX(), -200.0f);
    EXPECT_LT(HandX(), 200.0f);
    EXPECT_GT(handler->Line01->FillAmount, 0.0f) << "the trail of a stroke to the right";
    EXPECT_LT(handler->Line01->FillAmount, 1.0f);
    // The stroke ended at 1.5 s, after 0.5 s of rest and 1 s of movement. At 1.55 s the hand has
    // turned and 0.05 s of the trail's 0.2 s has passed, so the trail now empties through the
    // second line while the first is already at zero.
    At(1.55f);
    EXPECT_FLOAT_EQ(HandX(), 200.0f) << "a stroke takes 1.5 s";
    EXPECT_TRUE(handler->GoingLeft());
    EXPECT_EQ(handler->Hand->TextureName, "Hand-Up");
    EXPECT_FLOAT_EQ(handler->Line01->FillAmount, 0.0f);
    EXPECT_GT(handler->Line02->FillAmount, 0.0f) << "the trail runs out behind the finger";
    // The trail is gone at 1.7 s, and the second stroke rests until 2.0 s, so this moment falls
    // between the two.
    At(1.75f);
    EXPECT_FLOAT_EQ(handler->Line02->FillAmount, 0.0f) << "in 0.2 s";
    EXPECT_FLOAT_EQ(HandX(), 200.0f) << "while the next stroke rests";
    // Halfway through the second stroke's movement, which runs from 2.0 s to 3.0 s, so its trail
    // must be partly filled.
    At(2.5f);
    EXPECT_GT(handler->Line02->FillAmount, 0.0f) << "the stroke to the left draws its own trail anew";
    EXPECT_LT(handler->Line02->FillAmount, 1.0f);
    At(3.05f);
    EXPECT_FLOAT_EQ(HandX(), -200.0f) << "and back to the left";
    EXPECT_FALSE(handler->GoingLeft());
}

TEST_F(FirstBossDragFeedbackHandlerTest, ShownAgainTheHandStartsOverFromTheLeft) {
    Show();
    At(1.0f);
    // Hidden in mid-stroke with the hand between its ends. The frames run meanwhile must not carry
    // the old stroke on, or the next showing would not begin at -200.
    root->SetActive(false);
    Step(30);
    Show();
    EXPECT_FLOAT_EQ(HandX(), -200.0f);
    EXPECT_EQ(handler->Hand->TextureName, "Hand-Up");
    EXPECT_FALSE(handler->GoingLeft());
    // A full first stroke after the second showing proves that the old stroke's remaining time was
    // dropped and the half second of rest came again.
    At(1.55f);
    EXPECT_FLOAT_EQ(HandX(), 200.0f);
}

TEST_F(FirstBossDragFeedbackHandlerTest, AHandDestroyedMidStrokeLeavesNoTweenBehind) {
    // The count covers all active tweens, so the test compares with this starting value instead of
    // with zero.
    const std::size_t before = Platform::Tweening::Tweens::ActiveCount();
    Show();
    At(1.0f);
    ASSERT_GT(Platform::Tweening::Tweens::ActiveCount(), before) << "its stroke and trail are under way";
    Platform::Object::Destroy(root);
    // Past where the stroke would have ended and started the next one on the gone hand.
    Step(120);
    EXPECT_EQ(Platform::Tweening::Tweens::ActiveCount(), before);
}

}  // namespace
