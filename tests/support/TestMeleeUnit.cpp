/*
 * Wires a fighting unit to its scene object and maps the fields of a JSON template onto it.
 * Registration ties each field name to a small setter that writes straight into the unit's
 * components or its melee skill. Awake then fills in the engine pointers, bakes the attack's
 * animation events and hands everything to the basic unit setup, which OnDestroy later undoes. The
 * clip name has to be in place before Awake runs, because the baking looks the clip up by that
 * name.
 */
#include "support/TestMeleeUnit.h"

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorTemplateType.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/SkillUtil.h"

namespace TestSupport {

using namespace Corvane::Gameplay::Unit;

void TestMeleeUnit::Awake() {
    Components.Animation.Animator = GetGameObject()->GetComponent<Platform::Animator>();
    Components.World.Transform = GetTransform();
    // With no animator, or no clip of that name, the baking is skipped and the setup still goes
    // ahead.
    if (auto* animator = Components.Animation.Animator) {
        animator->RecordJournal = false;
        if (const Platform::AnimationClip* clip = animator->FindClip(Melee.Animation.ClipName)) {
            Skills::SkillUtil::BakeAnimationEvents(Melee.Animation, *clip, 1.0f);
        }
    }
    // The list only points at the skill; the unit itself owns it as a member.
    IEntityComponent* const own[] = {&Melee};
    EntityUtil::SetupBasicUnit(*this, Components, own);
    _setUp = true;
}

// Releases only after a completed setup. The flag is cleared first, so a second call returns at
// once.
void TestMeleeUnit::OnDestroy() {
    if (!_setUp) return;
    _setUp = false;
    EntityUtil::ReleaseBasicUnit(*this, Components);
}

namespace {

// Writes the default along with the current value, so a template health of 50 makes both 50. A
// value that isn't a number throws before the attribute is touched.
void SetAttribute(Attribute& a, const nlohmann::json& v) {
    if (!v.is_number()) throw Platform::TemplateFieldError("expects a number");
    a.CurrentValue = a.DefaultValue = v.get<float>();
}

}  // namespace

void TestMeleeUnit::RegisterTemplateTypes() {
    using Unit = TestMeleeUnit;
    Platform::ComponentTypeRegistry::Register<Unit>("TestMeleeUnit")
        .Custom("UniqueId", [](Unit& u, const nlohmann::json& v) { u.SetUniqueId(v.get<int>()); })
        .Custom("Flags", [](Unit& u, const nlohmann::json& v) { u.SetFlags(v.get<std::uint32_t>()); })
        .Custom("Team", [](Unit& u, const nlohmann::json& v) { u.Components.Unit.Team = static_cast<Teams>(v.get<int>()); })
        .Custom("Level", [](Unit& u, const nlohmann::json& v) { u.Components.Unit.Level = v.get<int>(); })
        .Custom("Health", [](Unit& u, const nlohmann::json& v) { SetAttribute(u.Components.Alive.Health, v); })
        .Custom("LifeRegen", [](Unit& u, const nlohmann::json& v) { SetAttribute(u.Components.Alive.LifeRegen, v); })
        .Custom("AttackPower", [](Unit& u, const nlohmann::json& v) { SetAttribute(u.Components.Combatant.AttackPower, v); })
        .Custom("Defense", [](Unit& u, const nlohmann::json& v) { SetAttribute(u.Components.Combatant.Defense, v); })
        .Custom("AttackSpeed", [](Unit& u, const nlohmann::json& v) { SetAttribute(u.Components.Combatant.AttackSpeed, v); })
        .Custom("CriticalChance", [](Unit& u, const nlohmann::json& v) { SetAttribute(u.Components.Combatant.CriticalChance, v); })
        .Custom("CriticalDamageMultiplier",
                [](Unit& u, const nlohmann::json& v) { SetAttribute(u.Components.Combatant.CriticalDamageMultiplier, v); })
        .Custom("BlockChance", [](Unit& u, const nlohmann::json& v) { SetAttribute(u.Components.Combatant.BlockChance, v); })
        .Custom("Diameter", [](Unit& u, const nlohmann::json& v) { u.Components.World.Diameter = v.get<float>(); })
        .Custom("Damage", [](Unit& u, const nlohmann::json& v) { u.Melee.Definition.Damage.Damage = v.get<float>(); })
        .Custom("Cooldown", [](Unit& u, const nlohmann::json& v) { u.Melee.Definition.Cooldown = v.get<float>(); })
        .Custom("Range", [](Unit& u, const nlohmann::json& v) { u.Melee.Definition.Range = v.get<float>(); })
        .Custom("Animation", [](Unit& u, const nlohmann::json& v) {
            // One template string serves as both the animation name and the clip name that Awake
            // looks up.
            u.Melee.Animation.AnimationName = v.get<std::string>();
            u.Melee.Animation.ClipName = v.get<std::string>();
        });
    Platform::AnimatorTemplateType::Register();
}

}  // namespace TestSupport
