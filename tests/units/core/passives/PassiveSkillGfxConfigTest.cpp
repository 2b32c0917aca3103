// The battle's passive visuals: read from the mode's configuration bundle with their effect templates,
// looked up by skill and type, and handed to the passives the factory builds; none outside a battle,
// none from a faulty configuration.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/BuiltPassiveSkill.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "support/MeleeUnitSettings.h"
#include "support/RecordingEffectVisuals.h"
#include "support/TempContent.h"
#include "support/TestMeleeUnit.h"
#include "support/UnitLevelFixture.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/passives/PassiveSkillUtil.h"
#include "units/core/skills/IPassiveSkill.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Passives;

// Each test writes its configuration into this bundle, and the faulty cases also derive a folder
// path from it.
constexpr const char* Bundle = "multiplayer/scriptableobjects/misc";

// Builds an asset document holding one inactive object that bears the asset's own name, which is
// how a test can later tell which template a lookup returned. The name is pasted into the JSON
// unescaped, so it must contain no quotes or backslashes.
std::string Effect(const std::string& name) {
    return R"({"objects": [{"name": ")" + name + R"(", "active": false}]})";
}

class PassiveSkillGfxConfigTest : public TestSupport::UnitLevelFixture {
protected:
    // The templates are written before a test loads a configuration that names them. FX-Gone is
    // not among them, and the missing template case depends on that.
    void SetUp() override {
        UnitLevelFixture::SetUp();
        ApplicableEffectManager::Setup();
        for (const char* name : {"FX-Aura", "FX-Mark", "FX-Later"}) content.WriteAsset("bundles/multiplayer/skills", name, Effect(name));
    }
    // PassiveSkillUtil is reached through static calls, so its state would outlive the fixture and
    // leak into the next test. Both calls are needed: Release drops the configuration, while
    // Setup(false) only ends the battle and leaves a loaded configuration held.
    void TearDown() override {
        PassiveSkillUtil::Release();
        PassiveSkillUtil::Setup(false);
        ApplicableEffectManager::Release();
        UnitLevelFixture::TearDown();
    }
    // Every call makes a fresh info, so a test may replace its Params through the returned
    // instance without touching another skill. The default Params are a plain 3 without an
    // attribute, then -2 on DefensePower.
    static PassiveSkillInstance Learned(int id, PassiveSkillAction action, PassiveSkillTrigger trigger) {
        auto info = std::make_shared<PassiveSkillInfo>();
        info->Id = id;
        info->Trigger = trigger;
        info->Action = action;
        info->Params = {{3.0f, AttributeType::None, {1.0f}, AttributeType::None, {}}, {-2.0f, AttributeType::DefensePower, {1.0f}, AttributeType::None, {}}};
        return PassiveSkillInstance{info, 1, 0};
    }
    // Tests for a template before dereferencing it, so an empty reference reads as "none" and can
    // be compared like a name.
    static std::string NameOf(const ReparentedGFX& gfx) { return gfx.HasTemplate() ? gfx.Gfx.Get()->Name() : std::string("none"); }

    TestSupport::TempContent content;
};

TEST_F(PassiveSkillGfxConfigTest, ABattleLooksUpTheFirstInfoAndItemAndItsPassivesCarryThem) {
    // Skill 7: a default, a target and a second default visual; a second info of 7 that no lookup reaches.
    content.WriteBundleAsset(Bundle, "PassiveSkillGfxConfig", R"({"GfxInfo": [
        {"PassiveSkillId": 7, "GfxList": [
            {"Type": 0, "Gfx": {"Gfx": "FX-Aura", "DummyReferenceType": 2}},
            {"Type": 1, "Gfx": {"Gfx": "FX-Mark", "DummyReferenceType": 0}},
            {"Type": 0, "Gfx": {"Gfx": "FX-Later"}}]},
        {"PassiveSkillId": 7, "GfxList": [{"Type": 1, "Gfx": {"Gfx": "FX-Later"}}]},
        {"PassiveSkillId": 9, "GfxList": [{"Type": 1, "Gfx": {"Gfx": "FX-Mark"}}]}]})");
    PassiveSkillUtil::Setup(true);
    // Runs after Setup(true), since lookups answer only while a battle is on.
    PassiveSkillUtil::LoadGfxConfig();
    ASSERT_NE(PassiveSkillUtil::GetSkillGfx(7), nullptr);
    // The first info of 7 lists three items and the second only one, so the size shows which of
    // them was found.
    EXPECT_EQ(PassiveSkillUtil::GetSkillGfx(7)->GfxList.size(), 3u) << "the first info of the id";
    EXPECT_EQ(PassiveSkillUtil::GetSkillGfx(8), nullptr);
    // Two items have type 0, FX-Aura and FX-Later; the earlier in the list wins.
    const ReparentedGFX aura = PassiveSkillUtil::GetSkillGfxByType(7, PassiveSkillGfxType::Default);
    EXPECT_EQ(NameOf(aura), "FX-Aura") << "the first item of the type";
    // The 2 written in the document is read as DummyFoot.
    EXPECT_EQ(aura.DummyReferenceType, DummyReferenceType::DummyFoot);
    EXPECT_EQ(NameOf(PassiveSkillUtil::GetSkillGfxByType(7, PassiveSkillGfxType::Target)), "FX-Mark");
    // Skill 9 has only a type 1 item. The lookup returns a reference without a template and does
    // not fall back to FX-Mark.
    EXPECT_EQ(NameOf(PassiveSkillUtil::GetSkillGfxByType(9, PassiveSkillGfxType::Default)), "none") << "a type the info lacks";

    // The area passive takes the default and the target visual, the enemy-attribute passive the default.
    const auto area = PassiveSkillUtil::EnemiesInAreaNumbers(Learned(7, PassiveSkillAction::IncreaseAttribute, PassiveSkillTrigger::OnEnterArea));
    EXPECT_EQ(NameOf(area.Gfx), "FX-Aura");
    EXPECT_EQ(NameOf(area.TargetGfx), "FX-Mark");
    const auto enemy = PassiveSkillUtil::IncreaseEnemyAttributeNumbers(Learned(7, PassiveSkillAction::IncreaseEnemyAttribute, PassiveSkillTrigger::OnTakeDamage));
    EXPECT_EQ(NameOf(enemy.Gfx), "FX-Aura");
    // The configuration has no skill 8, yet its numbers are still built, just with both visuals
    // empty.
    const auto other = PassiveSkillUtil::EnemiesInAreaNumbers(Learned(8, PassiveSkillAction::IncreaseAttribute, PassiveSkillTrigger::OnEnterArea));
    EXPECT_EQ(NameOf(other.Gfx), "none");
    EXPECT_EQ(NameOf(other.TargetGfx), "none");

    // Outside a battle nothing is looked up, though the configuration is still held.
    PassiveSkillUtil::Setup(false);
    // The same id was found above and nothing was released since, so the null comes from the
    // battle flag alone.
    EXPECT_EQ(PassiveSkillUtil::GetSkillGfx(7), nullptr);
    EXPECT_EQ(NameOf(PassiveSkillUtil::EnemiesInAreaNumbers(Learned(7, PassiveSkillAction::IncreaseAttribute, PassiveSkillTrigger::OnEnterArea)).TargetGfx), "none");
    // Released with the battle.
    PassiveSkillUtil::Setup(true);
    // The battle is switched on again first; otherwise the null below would already follow from
    // Setup(false) and say nothing about Release.
    PassiveSkillUtil::Release();
    EXPECT_EQ(PassiveSkillUtil::GetSkillGfx(7), nullptr);
}

// The target item stands first in the list, so code that took the first item whatever its type
// would play FX-Mark and fail here.
TEST_F(PassiveSkillGfxConfigTest, EachChildOfAMultipleEffectsPassiveShowsTheDefaultVisualOnItsReceiver) {
    content.WriteBundleAsset(Bundle, "PassiveSkillGfxConfig",
                             R"({"GfxInfo": [{"PassiveSkillId": 7, "GfxList": [{"Type": 1, "Gfx": {"Gfx": "FX-Mark"}}, {"Type": 0, "Gfx": {"Gfx": "FX-Aura"}}]}]})");
    PassiveSkillUtil::Setup(true);
    PassiveSkillUtil::LoadGfxConfig();
    // Must exist before the hit, because it records the visuals that the hit starts.
    TestSupport::RecordingEffectVisuals visuals;
    constexpr std::uint32_t flags = EntityContraint::CanTakeDamage | EntityContraint::CanDie;
    auto* owner = TestSupport::MakeMeleeUnit({.Name = "Tank", .Health = 1000.0f, .Damage = 0, .Flags = flags});
    auto* hero = TestSupport::MakeMeleeUnit({.Name = "Hero", .Team = Teams::PlayerTeam, .Position = {30, 0, 30}, .Health = 1000.0f, .Damage = 0, .Flags = flags});
    // Writes the flags straight into the cache, so the test does not depend on anything having
    // filled it beforehand.
    for (auto* u : {owner, hero}) u->Components.Attributes.ConstraintCache = flags;
    // Two seconds of two attribute changes on whoever hits the tank.
    PassiveSkillInstance instance = Learned(7, PassiveSkillAction::MultipleAttributeEffects, PassiveSkillTrigger::OnTakeDamage);
    // The first entry is the duration of 2 seconds and each later one describes a child, so three
    // entries give two children and two visuals.
    instance.SkillInfo->Params = {{2.0f, AttributeType::None, {1.0f}, AttributeType::None, {}},
                                  {10.0f, AttributeType::AttackPower, {1.0f}, AttributeType::None, {}},
                                  {10.0f, AttributeType::DefensePower, {1.0f}, AttributeType::None, {}}};
    std::unique_ptr<Corvane::Gameplay::Unit::Skills::IPassiveSkill> skill = TestSupport::BuiltPassiveSkill(*owner, instance);
    ASSERT_NE(skill, nullptr);
    // Setup has to succeed before Register, and Register has to precede the hit, or the passive
    // would not hear it.
    ASSERT_TRUE(skill->Setup());
    skill->Register();
    // The event is raised by hand, so the 10 damage is only reported and not dealt. The hero is
    // passed as the one who hit and so receives the changes.
    owner->Components.Alive.OnTakeDamage.Call(&owner->Components.Alive, &hero->Components.Combatant, DamageResult{.DamageDealt = 10.0f});
    EXPECT_EQ(visuals.PlayingNames(), (std::vector<std::string>{"FX-Aura", "FX-Aura"})) << "one for each child, the default type";
    // 2.5 / 0.25 gives 10 steps, half a second beyond the 2 second duration.
    Step(Platform::Mathf::FloatToInt(2.5f / 0.25f), 0.25f);
    EXPECT_TRUE(visuals.Playing.empty()) << "stopped with the changes";
    skill->Unregister();
    skill->Release();
}

TEST_F(PassiveSkillGfxConfigTest, AFaultyConfigurationIsLoggedAndGivesNoVisualAtAll) {
    // Says is text that the log must contain in addition to the general message, so each case is
    // tied to its own cause.
    struct Case {
        const char* Name;
        const char* Document;  // none: the asset is missing
        const char* Says;
    };
    // In the unknown type case the first item is valid, yet skill 7 must have no visuals: one bad
    // item discards the whole configuration.
    const std::vector<Case> cases{
        {"missing", nullptr, "PassiveSkillGfxConfig"},
        {"unknown type", R"({"GfxInfo": [{"PassiveSkillId": 7, "GfxList": [{"Type": 0, "Gfx": {"Gfx": "FX-Aura"}}, {"Type": 2}]}]})", "Type 2"},
        {"missing template", R"({"GfxInfo": [{"PassiveSkillId": 7, "GfxList": [{"Type": 0, "Gfx": {"Gfx": "FX-Gone"}}]}]})", "FX-Gone"},
        {"not a list", R"({"GfxInfo": {"PassiveSkillId": 7}})", "GfxInfo expects a list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Document != nullptr) {
            content.WriteBundleAsset(Bundle, "PassiveSkillGfxConfig", c.Document);
        } else {
            std::filesystem::remove(content.BundleFolder(Bundle) / "PassiveSkillGfxConfig.json");
            // Writing another asset keeps the bundle itself present, so only the configuration
            // asset is missing from it.
            content.WriteBundleAsset(Bundle, "Other", "{}");
        }
        // Without this, the general message logged by an earlier case would satisfy the check for
        // a later one.
        Platform::LogSink::Clear();
        PassiveSkillUtil::Setup(true);
        PassiveSkillUtil::LoadGfxConfig();
        EXPECT_TRUE(Platform::LogSink::Contains("PASSIVE SKILL VISUALS CANNOT BE READ"));
        EXPECT_TRUE(Platform::LogSink::Contains(c.Says));
        EXPECT_EQ(PassiveSkillUtil::GetSkillGfx(7), nullptr);
        // A null configuration shows that nothing was kept, not merely that the lookup of 7
        // failed.
        EXPECT_EQ(PassiveSkillUtil::GfxConfig(), nullptr);
    }
}

}  // namespace
