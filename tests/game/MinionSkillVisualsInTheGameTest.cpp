// The visuals the shipped skills of the ranged shot, the strikes, the ward, the area strikes and the
// self buffs name, as the game's skill reader gives them to the skills: each one a template of the
// skills bundle, set on the field its effect shows from.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/MinionBundles.h"
#include "platform/engine/GameObject.h"
#include "pvp/skills/AttributeApplierSkillComponent.h"
#include "pvp/skills/DesolationSkillComponent.h"
#include "pvp/skills/EtherealForm.h"
#include "pvp/skills/ExplosionShieldSkillComponent.h"
#include "pvp/skills/LifeStealSkillComponent.h"
#include "pvp/skills/RangedSkillComponent.h"
#include "pvp/skills/RemoveConstraintsSkillComponent.h"
#include "pvp/skills/RepelSkillComponent.h"
#include "pvp/skills/RootSkillComponent.h"
#include "pvp/skills/SelfBuffSkillComponent.h"
#include "pvp/skills/SilenceSquallComponent.h"
#include "pvp/skills/StatusApplierSkillComponent.h"
#include "pvp/skills/SuperCritSkillComponent.h"
#include "pvp/skills/ThunderStormSkillComponent.h"
#include "support/GameFixture.h"

namespace {

// Reads shipped skills by name through MinionBundles and compares what landed on their fields with
// what is expected. The skills are of many classes, so VisualsOf wraps a getter written for one
// class into a function on the common skill interface, and a single table can then hold them all.
// A loop reads each row's skill, runs its function and compares the names. The thunder storm is
// read a second time for its cloud's offset, which is a number and not a visual.
class MinionSkillVisualsInTheGameTest : public TestSupport::GameFixture {};

// The names of the visuals a skill holds, in the order of the row's expectation; empty names for a
// skill of another kind than the row expects.
template <class Kind>
std::function<std::vector<std::string>(Corvane::Gameplay::Unit::Skills::IUnitSkillComponent&)> VisualsOf(
    std::function<std::vector<const Platform::GameObject*>(Kind&)> fields) {
    // The getter is captured by copy, because the returned function is stored in a row and runs
    // long after VisualsOf has returned.
    return [fields](Corvane::Gameplay::Unit::Skills::IUnitSkillComponent& skill) {
        std::vector<std::string> names;
        auto* kind = dynamic_cast<Kind*>(&skill);
        // The empty list can't equal any row's expectation, as each row expects at least one name,
        // so a skill of the wrong class fails its row.
        if (kind == nullptr) return names;
        // An unset field still takes its place in the list. If the roots of MinionEntangle were
        // missing, the result would be "GFX-Minion-Entangle-Stun", "(none)", which shows which of
        // the two fields is empty.
        for (const Platform::GameObject* gfx : fields(*kind)) names.push_back(gfx != nullptr ? gfx->Name() : std::string("(none)"));
        return names;
    };
}

TEST_F(MinionSkillVisualsInTheGameTest, TheShippedSkillsOfTheNewKindsCarryTheVisualsTheirAssetsName) {
    using namespace Corvane::Multiplayer;
    using Skill = Corvane::Gameplay::Unit::Skills::IUnitSkillComponent;
    // One skill to check: the asset to read, the function that lists its visuals and the names it
    // must give. The lists are compared element by element, so the names must stand in the order
    // in which the getter returns the fields.
    struct Row {
        const char* Asset;
        std::function<std::vector<std::string>(Skill&)> Visuals;
        std::vector<std::string> Expected;
    };
    // Most getters return a fixed set of fields, such as the stun and then the roots of
    // MinionEntangle. Where a skill holds a list of effects, the getter goes through all of them.
    const std::vector<Row> rows = {
        {"MinionSteadyShot", VisualsOf<RangedSkillComponent>([](auto& s) { return std::vector<const Platform::GameObject*>{s.Definition.Cast.Gfx.Get()}; }),
         {"GFX-Minion-SteadyShot-Cast"}},
        {"MinionCrushingBlow", VisualsOf<SuperCritSkillComponent>([](auto& s) { return std::vector<const Platform::GameObject*>{s.GfxOnHit.Get()}; }),
         {"GFX-Minion-CrushingBlow-Hit"}},
        {"MinionWard", VisualsOf<RepelSkillComponent>([](auto& s) { return std::vector<const Platform::GameObject*>{s.EffectToApply.Gfx.Gfx.Get()}; }),
         {"GFX-Minion-Ward"}},
        {"MinionEntangle",
         VisualsOf<RootSkillComponent>([](auto& s) { return std::vector<const Platform::GameObject*>{s.StunEffect.Gfx.Gfx.Get(), s.ExtraStunGfx.Gfx.Get()}; }),
         {"GFX-Minion-Entangle-Stun", "GFX-Minion-Entangle-Roots"}},
        {"MinionBindingCurse", VisualsOf<StatusApplierSkillComponent>([](auto& s) { return std::vector<const Platform::GameObject*>{s.StatusEffect.Gfx.Gfx.Get()}; }),
         {"GFX-Minion-BindingCurse"}},
        {"MinionSilenceSquall", VisualsOf<SilenceSquallComponent>([](auto& s) { return std::vector<const Platform::GameObject*>{s.StatusEffect.Gfx.Gfx.Get()}; }),
         {"GFX-Minion-Silence"}},
        {"MinionWeaken", VisualsOf<AttributeApplierSkillComponent>([](auto& s) {
             // One name for each effect, so the comparison fixes their number too: a second effect
             // on MinionWeaken would fail the row even with the same visual.
             std::vector<const Platform::GameObject*> all;
             for (const auto& effect : s.Effects) all.push_back(effect.Gfx.Gfx.Get());
             return all;
         }),
         {"GFX-Minion-Weaken"}},
        {"MinionPurify", VisualsOf<RemoveConstraintsSkillComponent>([](auto& s) { return std::vector<const Platform::GameObject*>{s.ConstraintEffect.Gfx.Gfx.Get()}; }),
         {"GFX-Minion-Purify"}},
        {"MinionBattleCry", VisualsOf<SelfBuffSkillComponent>([](auto& s) {
             // MinionBattleCry has two attribute effects that show the same template, which is why
             // its name is expected twice; a single one would mean that an effect was lost.
             std::vector<const Platform::GameObject*> all;
             for (const auto& effect : s.AttributeEffects) all.push_back(effect.Gfx.Gfx.Get());
             return all;
         }),
         {"GFX-Minion-BattleCry", "GFX-Minion-BattleCry"}},
        {"MinionEtherealForm", VisualsOf<EtherealForm>([](auto& s) { return std::vector<const Platform::GameObject*>{s.ConstraintEffect.Gfx.Gfx.Get()}; }),
         {"GFX-Minion-EtherealForm"}},
        {"MinionThunderStorm", VisualsOf<ThunderStormSkillComponent>([](auto& s) { return std::vector<const Platform::GameObject*>{s.LightiningGfx.Get()}; }),
         {"GFX-Minion-ThunderStorm-Bolt"}},
        {"MinionExplosionShield",
         VisualsOf<ExplosionShieldSkillComponent>([](auto& s) { return std::vector<const Platform::GameObject*>{s.Shield.ShieldGfx.Gfx.Get(), s.Shield.ExplodeGfx.Get()}; }),
         {"GFX-Minion-ExplosionShield-Aura", "GFX-Minion-ExplosionShield-Blast"}},
        {"MinionLifeSteal", VisualsOf<LifeStealSkillComponent>([](auto& s) { return std::vector<const Platform::GameObject*>{s.StatusEffect.Gfx.Gfx.Get()}; }),
         {"GFX-Minion-LifeSteal"}},
        {"MinionDesolation", VisualsOf<DesolationSkillComponent>([](auto& s) { return std::vector<const Platform::GameObject*>{s.Effect.Gfx.Gfx.Get()}; }),
         {"GFX-Minion-Desolation-Curse"}},
    };
    // One reader serves all the rows.
    Corvane::Game::MinionBundles bundles;
    for (const Row& row : rows) {
        // The component lives for one pass of the loop; the names taken from it are copies and
        // don't depend on it.
        std::unique_ptr<Skill> skill = bundles.GetSkill(row.Asset);
        // Fatal, because the next line dereferences the skill. A skill that can't be read
        // therefore ends the test at its row, while wrong visuals are only recorded and the
        // remaining rows still run.
        ASSERT_NE(skill, nullptr) << row.Asset;
        EXPECT_EQ(row.Visuals(*skill), row.Expected) << row.Asset;
    }
}

TEST_F(MinionSkillVisualsInTheGameTest, TheShippedThunderStormHangsItsCloudAboveTheCasterByTheOffsetItsAssetGives) {
    Corvane::Game::MinionBundles bundles;
    std::unique_ptr<Corvane::Gameplay::Unit::Skills::IUnitSkillComponent> skill = bundles.GetSkill("MinionThunderStorm");
    // Null both when the skill is missing and when it is of another class, so one assertion covers
    // the two. The pointer stays valid as long as skill, which owns the component.
    auto* storm = dynamic_cast<Corvane::Multiplayer::ThunderStormSkillComponent*>(skill.get());
    ASSERT_NE(storm, nullptr);
    // content/bundles/multiplayer/skills/MinionThunderStorm.json: "CloudOffset": [0, 3.5, 0].
    EXPECT_FLOAT_EQ(storm->CloudOffset.x, 0.0f);
    // Only the height differs from zero. A check of the other two axes as well would catch
    // components read in the wrong order, for example 3.5 landing on x.
    EXPECT_FLOAT_EQ(storm->CloudOffset.y, 3.5f);
    EXPECT_FLOAT_EQ(storm->CloudOffset.z, 0.0f);
}

}  // namespace
