#include <gtest/gtest.h>

#include "level/presentation/hud/InitialTutorialBossSkillInstance.h"
#include "support/PresentationFixture.h"

using namespace Corvane::Gameplay::UI::Ingame;

namespace {

class TutorialSkillInstanceTest : public TestSupport::PresentationFixture {};

// What the ordinary bar reads of a skill (its cooldown and readiness) it reads of a tutorial skill too.
float Readiness(const BossSkillInstance& skill, float cooldownLeft) {
    return cooldownLeft <= 0.0f ? 1.0f : 1.0f - cooldownLeft / skill.MaxCooldown;
}

TEST_F(TutorialSkillInstanceTest, ATutorialSkillKeepsItsLoneAndItsRowButtonApartAndLetsEitherGo) {
    auto* lone = Platform::GameObject::Create("lone")->AddComponent<BossSkillItem>();
    auto* inRow = Platform::GameObject::Create("row")->AddComponent<BossSkillItem>();
    InitialTutorialBossSkillInstance skill;
    skill.MaxCooldown = 10.0f;
    skill.UI[InitialTutorialBossSkillInstance::SingleButton] = lone;
    skill.UI[InitialTutorialBossSkillInstance::RowButton] = inRow;
    EXPECT_EQ(skill.BossSkillInstance::UI.Get(), nullptr) << "the ordinary bar's single button is not used";
    EXPECT_FLOAT_EQ(Readiness(skill, 2.5f), 0.75f);

    // The lone button goes when the tutorial shows the full row; the row's button stays reachable.
    Platform::Object::Destroy(lone->GetGameObject());
    Frame();
    EXPECT_EQ(skill.UI[0].Get(), nullptr);
    EXPECT_EQ(skill.UI[1].Get(), inRow);
}

}  // namespace
