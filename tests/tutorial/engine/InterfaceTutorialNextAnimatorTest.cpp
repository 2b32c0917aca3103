// The next button's label counts dots while the tutorial waits for its press.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Label.h"
#include "support/EngineFixture.h"
#include "tutorial/engine/InterfaceTutorialNextAnimator.h"

namespace {

using Corvane::Tutorials::InterfaceTutorialNextAnimator;
using Platform::GameObject;

class InterfaceTutorialNextAnimatorTest : public TestSupport::EngineFixture {
protected:
    // Enabled with its text, on a label of its own.
    InterfaceTutorialNextAnimator* Make(const std::string& text) {
        GameObject* button = GameObject::Create("NextButton");
        label = button->AddComponent<Platform::UI::Label>();
        // Off while the animator is added, so it is first enabled at SetActive(true), when Text is
        // already set.
        button->SetActive(false);
        auto* animator = button->AddComponent<InterfaceTutorialNextAnimator>();
        animator->Text = text;
        button->SetActive(true);
        return animator;
    }
    // What the label shows at each 0.2 s step, sampled halfway into it.
    std::vector<std::string> Shown(int steps) {
        std::vector<std::string> seen;
        // Reads fall at 0.1, 0.3, 0.5 s and so on, midway between two changes, so a frame of drift
        // does not alter what is read. The added 0.5 rounds the frame count to the nearest whole
        // one.
        Step(Platform::Mathf::FloatToInt(0.1f / DefaultDt));
        for (int i = 0; i < steps; ++i) {
            seen.push_back(label->Text());
            Step(Platform::Mathf::FloatToInt(0.2f / DefaultDt + 0.5f));
        }
        return seen;
    }
    Platform::UI::Label* label = nullptr;
};

TEST_F(InterfaceTutorialNextAnimatorTest, TheLabelGainsADotEveryStepAndStartsOverAfterThree) {
    Make("Next");
    // A round is four steps, 0.8 s: no dot, one, two, three; the fifth read, at 0.9 s, is bare
    // again.
    EXPECT_EQ(Shown(6), (std::vector<std::string>{"Next", "Next.", "Next..", "Next...", "Next", "Next."}));
}

TEST_F(InterfaceTutorialNextAnimatorTest, EnabledAgainItStartsFromTheTextWithoutDots) {
    InterfaceTutorialNextAnimator* animator = Make("Go");
    Shown(3);
    // Shown steps on after its last read, at 0.5 s, so the label now stands at 0.7 s, in its
    // three-dot step.
    ASSERT_EQ(label->Text(), "Go...");
    animator->GetGameObject()->SetActive(false);
    Step(30);
    EXPECT_EQ(label->Text(), "Go...") << "still while hidden";
    animator->GetGameObject()->SetActive(true);
    EXPECT_EQ(Shown(2), (std::vector<std::string>{"Go", "Go."}));
}

}  // namespace
