// The soccer level's score panel: both sides at 0 with their flashes transparent once it is set up,
// a side's goals in all its labels, and a goal's pop (the group and the first label swell back, the
// label flashes yellow back to its colour, the flash fades out), a second pop finishing the first.

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "screens/map/ingame/SoccerPanel.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::SpecialEvents::SoccerPanel;
using Platform::Color;
using Platform::GameObject;

// SetUp wires a panel with two like sides, Boss and Heroes, each having a score group, a highlight
// sprite and two labels, and steps one frame so that the panel sets itself up. The tests then call
// the goal and pop methods and sample scales and colours at fixed times, in steps of 0.05 s. A pop
// sets its peak values at once and leaves the way back to tweens. Those tweens are shared state,
// so TearDown releases them before the engine goes down.
class SoccerPanelTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* root = GameObject::Create("SoccerPanel");
        panel = root->AddComponent<SoccerPanel>();
        for (const char* side : {"Boss", "Heroes"}) {
            GameObject* group = GameObject::Create(std::string(side) + "Score");
            group->GetTransform().SetParent(&root->GetTransform(), false);
            auto* highlight = GameObject::Create(std::string(side) + "Highlight")->AddComponent<Platform::UI::Sprite>();
            // The colour channels all differ and alpha is not 0, so a test can see that set-up
            // clears the alpha and keeps the colour.
            highlight->SetColor(Color(0.2f, 0.4f, 0.6f, 0.8f));
            std::vector<Platform::ObjectRef<Platform::UI::Label>> labels;
            for (int i = 0; i < 2; ++i) {
                auto* label = GameObject::Create(std::string(side) + "Label" + std::to_string(i))->AddComponent<Platform::UI::Label>();
                label->SetColor(Color(0.9f, 0.9f, 0.9f, 1));
                // Neither the text nor the grey is what the panel shows after set-up or during a
                // flash, so a reset to 0 and a return to the stored colour can both be told apart
                // from doing nothing.
                label->SetText("7");
                labels.emplace_back(label);
            }
            if (std::string(side) == "Boss") {
                panel->BossScoreContainer = &group->GetTransform();
                panel->BossScoreLabels = labels;
                panel->BossHighligth = highlight;
            } else {
                panel->HeroesScoreContainer = &group->GetTransform();
                panel->HeroesScoreLabels = labels;
                panel->HeroesHighligth = highlight;
            }
        }
        // The panel was added before its references were filled in, so its set-up has to come in
        // this first frame, when they are in place.
        Step();
    }
    void TearDown() override {
        Platform::Tweening::Tweens::Release();
        EngineFixture::TearDown();
    }
    // One axis stands for the whole scale in these tests.
    float Scale(const Platform::Transform* t) const { return t->LocalScale().x; }

    SoccerPanel* panel = nullptr;
};

TEST_F(SoccerPanelTest, OnceSetUpBothSidesShowNoGoalsAndTheirFlashesAreTransparentInTheirOwnColour) {
    for (const auto* labels : {&panel->BossScoreLabels, &panel->HeroesScoreLabels}) {
        for (const auto& label : *labels) EXPECT_EQ(label->Text(), "0");
    }
    EXPECT_EQ(panel->BossHighligth->GetColor(), Color(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_EQ(panel->HeroesHighligth->GetColor(), Color(0.2f, 0.4f, 0.6f, 0.0f));
    EXPECT_EQ(panel->StoredLabelColour(), Color(0.9f, 0.9f, 0.9f, 1));
    panel->UpdateHeroesGoals(3);
    for (const auto& label : panel->HeroesScoreLabels) EXPECT_EQ(label->Text(), "3") << "every label of the side";
    EXPECT_EQ(panel->BossScoreLabels[0]->Text(), "0");
}

TEST_F(SoccerPanelTest, AGoalsPopSwellsTheGroupAndLabelBackFlashesTheLabelAndFadesTheFlash) {
    Platform::UI::Label* label = panel->BossScoreLabels[0].Get();
    Platform::Transform* labelTransform = &label->GetGameObject()->GetTransform();
    panel->PopBossGoals();
    // No frame has run since the pop, so these are its starting peaks: 1.25 for the group, 2 for
    // the first label, full yellow and an opaque flash.
    EXPECT_FLOAT_EQ(Scale(panel->BossScoreContainer.Get()), 1.25f);
    EXPECT_FLOAT_EQ(Scale(labelTransform), 2.0f);
    EXPECT_EQ(label->GetColor(), Color(1.0f, 0.92f, 0.016f, 1.0f));
    EXPECT_FLOAT_EQ(panel->BossHighligth->GetColor().a, 1.0f);
    EXPECT_FLOAT_EQ(Scale(&panel->BossScoreLabels[1]->GetGameObject()->GetTransform()), 1.0f)
        << "only the first label pops";
    Step(4, 0.05f);  // 0.2 s: the label's swell is over, its bounce starts at 0.85
    // The label shrinks past its normal size and then recovers: 2 at the start, 0.85 at 0.2 s, 1
    // at 0.4 s.
    EXPECT_NEAR(Scale(labelTransform), 0.85f, 1e-4f);
    Step(4, 0.05f);  // 0.4 s
    EXPECT_NEAR(Scale(panel->BossScoreContainer.Get()), 1.0f, 1e-4f);
    EXPECT_NEAR(Scale(labelTransform), 1.0f, 1e-4f);
    EXPECT_EQ(label->GetColor(), panel->StoredLabelColour());
    Step(2, 0.05f);  // 0.5 s
    EXPECT_EQ(panel->BossHighligth->GetColor(), Color(0.2f, 0.4f, 0.6f, 0.0f)) << "faded out in its own colour";
    EXPECT_FLOAT_EQ(Scale(panel->HeroesScoreContainer.Get()), 1.0f) << "the other side stays still";
}

TEST_F(SoccerPanelTest, APopWhileTheLastStillRunsFinishesItFirstSoTheyNeverStack) {
    Platform::Transform* labelTransform = &panel->HeroesScoreLabels[0]->GetGameObject()->GetTransform();
    panel->PopHeroesGoals();
    Step(2, 0.05f);
    // At 0.1 s the first pop is half through the label's swell and its bounce is still to come, at
    // 0.2 s. If it were left alone, that bounce would cut into the second swell 0.1 s after its
    // start.
    panel->PopHeroesGoals();
    // The peaks are the same as for a single pop, so the second pop starts from the normal size
    // and not from the partly shrunk one.
    EXPECT_FLOAT_EQ(Scale(panel->HeroesScoreContainer.Get()), 1.25f);
    EXPECT_FLOAT_EQ(Scale(labelTransform), 2.0f);
    Step(10, 0.05f);  // 0.5 s after the second
    EXPECT_NEAR(Scale(panel->HeroesScoreContainer.Get()), 1.0f, 1e-4f);
    EXPECT_NEAR(Scale(labelTransform), 1.0f, 1e-4f) << "no bounce of the first pop left running";
    EXPECT_FLOAT_EQ(panel->HeroesHighligth->GetColor().a, 0.0f);
}

TEST_F(SoccerPanelTest, ALabelGoneWhileItsSwellRunsIsNotReachedByItsBounce) {
    panel->PopBossGoals();
    Step(2, 0.05f);
    // The label goes at the end of the next frame, at 0.15 s, which is before its bounce is due at
    // 0.2 s.
    Platform::Object::Destroy(panel->BossScoreLabels[0]->GetGameObject());
    Step(10, 0.05f);  // the swell would end and start its bounce here
    // The list keeps its entry, but the reference reads as null once its target is destroyed.
    EXPECT_EQ(panel->BossScoreLabels[0].Get(), nullptr);
    EXPECT_NEAR(Scale(panel->BossScoreContainer.Get()), 1.0f, 1e-4f) << "the rest of the pop goes on";
}

}  // namespace
