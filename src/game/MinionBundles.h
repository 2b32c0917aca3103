#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/match/IBattleServices.h"
#include "units/npc/skills/RangedSeekerAttackDefinition.h"

namespace Corvane::Game {

// The minions' models and skills as the game ships them: a model is the template named by its
// minion data's ModelTemplate in the bundle "multiplayer/models"; a skill asset of "multiplayer/skills"
// names its class as Kind ("BasicMeleeSkillComponent", "BasicSkillProjectileComponent", "ArrowBurstSkillComponent" with its TickDefinition {InitialDelay, Interval, Quantity}, "IdleNearbyHealing" with its Definition, AuraDuration and HoTEffect {Chance, Heal, Duration, HealInterval}, "TurretSkillComponent" with its ShotInterval and line Projectile, "RangedSkillComponent" and "RangedAreaSkillComponent" with their Definition) beside its
// SpecificComponentId, InitialCooldown, MovementTimeout and BasicDefinition ({FindTargetType, Team,
// Cast: {Animations: [{Animation, ClipDuration, Events}]}, Basic: {PositionChooserType, Cooldown,
// DefaultPriority, IsBasicAttack}, Attack: {Range, MinimumRange, Damage, Radius, Options}, SoundGroup: the
// name of a template of the same bundle holding a MultiplayerSkillSoundGroup}); a seeker names its
// projectile's template in the same bundle ("Seeker"). A model or skill the bundle lacks, or
// one that cannot be read (an unknown Kind or enumeration name too), is none (logged); each template
// is read once for the run.
class MinionBundles final : public Multiplayer::IMinionAssets {
public:
    static constexpr const char* ModelsFolder = "bundles/multiplayer/models";
    static constexpr const char* SkillsFolder = "bundles/multiplayer/skills";
    // A template of the skills bundle by name (read once for the run).
    using TemplateLookup = std::function<Platform::GameObject*(const std::string&)>;

    const Platform::SceneTemplate* GetModel(int modelId) override;
    std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> GetSkill(std::string_view assetName) override;
    const Platform::SceneTemplate* GetModelNamed(std::string_view assetName) override;
    void Forget();

private:
    Platform::GameObject* Template(const std::string& name);
    TemplateLookup Lookup() {
        return [this](const std::string& name) { return Template(name); };
    }
    // A ranged skill's Definition: {Cast: {Animation}, Basic, Attack, Projectile: {Line, Arc}}.
    void ReadRangedDefinition(const nlohmann::json& j, Gameplay::Unit::Npc::RangedSeekerAttackDefinition& definition);
    // The skills that put more than their caster on the field: "SummoningSkillComponent" {SummonUnit
    // (a template of the skills bundle holding a SummonUnit), SummonQuantity, HealthFromSummoner,
    // AttackFromSummoner, PercentHealthToSelfDamage}, "MirrorImageSkillComponent" {the same shares, NumberOfClones,
    // Skill (the clones' skill asset), ShaderVertexColorTintLerp} and "SpellCommandSkillComponent" {Duration, DoTEffect
    // {Chance, Damage, Duration, DamageInterval, Options}}; none for another kind.
    std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> ReadSummoningKind(const nlohmann::json& j, std::string_view assetName,
                                                                                   const std::string& kind);
    // The area strikes: "PrimalStunSkillComponent" and "RootSkillComponent" {StunEffect {Chance, Duration,
    // StunAnimation}}, "StatusApplierSkillComponent" and "SilenceSquallComponent" {ConstraintCheck,
    // StatusEffect {StatusToApply, Chance, Duration, StatsEffectAnimationName}},
    // "AttributeApplierSkillComponent" {Effects [{Chance, Type, AdditiveModifier, MultiplicativeModifier,
    // Duration}]}, "RemoveConstraintsSkillComponent" {ConstraintEffect {Chance, ConstraintsToRemove,
    // Duration, WillRemoveAllDebuffs}}; none for another kind.
    std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> ReadAreaStrikeKind(const nlohmann::json& j, std::string_view assetName,
                                                                                    const std::string& kind);
    // The healing and revival skills: "ReviveSkillComponent" {HealthToBeRevived, ReviveGfxEffect (a
    // template of the skills bundle)}, the channels "HealingRaySkillComponent" {Gfx {Gfx, StartWidth,
    // EndWidth}, TickDefinition}, "LifeDrainSkillComponent" {Definition {StealingGfx (a ray)}, TickDefinition}
    // and "NatureBlessingSkillComponent" {Duration, CasterGfx, HoTEffect {Chance, Heal, Duration,
    // HealInterval, Gfx}, TickDefinition}, and "FriendlyAbsorptionSkillComponent" {AuraGFX, AuraDuration,
    // ProtectorEffect {Duration, ProtegeeGfx}}; none for another kind.
    std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> ReadHealingKind(const nlohmann::json& j, std::string_view assetName,
                                                                                 const std::string& kind);
    // The target control skills: "ShacklesSkillComponent" {StunEffect, TickDefinition {InitialDelay,
    // Interval, Quantity}}, "HexSkillComponent" {HexModels (model assets of the models bundle), Effect {Chance,
    // Duration, Gfx}, GFXHexEffectFail} and "TauntSkillComponent" {EffectToApply {Chance, Duration}}; none for
    // another kind.
    std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> ReadControlKind(const nlohmann::json& j, std::string_view assetName,
                                                                                 const std::string& kind);
    // The self buffs: "SelfBuffSkillComponent" {AttributeEffects [attribute effects]}, "EtherealForm"
    // {ConstraintEffect}, "ExplosionShieldSkillComponent" {Shield {PercentageHealth, Duration, SoundToPlay,
    // Range, BaseDamage, Options}}, "CarapaceSkillComponent" {Duration, EffectToApply (a stun), ReflectedDamage,
    // ReflectedDamageMultiplayer}, "AvatarSkillComponent" {EffectsToApply [attribute effects], ScaleRatio,
    // TransitionDuration, Duration, ExtraLifePorcent}, "ShallowGraveSkillComponent" {ConstraintEffect, RayGfx
    // {Gfx, StartWidth, EndWidth}, MinimunLifePercentToUse}, "LifeStealSkillComponent" {StatusEffect,
    // HealingRatio}; none for another kind.
    std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> ReadSelfBuffKind(const nlohmann::json& j, std::string_view assetName,
                                                                                  const std::string& kind);
    // The strikes, the return and the ward: "SuperCritSkillComponent" {GfxOnHit}, "DoubleEdgeSkillComponent"
    // {SelfDamageMultiplier}, "ReturnSkillComponent" {Definition {Duration, DamageReturnRatio, TargetEffect}},
    // "HunterMarkSkillComponent" {Seeker, Duration, DamageToIncrease, GfxOnHit}, "RepelSkillComponent"
    // {EffectToApply (a constraint effect)}; none for another kind.
    std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> ReadStrikeKind(const nlohmann::json& j, std::string_view assetName,
                                                                                const std::string& kind);
    // The template a skill asset names under that key (none when it names none).
    Platform::ObjectRef<Platform::GameObject> TemplateIf(const nlohmann::json& j, const char* key);
    // The visual of the asset's "StatusEffect" ({"Gfx": template}), none when it names none.
    Platform::ObjectRef<Platform::GameObject> StatusGfx(const nlohmann::json& j);

    std::map<std::string, std::shared_ptr<Platform::SceneTemplate>, std::less<>> _models;
    std::map<std::string, std::shared_ptr<Platform::SceneTemplate>, std::less<>> _templates;
};

}  // namespace Corvane::Game
