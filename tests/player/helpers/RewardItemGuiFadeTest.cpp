// The quantity label of a reward widget: shown and hidden at once or with a 0.2 s fade, a hidden
// label's objects deactivated only at the end of its fade, and a new fade stopping the running one.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "player/helpers/RewardItemGui.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Players::RewardItemGui;
using Platform::GameObject;

class RewardItemGuiFadeTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* root = GameObject::Create("Reward");
        widget = root->AddComponent<RewardItemGui>();
        GameObject* label = GameObject::Create("Quantity");
        label->GetTransform().SetParent(&root->GetTransform());
        widget->QuantityLabel = label->AddComponent<Platform::UI::Label>();
        GameObject* border = GameObject::Create("Border");
        border->GetTransform().SetParent(&root->GetTransform());
        borderSprite = border->AddComponent<Platform::UI::Sprite>();
        widget->QuantityBorder = border;
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Platform::Tweening::Tweens::Release();
    }
    struct Look {
        bool active;
        float alpha;
        friend bool operator==(const Look&, const Look&) = default;
    };
    Look Label() const { return {widget->QuantityLabel->GetGameObject()->ActiveSelf(), widget->QuantityLabel->Alpha()}; }
    Look Border() const { return {widget->QuantityBorder->ActiveSelf(), borderSprite->Alpha()}; }

    RewardItemGui* widget = nullptr;
    // The sprite the background object carries; the widget finds it itself.
    Platform::UI::Sprite* borderSprite = nullptr;
};

TEST_F(RewardItemGuiFadeTest, InstantChangesSetTheAlphaAndKeepTheObjectsActive) {
    widget->HideQuantityLabels(true);
    EXPECT_FALSE(widget->QuantityLabelsShown());
    EXPECT_EQ(Label(), (Look{true, 0.0f}));
    EXPECT_EQ(Border(), (Look{true, 0.0f}));
    widget->ShowQuantityLabels(true);
    EXPECT_TRUE(widget->QuantityLabelsShown());
    EXPECT_EQ(Label(), (Look{true, 1.0f}));
}

TEST_F(RewardItemGuiFadeTest, AFadedHideDeactivatesAtItsEndAndAShowInBetweenWins) {
    widget->HideQuantityLabels(false);
    Step(6, 1.0f / 60.0f);
    EXPECT_TRUE(Label().active);
    EXPECT_GT(Label().alpha, 0.0f);
    EXPECT_LT(Label().alpha, 1.0f);
    Step(12, 1.0f / 60.0f);
    EXPECT_EQ(Label(), (Look{false, 0.0f}));
    EXPECT_EQ(Border(), (Look{false, 0.0f}));

    // Showing again activates at once and fades in.
    widget->ShowQuantityLabels(false);
    EXPECT_TRUE(Label().active);
    Step(15, 1.0f / 60.0f);
    EXPECT_EQ(Label(), (Look{true, 1.0f}));

    // A show in the middle of a hide: the hide's end never deactivates the shown label.
    widget->HideQuantityLabels(false);
    Step(6, 1.0f / 60.0f);
    widget->ShowQuantityLabels(false);
    Step(30, 1.0f / 60.0f);
    EXPECT_EQ(Label(), (Look{true, 1.0f}));
    EXPECT_EQ(Border(), (Look{true, 1.0f}));
}

TEST_F(RewardItemGuiFadeTest, AWidgetDestroyedInMidFadeEndsItsFade) {
    widget->HideQuantityLabels(false);
    Step(3, 1.0f / 60.0f);
    ASSERT_EQ(Platform::Tweening::Tweens::ActiveCount(), 2u) << "the label's and the border's fades";
    Platform::Object::Destroy(widget->GetGameObject());
    // The destruction takes effect at the frame's end and the fades see it on their next step: 0.1 s
    // into their 0.2 s, neither is left running.
    Step(3, 1.0f / 60.0f);
    EXPECT_EQ(Platform::Tweening::Tweens::ActiveCount(), 0u);
    Step(30, 1.0f / 60.0f);
    EXPECT_EQ(Platform::Tweening::Tweens::ActiveCount(), 0u);
}

}  // namespace
