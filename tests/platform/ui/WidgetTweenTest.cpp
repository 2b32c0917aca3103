#include "platform/ui/WidgetTween.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/EngineFixture.h"

namespace {

using Platform::GameObject;
using Platform::Vector3;
using Platform::UI::WidgetTween;

class WidgetTweenTest : public TestSupport::EngineFixture {};

TEST_F(WidgetTweenTest, APositionTweenBegunTwiceRunsFromWhereTheObjectStandsWithItsStyleAndTellsItsEnd) {
    struct Case {
        WidgetTween::Method style;
        const char* name;
        float atQuarter;  // factor eased at a quarter of the way
    };
    // Ease in and out: 0.25 - sin(pi / 2) / (2 pi).
    const Case cases[] = {{WidgetTween::Method::Linear, "linear", 0.25f},
                          {WidgetTween::Method::EaseInOut, "ease in-out", 0.25f - 1.0f / (2.0f * 3.14159265f)}};
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("moved");
        go->GetTransform().SetLocalPosition(Vector3(100.0f, 0.0f, 0.0f));
        int finished = 0;
        WidgetTween* tween = WidgetTween::BeginPosition(go, 1.0f, Vector3(200.0f, 40.0f, 0.0f));
        tween->Style = c.style;
        tween->OnFinished = [&finished] { ++finished; };
        Step(1, 0.25f);
        EXPECT_NEAR(go->GetTransform().LocalPosition().x, 100.0f + 100.0f * c.atQuarter, 1e-3f) << c.name;
        EXPECT_NEAR(go->GetTransform().LocalPosition().y, 40.0f * c.atQuarter, 1e-3f) << c.name;
        Step(3, 0.25f);
        EXPECT_EQ(finished, 1) << c.name;
        EXPECT_FLOAT_EQ(go->GetTransform().LocalPosition().x, 200.0f) << c.name;

        // Begun again, the same tween runs from where the object stands now, in the plain style.
        WidgetTween* again = WidgetTween::BeginPosition(go, 0.5f, Vector3(0.0f, 40.0f, 0.0f));
        EXPECT_EQ(again, tween) << c.name;
        EXPECT_EQ(again->Style, WidgetTween::Method::Linear) << c.name;
        Step(1, 0.25f);
        EXPECT_FLOAT_EQ(go->GetTransform().LocalPosition().x, 100.0f) << c.name;
        // Disabled, it stands where it is and tells no end.
        again->SetEnabled(false);
        Step(4, 0.25f);
        EXPECT_FLOAT_EQ(go->GetTransform().LocalPosition().x, 100.0f) << c.name;
        EXPECT_EQ(finished, 1) << c.name;
        again->OnFinished = nullptr;
    }
}

}  // namespace
