// The visuals of the applicable effects a boss skill puts on units come from the scene pool, so each
// skill's bake pools them with the level: as many copies as its effects may show at once, and none of
// an effect that has no visual.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BossSkillTestFixture.h"
#include "platform/engine/GameObject.h"
#include "units/boss/skills/mage/BossMageAreaInfestateDotComponent.h"
#include "units/boss/skills/melee/BossMeleeMoveDamageIntervalComponent.h"
#include "units/boss/skills/melee/BossMeleeMultipleLineDamageSlowComponent.h"
#include "units/boss/skills/melee/BossMeleePullNearbyEnemiesComponent.h"
#include "units/boss/skills/ranged/BossRangedArcExplodeOnLocationDotRootAttackComponent.h"
#include "units/boss/skills/ranged/BossRangedLineComponentOf.h"
#include "units/boss/skills/ranged/BossRangedSelfBuffAttackComponent.h"
#include "units/boss/skills/trinkets/TrinketBossBuffComponent.h"

namespace BossTests {
namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::BossSkills;

// Loads real skill assets, gives their effects a named visual and reads from the recorded service
// calls which visuals were pooled and in how many copies.
class BossEffectVisualBakesTest : public BossSkillTestFixture {
protected:
    // The name is what identifies the visual later, since it appears in the recorded call, as in
    // "BakeGfxTemplate SlowVisual 1".
    static Platform::GameObject* Visual(const char* name) { return Platform::GameObject::Create(name); }
    // Two attribute effects, the first with a visual, the second without.
    static void TwoBuffs(std::vector<AttributeEffect>& effects) {
        // Replaces whatever effects the asset brought with two empty ones. Only the first gets a
        // visual, so exactly one bake is expected and the second effect must be passed over
        // without an error.
        effects.assign(2, AttributeEffect{});
        effects[0].Gfx.Gfx = Visual("BuffVisual");
    }
    std::vector<std::string> TemplateBakes() const {
        std::vector<std::string> bakes;
        for (const std::string& call : services->Calls) {
            // Accepts only calls that begin with this text. The trailing space keeps out calls
            // whose longer name merely starts the same way, and the order of the calls is kept.
            if (call.rfind("BakeGfxTemplate ", 0) == 0) bakes.push_back(call);
        }
        return bakes;
    }
};

TEST_F(BossEffectVisualBakesTest, EachSkillPoolsTheVisualsOfItsEffectsWithTheLevel) {
    // One skill per row: where its asset lies, how to put visuals on its effects and which bakes
    // must follow. The list is compared as a whole, so a missing, extra or reordered bake fails
    // the row.
    struct Row {
        const char* asset;
        const char* folder;
        std::function<void(BossSkillComponent&)> giveVisuals;
        std::vector<std::string> bakes;
    };
    const Row rows[] = {
        {"BossMeleePullNearbyEnemies", "boss/warrior",
         [](BossSkillComponent& s) { dynamic_cast<BossMeleePullNearbyEnemiesComponent&>(s).Definition.Slow.Gfx.Gfx = Visual("SlowVisual"); },
         {"BakeGfxTemplate SlowVisual 1"}},
        {"BossMeleeMultipleLineDamageSlow", "boss/warrior",
         [](BossSkillComponent& s) {
             // The cast to a reference throws if the asset yields another component type, so a
             // wrong asset name cannot pass unnoticed.
             dynamic_cast<BossMeleeMultipleLineDamageSlowComponent&>(s).Definition.SlowToApplyOnLastDamage.Gfx.Gfx = Visual("SlowVisual");
         },
         {"BakeGfxTemplate SlowVisual 1"}},
        {"BossMeleeMoveDamageInterval", "boss/warrior",
         [](BossSkillComponent& s) { TwoBuffs(dynamic_cast<BossMeleeMoveDamageIntervalComponent&>(s).Definition.AttributeEffects); },
         {"BakeGfxTemplate BuffVisual 1"}},
        {"TrinketBossBuff", "boss/any/skills/trinkets",
         [](BossSkillComponent& s) { TwoBuffs(dynamic_cast<TrinketBossBuffComponent&>(s).Definition.AttributeEffects); },
         {"BakeGfxTemplate BuffVisual 1"}},
        {"BossMageAreaInfestateDot", "boss/mage",
         [](BossSkillComponent& s) {
             auto& d = dynamic_cast<BossMageAreaInfestateDotComponent&>(s).Definition;
             // Both effects of this skill are pooled with 5 copies, and the bake of the infesting
             // effect comes before that of the damage it spreads.
             d.InfestateEffect.Gfx.Gfx = Visual("InfestVisual");
             d.DotEffectToInfestate.Gfx.Gfx = Visual("DotVisual");
         },
         {"BakeGfxTemplate InfestVisual 5", "BakeGfxTemplate DotVisual 5"}},
        {"BossRangedArcExplodeOnLocationDotRootAttack", "boss/archer",
         [](BossSkillComponent& s) {
             auto& d = dynamic_cast<BossRangedArcExplodeOnLocationDotRootAttackComponent&>(s).Definition;
             // As with the infesting skill, two effects give two bakes of 5, in the order of the
             // fields set here.
             d.DoTEffect.Gfx.Gfx = Visual("DotVisual");
             d.RootEffect.Gfx.Gfx = Visual("RootVisual");
         },
         {"BakeGfxTemplate DotVisual 5", "BakeGfxTemplate RootVisual 5"}},
        {"BossRangedLineDotAttack", "boss/archer",
         [](BossSkillComponent& s) { dynamic_cast<BossRangedLineDotAttackComponent&>(s).Definition.DoTEffect.Gfx.Gfx = Visual("DotVisual"); },
         {"BakeGfxTemplate DotVisual 5"}},
        {"BossRangedLineSlowAttack", "boss/archer",
         [](BossSkillComponent& s) { dynamic_cast<BossRangedLineSlowAttackComponent&>(s).Definition.SlowEffect.Gfx.Gfx = Visual("SlowVisual"); },
         {"BakeGfxTemplate SlowVisual 5"}},
        {"BossRangedSelfBuffAttack", "boss/archer",
         [](BossSkillComponent& s) { TwoBuffs(dynamic_cast<BossRangedSelfBuffAttackComponent&>(s).Definition.AttributeEffects); },
         {"BakeGfxTemplate BuffVisual 1"}},
        {"BossRangedHotSelfBuffAttack", "boss/archer",
         [](BossSkillComponent& s) {
             auto& d = dynamic_cast<BossRangedHotSelfBuffAttackComponent&>(s).Definition;
             // Combines both cases: two attribute effects with one visual between them, and a
             // healing effect with its own. That makes two bakes of one copy each.
             TwoBuffs(d.AttributeEffects);
             d.HotEffect.Gfx.Gfx = Visual("HealVisual");
         },
         {"BakeGfxTemplate BuffVisual 1", "BakeGfxTemplate HealVisual 1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.asset);
        // Cleared for each row, otherwise the bakes of the rows before would be counted again.
        services->Calls.clear();
        auto skill = LoadSkill<BossSkillComponent>(row.asset, row.folder, 101);
        ASSERT_NE(skill, nullptr);
        // Must come after loading and before the boss is made, because making the boss sets the
        // skill up, and that is when the visuals are pooled.
        row.giveVisuals(*skill);
        TestSupport::MakeTestBoss({.Controller = Bosses::BossController::Player}, List(std::move(skill)));
        EXPECT_EQ(TemplateBakes(), row.bakes);
    }
}

// A skill whose effects have no visual pools none.
TEST_F(BossEffectVisualBakesTest, EffectsWithoutAVisualPoolNothing) {
    // Picks one skill each for the warrior and the mage and two for the archer from the table
    // above, this time exactly as their assets load.
    const char* const assets[][2] = {{"BossMeleePullNearbyEnemies", "boss/warrior"},
                                     {"BossMageAreaInfestateDot", "boss/mage"},
                                     {"BossRangedLineSlowAttack", "boss/archer"},
                                     {"BossRangedHotSelfBuffAttack", "boss/archer"}};
    for (const auto& asset : assets) {
        SCOPED_TRACE(asset[0]);
        services->Calls.clear();
        auto skill = LoadSkill<BossSkillComponent>(asset[0], asset[1], 101);
        ASSERT_NE(skill, nullptr);
        // The same set-up as in the test above but without handing out visuals, so a bake here
        // would come from an effect that has none.
        TestSupport::MakeTestBoss({.Controller = Bosses::BossController::Player}, List(std::move(skill)));
        EXPECT_TRUE(TemplateBakes().empty());
    }
}

}  // namespace
}  // namespace BossTests
