/*
 * Feeds finger positions to the translate gesture frame by frame and checks the movement it hands
 * to its listener. Each Touch call sets the screen's fingers and runs one frame, in which the
 * gesture may call the callback given to SetTransformed; that callback appends the gesture's delta
 * to the listener's list. The tests then compare the length of the list and its entries, so a
 * missing report shows as clearly as a wrong one.
 */
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "level/presentation/PresentationTemplateTypes.h"
#include "level/presentation/hud/TemporaryTranslateGesture.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/input/Touchscreen.h"
#include "support/PresentationFixture.h"

using Corvane::Gameplay::Inputs::TemporaryTranslateGesture;
using Platform::ScreenTouch;
using Platform::TouchPhase;
using Platform::Vector2;
using Platform::Vector3;

namespace {

// A listener component of its own, so the gesture's owner can go away.
class DragListener : public Platform::Component {
public:
    std::vector<Vector3> Deltas;
};

class TranslateGestureTest : public TestSupport::PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        gesture = Platform::GameObject::Create("camera")->AddComponent<TemporaryTranslateGesture>();
        listener = Platform::GameObject::Create("listener")->AddComponent<DragListener>();
        DragListener* target = listener;
        // The listener is passed as the callback's owner next to the function itself. The function
        // holds a plain pointer to it, so it must not be called once that owner is destroyed.
        gesture->SetTransformed(listener, [target](TemporaryTranslateGesture& g) { target->Deltas.push_back(g.DeltaPosition()); });
    }
    static void Touch(std::vector<ScreenTouch> touches) {
        Platform::Touchscreen::SetTouches(std::move(touches));
        Frame();
    }
    TemporaryTranslateGesture* gesture = nullptr;
    DragListener* listener = nullptr;
};

TEST_F(TranslateGestureTest, OneDraggingFingerReportsItsMovementSinceTheLastFrameAndASecondFingerSilencesIt) {
    Frame();
    // Deltas are differences to the last reported position: (130, 90) after (100, 100) gives (30,
    // -10). The two-finger rows leave that position alone, so (170, 80) is measured from (130, 90)
    // and gives (40, -10).
    struct Step {
        std::vector<ScreenTouch> touches;
        bool reports;
        Vector3 delta;
    } steps[] = {
        {{{0, Vector2(100, 100), TouchPhase::Began}}, true, Vector3(0, 0, 0)},
        {{{0, Vector2(130, 90), TouchPhase::Moved}}, true, Vector3(30, -10, 0)},
        {{{0, Vector2(130, 90), TouchPhase::Stationary}}, true, Vector3(0, 0, 0)},
        {{{0, Vector2(150, 90), TouchPhase::Moved}, {1, Vector2(400, 400), TouchPhase::Began}}, false, {}},
        {{{0, Vector2(160, 80), TouchPhase::Moved}, {1, Vector2(420, 400), TouchPhase::Moved}}, false, {}},
        // The pinch is over: the movement counts from the last frame that reported.
        {{{0, Vector2(170, 80), TouchPhase::Moved}}, true, Vector3(40, -10, 0)},
        {{{0, Vector2(180, 80), TouchPhase::Ended}}, false, {}},
        {{}, false, {}},
    };
    int row = 0;
    for (auto& step : steps) {
        // Counting before the frame lets the silent rows prove that nothing was added, not just
        // that the last entry is old.
        const std::size_t before = listener->Deltas.size();
        Touch(step.touches);
        ASSERT_EQ(listener->Deltas.size(), before + (step.reports ? 1u : 0u)) << "row " << row;
        if (step.reports) {
            EXPECT_EQ(listener->Deltas.back().x, step.delta.x) << "row " << row;
            EXPECT_EQ(listener->Deltas.back().y, step.delta.y) << "row " << row;
            EXPECT_EQ(listener->Deltas.back().z, 0.0f) << "row " << row;
        }
        ++row;
    }
}

TEST_F(TranslateGestureTest, ANewTouchStartsFromWhereItWentDown) {
    Touch({{0, Vector2(100, 100), TouchPhase::Began}});
    Touch({{0, Vector2(120, 100), TouchPhase::Moved}});
    Touch({{0, Vector2(120, 100), TouchPhase::Ended}});
    Touch({{0, Vector2(500, 300), TouchPhase::Began}});
    Touch({{0, Vector2(505, 300), TouchPhase::Moved}});
    // Two reports per touch, as lifting gives none. Entry 2 is the second touch going down;
    // measured from the first touch it would be 380 instead of 0.
    ASSERT_EQ(listener->Deltas.size(), 4u);
    EXPECT_EQ(listener->Deltas[2].x, 0.0f) << "not the jump from the last touch";
    EXPECT_EQ(listener->Deltas[3].x, 5.0f);
}

TEST_F(TranslateGestureTest, AListenerThatWentFirstIsNotReached) {
    Touch({{0, Vector2(100, 100), TouchPhase::Began}});
    ASSERT_EQ(listener->Deltas.size(), 1u);
    Platform::Object::Destroy(listener->GetGameObject());
    Touch({{0, Vector2(110, 100), TouchPhase::Moved}});
    Touch({{0, Vector2(120, 100), TouchPhase::Moved}});
    // Confirms the listener is really gone by now, so the frames above ran with a dead owner.
    EXPECT_EQ(Platform::Object::FindObjectOfType<DragListener>(), nullptr);
    // The gesture still follows the finger for a listener set later.
    std::vector<Vector3> later;
    gesture->SetTransformed(gesture, [&later](TemporaryTranslateGesture& g) { later.push_back(g.DeltaPosition()); });
    // The finger was last at 120, so the new listener gets 5. Had the gesture stopped tracking
    // while nobody listened, the jump would be larger.
    Touch({{0, Vector2(125, 100), TouchPhase::Moved}});
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].x, 5.0f);
}

TEST_F(TranslateGestureTest, ATemplateNamingTheGestureLoads) {
    // Registration has to come before parsing, which looks up the component by its type name.
    Corvane::Gameplay::UI::InGame::HealthBar::PresentationTemplateTypes::Register();
    auto parsed = Platform::SceneTemplate::Parse(
        nlohmann::json::parse(R"({"objects": [{"name": "ArenaCamera", "components": [{"type": "TemporaryTranslateGesture"}]}]})"),
        "arena/Camera");
    ASSERT_TRUE(parsed) << parsed.Error;
    EXPECT_NE(parsed.Asset->Instantiate()->GetComponent<TemporaryTranslateGesture>(), nullptr);
}

}  // namespace
