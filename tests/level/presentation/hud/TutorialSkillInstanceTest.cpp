#include <gtest/gtest.h>

#include "level/presentation/hud/BossSkillBarHandler.h"
#include "level/presentation/hud/InitialTutorialBossSkillInstance.h"
#include "support/PresentationFixture.h"

using namespace Corvane::Gameplay::UI::Ingame;

namespace {

class TutorialSkillInstanceTest : public TestSupport::PresentationFixture {};

TEST_F(TutorialSkillInstanceTest, ATutorialSkillKeepsItsLoneAndItsRowButtonApartAndLetsEitherGo) {
    auto* lone = Platform::GameObject::Create("lone")->AddComponent<BossSkillItem>();
    auto* inRow = Platform::GameObject::Create("row")->AddComponent<BossSkillItem>();
    InitialTutorialBossSkillInstance skill;
    skill.MaxCooldown = 10.0f;
    skill.UI[InitialTutorialBossSkillInstance::SingleButton] = lone;
    skill.UI[InitialTutorialBossSkillInstance::RowButton] = inRow;
    EXPECT_EQ(skill.BossSkillInstance::UI.Get(), nullptr) << "the ordinary bar's single button is not used";
    // What the ordinary bar reads of a skill it reads of a tutorial skill too: 2.5 s left of 10 is 0.75 ready.
    EXPECT_FLOAT_EQ(BossSkillBarHandler::Readiness(2.5f, skill.MaxCooldown), 0.75f);
    EXPECT_FLOAT_EQ(BossSkillBarHandler::Readiness(0.0f, skill.MaxCooldown), 1.0f);

    // The lone button goes when the tutorial shows the full row; the row's button stays reachable.
    Platform::Object::Destroy(lone->GetGameObject());
    Frame();
    EXPECT_EQ(skill.UI[0].Get(), nullptr);
    EXPECT_EQ(skill.UI[1].Get(), inRow);
}

}  // namespace
