// The fire vortex in a battle of its own: the caster vanishes, leaves an explosive figure where it
// stood, reappears its distance away and strikes in front of itself; a cancelled blink strikes
// nothing; the figure hurts those who come near it later.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "pvp/match/IBattleServices.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/skills/FireVortexSkillComponent.h"
#include "support/BattleUnits.h"
#include "support/EngineFixture.h"
#include "support/SkillBattle.h"
#include "units/core/attributes/AttributeType.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/placeables/Bomb.h"
#include "units/core/placeables/ExplosiveFigure.h"
#include "units/core/skills/SkillUtil.h"

namespace {

using namespace Corvane;
using namespace Corvane::Multiplayer;
using Gameplay::Placeables::ExplosiveFigure;
using Gameplay::Pool::Scene::ScenePool;
using Gameplay::Unit::Teams;
namespace SkillsNs = Gameplay::Unit::Skills;

// Given to the template in SetUp; no check below reads it back.
constexpr int FigureId = 9761;

// Stands in for the battle's assets. GetModel gives null, so units here have no model and the test
// about hiding one has to build and bake its own. GetSkill hands a fresh vortex to whichever unit
// asks for it, enemies included, which is why the tests put the enemies' copies on a long
// cooldown.
struct VortexAssets final : IMinionAssets {
    Platform::GameObject* FigureTemplate = nullptr;
    // Non-owning, in the order the skills were handed out: the caster spawns first and holds index
    // 0, later units follow in spawn order. An entry dangles once its unit is gone.
    std::vector<FireVortexSkillComponent*> Skills;
    const Platform::SceneTemplate* GetModel(int) override { return nullptr; }
    std::unique_ptr<SkillsNs::IUnitSkillComponent> GetSkill(std::string_view name) override {
        if (name != "Vortex") return nullptr;
        auto skill = std::make_unique<FireVortexSkillComponent>();
        skill->Name = "Vortex";
        skill->FigureToPlace = Platform::ObjectRef<Platform::GameObject>(FigureTemplate);
        skill->BlinkDuration = 0.5f;
        skill->BlinkDistance = 4.0f;
        skill->FigureWarmupTime = 0.5f;
        skill->TimeBeforeExplodeAlone = 0.0f;
        // Long enough that a cooldown just begun still reads above the 6 and 6.5 seconds the tests
        // compare with.
        skill->BasicDefinition.Basic.Cooldown = 7.0f;
        skill->BasicDefinition.Basic.DefaultPriority = 5;
        skill->BasicDefinition.Attack.Damage = 1.0f;
        skill->BasicDefinition.Attack.Radius = 1.5f;
        // The raw pointer has to be noted before the return gives the ownership away.
        Skills.push_back(skill.get());
        return skill;
    }
};

// SetUp builds the pool, the figure template, the battle and the caster in that order, and the
// tests then drive the caster's skill by hand and let time pass with Step. One test runs TearDown
// and SetUp again in its own body, so the pair must leave nothing behind that a second run would
// trip over.
class FireVortexSkillTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // SetUp runs once for each test, so a kind may be registered already from an earlier run
        // in the same process; hence the question first.
        if (!ScenePool::IsKind<Gameplay::Placeables::Bomb>()) ScenePool::RegisterKind<Gameplay::Placeables::Bomb>();
        if (!ScenePool::IsKind<ExplosiveFigure>()) ScenePool::RegisterKind<ExplosiveFigure>();
        Platform::GameObject::Create("ScenePool")->AddComponent<ScenePool>();
        ScenePool::Setup();
        assets.FigureTemplate = Platform::GameObject::Create("MinionFigure");
        // Switched off so that the template itself cannot be taken for a placed figure:
        // FigureOnTheGround skips whatever is inactive.
        assets.FigureTemplate->SetActive(false);
        assets.FigureTemplate->AddComponent<ExplosiveFigure>()->SetUniqueId(FigureId);
        // Drops the pointers of a former run, whose units are gone, so that index 0 is the new
        // caster's skill.
        assets.Skills.clear();
        battle = std::make_unique<TestSupport::SkillBattle>(&assets, "Vortex");
        ASSERT_TRUE(battle->Running());
        // The caster must be the first unit spawned, because Vortex() takes the first skill handed
        // out. The steps after it come before any test looks that skill up.
        caster = TestSupport::SpawnBattleUnit(Teams::PlayerTeam, {0, 0, 0}, 1);
        Step(6);
    }
    void TearDown() override {
        // The battle goes first, while the pool and the engine it runs on still stand.
        battle.reset();
        ScenePool::Release();
        EngineFixture::TearDown();
    }
    // at() throws when no skill was handed out, so a failed set-up shows as a failed test and not
    // as a read past the end.
    FireVortexSkillComponent& Vortex() { return *assets.Skills.at(0); }
    // Health missing from the default value, which serves as the maximum. A result of 0 means
    // unhurt for a unit that spawned full.
    static float Lost(MultiplayerUnit& unit) { return unit.BasicComponents.Alive.Health.DefaultValue - unit.BasicComponents.Alive.Health.CurrentValue; }
    // Returns the first active figure, or null when there is none or when those that exist lie
    // switched off in the pool. It cannot tell one figure from several; FiguresOnTheGround() of
    // the skill gives the count.
    ExplosiveFigure* FigureOnTheGround() const {
        for (auto* figure : Platform::Object::FindObjectsOfType<ExplosiveFigure>()) {
            if (figure->GetGameObject()->ActiveSelf()) return figure;
        }
        return nullptr;
    }

    // Declared before the battle, which is given its address, so that it is destroyed after it.
    VortexAssets assets;
    std::unique_ptr<TestSupport::SkillBattle> battle;
    MultiplayerUnit* caster = nullptr;
};

TEST_F(FireVortexSkillTest, TheCasterBlinksItsDistanceAwayLeavingAFigureAndStrikesInFrontWhereItReappears) {
    FireVortexSkillComponent& vortex = Vortex();
    ASSERT_TRUE(vortex.IsAvailable());
    // The whole departure happens inside this call: with no step in between, the figure already
    // stands at the origin and the caster's transform is already at the place where it will
    // reappear.
    vortex.Cast();
    ASSERT_TRUE(vortex.Blinking());
    EXPECT_FALSE(vortex.IsAvailable()) << "not while blinking";
    ExplosiveFigure* figure = FigureOnTheGround();
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->GetGameObject()->GetTransform().Position(), Platform::Vector3(0, 0, 0)) << "where the caster stood";
    const Platform::Vector3 at = caster->GetTransform()->Position();
    // The direction of the blink is left open. From the origin, the horizontal length of the new
    // position is the distance travelled, which must be the 4 set in GetSkill.
    EXPECT_NEAR(std::sqrt(at.x * at.x + at.z * at.z), 4.0f, 1e-4f);
    EXPECT_EQ(at.y, 0.0f);
    // An enemy in front of where it reappeared, and one by the figure.
    const Platform::Vector3 forward = caster->GetTransform()->Forward();
    // Both enemies are spawned after the cast, so they can have no part in where the blink went.
    MultiplayerUnit* struck = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, at + forward * 1.5f, 2);
    MultiplayerUnit* byTheFigure = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {0, 0, 0.5f}, 3);
    Step(6);
    // Index 1 and 2 are the two enemies in spawn order. With 100 seconds to wait they do not cast
    // vortexes of their own, which would add damage and figures to what is checked. The 6 steps
    // before and the 30 after together outlast the half-second blink.
    assets.Skills.at(1)->SetCurrentCooldown(100.0f);
    assets.Skills.at(2)->SetCurrentCooldown(100.0f);
    Step(30);
    EXPECT_FALSE(vortex.Blinking());
    EXPECT_GT(Lost(*struck), 0.0f);
    EXPECT_GT(vortex.CurrentCooldown(), 6.0f) << "cooling down from the blink's end";
    // The figure arms within 1.3 seconds, finds the enemy beside it and goes off after its warm-up.
    const float before = Lost(*byTheFigure);
    // The loss so far was noted just above, so whatever this unit suffered earlier does not count
    // as the figure's work.
    Step(150);
    EXPECT_GT(Lost(*byTheFigure), before) << "the figure hurts those who come near it";
    EXPECT_EQ(FigureOnTheGround(), nullptr) << "back to its pool";
    // The scene and the skill's own count must agree that the figure is gone; a stale entry in the
    // count would show here.
    EXPECT_EQ(vortex.FiguresOnTheGround(), 0u);
}

TEST_F(FireVortexSkillTest, ACancelledBlinkShowsTheCasterAgainStrikesNothingKeepsTheFigureAndCoolsDown) {
    FireVortexSkillComponent& vortex = Vortex();
    vortex.Cast();
    const Platform::Vector3 at = caster->GetTransform()->Position();
    // The same spot, 1.5 ahead of the reappearance, where the uncancelled blink of the test above
    // does hurt an enemy. An unhurt enemy here is therefore due to the cancel and not to its
    // place.
    MultiplayerUnit* inFront = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, at + caster->GetTransform()->Forward() * 1.5f, 2);
    Step(6);
    assets.Skills.at(1)->SetCurrentCooldown(100.0f);
    ASSERT_TRUE(vortex.Blinking());
    vortex.CancelCast();
    EXPECT_FALSE(vortex.Blinking());
    // Read with no step after the cancel, so the 7 seconds must have started by then and not wait
    // for the moment the blink would have ended.
    EXPECT_GT(vortex.CurrentCooldown(), 6.5f);
    EXPECT_EQ(vortex.FiguresOnTheGround(), 1u);
    // With the 6 steps before the cancel this runs past the half second after which the blink
    // would have struck.
    Step(40);
    EXPECT_FLOAT_EQ(Lost(*inFront), 0.0f) << "the timer of the cancelled blink does not strike";
}

TEST_F(FireVortexSkillTest, WhileBlinkingTheModelIsHiddenAndItsEndGivesBackWhatWasOnAtTheBake) {
    // A model of two renderers (one off at the bake) and a particle object, baked onto the caster's copy.
    auto* model = Platform::GameObject::Create("Model");
    auto* info = model->AddComponent<MultiplayerModelInfo>();
    auto* body = Platform::GameObject::Create("Body");
    body->GetTransform().SetParent(&model->GetTransform(), false);
    auto* shown = body->AddComponent<Platform::MeshRenderer>();
    auto* cloak = Platform::GameObject::Create("Cloak");
    cloak->GetTransform().SetParent(&model->GetTransform(), false);
    auto* hidden = cloak->AddComponent<Platform::MeshRenderer>();
    // Must come before Bake, which records what was on; switched off later, this renderer would be
    // remembered as one to show again.
    hidden->SetEnabled(false);
    auto* sparks = Platform::GameObject::Create("Sparks");
    sparks->GetTransform().SetParent(&model->GetTransform(), false);
    sparks->AddComponent<Platform::ParticleSystem>();
    FireVortexSkillComponent& vortex = Vortex();
    vortex.Bake(info);
    // Both ways out of a blink run on the same skill and the same bake, so the second round also
    // shows that the first gave back the right state.
    for (bool cancelled : {true, false}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "reappeared");
        // Without this the second round would meet the 7-second cooldown the first one started.
        vortex.SetCurrentCooldown(0.0f);
        vortex.Cast();
        ASSERT_TRUE(vortex.Blinking());
        // Renderers are hidden through their enabled flag, the particle object by switching the
        // whole object off, so the two are checked differently.
        EXPECT_FALSE(shown->Enabled());
        EXPECT_FALSE(hidden->Enabled());
        EXPECT_FALSE(sparks->ActiveSelf());
        if (cancelled) {
            vortex.CancelCast();
        } else {
            Step(40);
        }
        EXPECT_FALSE(vortex.Blinking());
        EXPECT_TRUE(shown->Enabled());
        EXPECT_FALSE(hidden->Enabled()) << "off at the bake, off again";
        EXPECT_TRUE(sparks->ActiveSelf());
    }
}

TEST_F(FireVortexSkillTest, ACasterThatDiesMidBlinkHasItsFigureGoOffHarmlesslyAndOneThatGoesLeavesNoTimerReachingIt) {
    for (bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "killed");
        if (destroyed) {
            // The killed round leaves a dead caster behind, so the destroyed round starts from a
            // fresh fixture. The framework's own TearDown then closes this second set-up.
            // References into the old battle are invalid from here, which is why the vortex is
            // looked up again below.
            TearDown();
            SetUp();
        }
        FireVortexSkillComponent& vortex = Vortex();
        vortex.Cast();
        // The place where the first test's figure does hurt an enemy, so no loss here comes from
        // the caster's fate.
        MultiplayerUnit* beside = TestSupport::SpawnBattleUnit(Teams::HeroesTeam, {0, 0, 0.5f}, 2);
        Step(6);
        assets.Skills.at(1)->SetCurrentCooldown(100.0f);
        ASSERT_EQ(vortex.FiguresOnTheGround(), 1u);
        if (destroyed) {
            // The caster and its skill are not to be touched after this; the checks below read
            // only the enemy and the scene.
            Platform::Object::Destroy(caster->GetGameObject());
        } else {
            Gameplay::Unit::AttributeUtil::SetAttributeCurrentValue(caster->BasicComponents.Attributes, Units::AttributeType::Health, 0.0f);
        }
        // Past the blink's end and the figure's arming, watch and warm-up.
        Step(200);
        // For the destroyed caster just the missing damage is checked; what becomes of its figure
        // is left open.
        if (!destroyed) {
            EXPECT_EQ(FigureOnTheGround(), nullptr) << "its placer dead, the figure went off and took itself back";
        }
        EXPECT_FLOAT_EQ(Lost(*beside), 0.0f) << "without damage";
    }
}

TEST_F(FireVortexSkillTest, TheVortexIsDescribedByItsDamageAndTheFiguresLife) {
    // A bare skill outside any unit is enough, as the description is filled from its fields alone.
    // The order counts: damage first as a plain fraction, then the figure's time in seconds, both
    // passed on unchanged.
    FireVortexSkillComponent skill;
    skill.BasicDefinition.Attack.Damage = 0.5f;
    skill.TimeBeforeExplodeAlone = 3.0f;
    MultiplayerActiveSkillGameData data;
    skill.FillActiveSkillGameData(data);
    ASSERT_EQ(data.ActiveSkillAditionalInformation.size(), 2u);
    EXPECT_EQ(data.ActiveSkillAditionalInformation[0].informationType, SkillExtraInformation::DMGPERCENTAGE);
    EXPECT_FLOAT_EQ(data.ActiveSkillAditionalInformation[0].value, 0.5f);
    EXPECT_EQ(data.ActiveSkillAditionalInformation[1].informationType, SkillExtraInformation::DURATION);
    EXPECT_FLOAT_EQ(data.ActiveSkillAditionalInformation[1].value, 3.0f);
}

}  // namespace
