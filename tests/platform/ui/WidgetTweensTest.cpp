/*
 * Runs tweens of a widget's alpha, colour and size on real Sprite and Panel components, moves time
 * on by hand with Step, and reads the results back from the components themselves. The tweens are
 * released before the engine fixture is torn down, so none is carried from one test into the next.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "support/EngineFixture.h"

namespace {

using Platform::GameObject;
using Platform::UI::WidgetTweens;

class WidgetTweensTest : public TestSupport::EngineFixture {
protected:
    void TearDown() override {
        Platform::Tweening::Tweens::Release();
        EngineFixture::TearDown();
    }
};

TEST_F(WidgetTweensTest, AlphaColourAndSizeReachTheirEnds) {
    auto* sprite = GameObject::Create("S")->AddComponent<Platform::UI::Sprite>();
    sprite->SetWidth(10);
    WidgetTweens::Alpha(sprite, 0.0f, 0.5f);
    WidgetTweens::Width(sprite, 31, 0.5f);
    WidgetTweens::Height(sprite, 0, 0.5f);
    // Two steps make 0.25 s, half of the 0.5 s tween, so alpha must lie strictly between its ends.
    Step(2, 0.125f);
    EXPECT_GT(sprite->Alpha(), 0.0f);
    EXPECT_LT(sprite->Alpha(), 1.0f);
    // 0.875 s in all, well past the end: the values must stop exactly there.
    Step(5, 0.125f);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0.0f);
    EXPECT_EQ(sprite->Width(), 31);
    EXPECT_EQ(sprite->Height(), 0);

    WidgetTweens::Colour(sprite, Platform::Color(0.5f, 0.25f, 0.0f, 1.0f), 0.25f);
    Step(4, 0.125f);
    EXPECT_TRUE(sprite->GetColor() == Platform::Color(0.5f, 0.25f, 0.0f, 1.0f));
}

TEST_F(WidgetTweensTest, PanelAlphaIsPartOfTheFinalAlphaOfItsWidgets) {
    GameObject* root = GameObject::Create("Root");
    auto* panel = root->AddComponent<Platform::UI::Panel>();
    GameObject* child = GameObject::Create("Child");
    child->GetTransform().SetParent(&root->GetTransform());
    auto* sprite = child->AddComponent<Platform::UI::Sprite>();
    sprite->SetAlpha(0.5f);
    WidgetTweens::Alpha(panel, 0.5f, 0.1f);
    Step(3, 0.1f);
    // The sprite's own 0.5 times the panel's tweened 0.5.
    EXPECT_FLOAT_EQ(sprite->FinalAlpha(), 0.25f);
}

TEST_F(WidgetTweensTest, ATweenOfADestroyedWidgetIsDroppedWithoutReachingIt) {
    GameObject* go = GameObject::Create("S");
    auto* sprite = go->AddComponent<Platform::UI::Sprite>();
    bool completed = false;
    WidgetTweens::Alpha(sprite, 0.0f, 0.5f).OnComplete([&completed] { completed = true; });
    Step(1, 0.1f);
    // Only 0.1 s of 0.5 s has run, so the tween is still under way here.
    Platform::Object::Destroy(go);
    Step(10, 0.1f);
    EXPECT_FALSE(completed);
    // A null widget yields an inactive handle.
    EXPECT_FALSE(WidgetTweens::Alpha(static_cast<Platform::UI::Widget*>(nullptr), 1.0f, 1.0f).IsActive());
}

}  // namespace
