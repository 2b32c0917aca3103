// The first level's failure screen: its release button ends the tutorial once, and not while the
// panel still animates.

#include <gtest/gtest.h>

#include "core/registry/ScopedSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"
#include "screens/map/results/EndGamePanelFailureInitialTutorial.h"
#include "support/EngineFixture.h"
#include "ui/CVUIAnimation.h"

namespace {

using Corvane::GUI::Panels::EndGamePanelFailureInitialTutorial;

// The hook is a plain function pointer and cannot carry state, so the count is kept at file scope
// and reset in SetUp.
int finishes = 0;
void CountFinish() { ++finishes; }

class TutorialFailurePanelTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        finishes = 0;
    }
    // Holds the counting function in the static hook for the fixture's lifetime.
    Corvane::Util::ScopedSlot<void (*)()> finish{EndGamePanelFailureInitialTutorial::FinishTutorial, &CountFinish};
};

// The early press must leave Clicked false, or the button would be dead once the animation ends.
TEST_F(TutorialFailurePanelTest, TheReleaseEndsTheTutorialOnceAndNotWhileThePanelAnimates) {
    Platform::GameObject* go = Platform::GameObject::Create("Failure");
    go->AddComponent<Platform::UI::Sprite>();
    auto* panel = go->AddComponent<EndGamePanelFailureInitialTutorial>();
    auto* animation = go->AddComponent<Corvane::UI::CVUIAnimation>();
    // Ties the animation to the panel, which is how IsAnimating comes to report it.
    animation->OwnerPanel = panel;
    animation->AnimateAlpha = true;
    animation->Duration = 0.5f;
    animation->StartAnimation(false);
    ASSERT_TRUE(panel->IsAnimating());
    panel->ReleaseSpiritButton();
    EXPECT_EQ(finishes, 0) << "ignored while the panel animates";
    EXPECT_FALSE(panel->Clicked());
    // Enough frames to outlast the half-second fade, as the next check confirms.
    Step(60);
    ASSERT_FALSE(panel->IsAnimating());
    panel->ReleaseSpiritButton();
    panel->ReleaseSpiritButton();
    EXPECT_EQ(finishes, 1) << "pressed twice, one end";
    EXPECT_TRUE(panel->Clicked());
}

}  // namespace
