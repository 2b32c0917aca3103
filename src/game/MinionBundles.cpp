/*
 * Turns the minions' JSON assets into model templates and skill components. GetSkill reads one
 * document, chooses a class by its Kind and fills it, in its own branches or in the Read...Kind
 * helpers, and mostly leaves the shared fields to ReadCommon. Effects, projectiles and sounds are
 * given by name and resolved to prototypes through Template. The readers report bad values by
 * throwing, which GetSkill turns into a logged error and a null result. Models and skill templates
 * sit in two caches until Forget empties them.
 */
#include "game/MinionBundles.h"

#include <array>
#include <stdexcept>

#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/log/LogSink.h"
#include "platform/math/Vector3.h"
#include "pvp/config/MinionGameData.h"
#include "pvp/match/MinionUtils.h"
#include "units/core/skills/SkillAnimationEvent.h"
#include "units/core/skills/SkillUtil.h"
#include "pvp/skills/ArrowBurstSkillComponent.h"
#include "pvp/skills/BasicMeleeSkillComponent.h"
#include "pvp/skills/BasicSkillProjectileComponent.h"
#include "pvp/skills/PoisonStrikeSkillComponent.h"
#include "pvp/skills/SlowDaggerSkillComponent.h"
#include "pvp/skills/IdleNearbyHealing.h"
#include "pvp/skills/RangedSkillComponent.h"
#include "pvp/skills/TurretSkillComponent.h"
#include "pvp/skills/BladeStormSkillComponent.h"
#include "pvp/skills/BlinkAttackSkillComponent.h"
#include "pvp/skills/BulletStormSkillComponent.h"
#include "pvp/skills/ChainLightningSkillComponent.h"
#include "pvp/skills/DeadlyAttractionSkillComponent.h"
#include "pvp/skills/HookshotSkillComponent.h"
#include "pvp/skills/DesolationSkillComponent.h"
#include "pvp/skills/ExplosionAroundSkillComponent.h"
#include "pvp/skills/HandOfGodSkillComponent.h"
#include "pvp/skills/FrostBoltSkillComponent.h"
#include "pvp/skills/IcePathSkillComponent.h"
#include "pvp/skills/LineProjectileSkillComponent.h"
#include "pvp/skills/MeteorAssaultSkillComponent.h"
#include "pvp/skills/RangedConeMultipleLineSkillComponent.h"
#include "pvp/skills/PlaceBombSkillComponent.h"
#include "pvp/skills/FireVortexSkillComponent.h"
#include "pvp/skills/PoisonFieldSkillComponent.h"
#include "pvp/skills/RangedAoEContinuousRootSkillComponent.h"
#include "pvp/skills/SunStrikeSkillComponent.h"
#include "pvp/skills/ThunderStormSkillComponent.h"
#include "pvp/skills/ThunderclapJumpSkillComponent.h"
#include "pvp/skills/VoidSkillComponent.h"
#include "pvp/match/SummonUnit.h"
#include "pvp/skills/AttributeApplierSkillComponent.h"
#include "pvp/skills/MirrorImageSkillComponent.h"
#include "pvp/skills/PrimalStunSkillComponent.h"
#include "pvp/skills/RemoveConstraintsSkillComponent.h"
#include "pvp/skills/ReviveSkillComponent.h"
#include "pvp/skills/AvatarSkillComponent.h"
#include "pvp/skills/HexSkillComponent.h"
#include "pvp/skills/HunterMarkSkillComponent.h"
#include "pvp/skills/ShallowGraveSkillComponent.h"
#include "pvp/skills/FriendlyAbsorptionSkillComponent.h"
#include "pvp/skills/HealingRaySkillComponent.h"
#include "pvp/skills/LifeDrainSkillComponent.h"
#include "pvp/skills/NatureBlessingSkillComponent.h"
#include "pvp/skills/DoubleEdgeSkillComponent.h"
#include "pvp/skills/RepelSkillComponent.h"
#include "pvp/skills/ReturnSkillComponent.h"
#include "pvp/skills/SuperCritSkillComponent.h"
#include "pvp/skills/CarapaceSkillComponent.h"
#include "pvp/skills/EtherealForm.h"
#include "pvp/skills/ExplosionShieldSkillComponent.h"
#include "pvp/skills/LifeStealSkillComponent.h"
#include "pvp/skills/SelfBuffSkillComponent.h"
#include "pvp/skills/ShacklesSkillComponent.h"
#include "pvp/skills/TauntSkillComponent.h"
#include "pvp/skills/RootSkillComponent.h"
#include "pvp/skills/SilenceSquallComponent.h"
#include "pvp/skills/StatusApplierSkillComponent.h"
#include "pvp/skills/SpellCommandSkillComponent.h"
#include "pvp/skills/SummoningSkillComponent.h"

namespace Corvane::Game {

// Goes from the id to the minion's game data and from there to a template name, which is the cache
// key. Two ids with the same ModelTemplate therefore share one loaded template. An unknown id or
// an empty name gives null without a log line.
const Platform::SceneTemplate* MinionBundles::GetModel(int modelId) {
    const Multiplayer::MinionGameData* data = Multiplayer::MinionUtils::GetMinionGameData(modelId);
    if (data == nullptr || data->ModelTemplate.empty()) return nullptr;
    // Shares its cache with GetModelNamed, so a model loaded through one is found by the other.
    if (auto it = _models.find(data->ModelTemplate); it != _models.end()) return it->second.get();
    auto result = Platform::SceneTemplate::Load(ModelsFolder, data->ModelTemplate);
    if (!result.Asset) {
        Platform::Debug::LogError("MinionBundles: model '" + data->ModelTemplate + "': " + result.Error);
        // A failure is not remembered: the next call for this model tries the load again and logs
        // again.
        return nullptr;
    }
    // The cache takes the asset over and the caller gets a plain pointer to it. Adding further
    // models does not move the template, but the pointer must not be relied on after Forget.
    return _models.emplace(data->ModelTemplate, std::move(result.Asset)).first->second.get();
}

// The same lookup as GetModel for a caller that already has the asset name, with the same results:
// null for an empty name, null and a log line for a failed load.
const Platform::SceneTemplate* MinionBundles::GetModelNamed(std::string_view assetName) {
    if (assetName.empty()) return nullptr;
    if (auto it = _models.find(assetName); it != _models.end()) return it->second.get();
    auto result = Platform::SceneTemplate::Load(ModelsFolder, assetName);
    if (!result.Asset) {
        Platform::Debug::LogError("MinionBundles: model '" + std::string(assetName) + "': " + result.Error);
        return nullptr;
    }
    return _models.emplace(std::string(assetName), std::move(result.Asset)).first->second.get();
}

namespace {
using Json = nlohmann::json;
using TemplateLookup = MinionBundles::TemplateLookup;

// The base of nearly every field read here. A missing key and an explicit null both leave the
// value as it was, so the default is whatever the skill's class set. A value of the wrong type
// makes the JSON library throw, which refuses the whole skill. Keys must match letter for letter,
// and an unknown key is passed over without a message.
template <class V>
void ReadIf(const Json& j, const char* key, V& out) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) it->get_to(out);
}

// For nested blocks: null when the key is missing or holds null, otherwise a pointer into the
// document, good while that document lives. On a value that is not an object the library's find
// reports nothing found, so a block written as a number reads like an empty one unless its reader
// checks the type.
const Json* Find(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && !it->is_null() ? &*it : nullptr;
}

// A point written [x, y, z]; any other form refuses the asset.
void ReadVectorIf(const Json& j, const char* key, Platform::Vector3& out) {
    const Json* v = Find(j, key);
    if (v == nullptr) return;
    // Exactly three elements are needed: [0, 5] and [0, 5, 0, 1] are both refused. An element that
    // is not a number makes get throw.
    if (!v->is_array() || v->size() != 3) throw std::runtime_error(std::string(key) + " is not [x, y, z]");
    out = Platform::Vector3((*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>());
}

// Looks the text up in a table of names by exact, case-sensitive comparison. With TargetTypes,
// "IN_RANGE" gives IN_RANGE while "in_range" throws. Unlike a missing key, an unknown name is an
// error, so a misspelt value cannot pass for the default.
template <class E, std::size_t N>
void ReadEnumIf(const Json& j, const char* key, const std::array<std::pair<const char*, E>, N>& names, E& out) {
    const Json* v = Find(j, key);
    if (v == nullptr) return;
    const std::string name = v->get<std::string>();
    for (const auto& [text, value] : names) {
        if (name == text) {
            out = value;
            return;
        }
    }
    throw std::runtime_error(std::string(key) + " names an unknown value '" + name + "'");
}

using Gameplay::Unit::FindTargetType;
using Gameplay::Unit::Teams;
using Chooser = Gameplay::Unit::Skills::SkillCastPositionChooserType;
// The asset's spellings for the enums. The count in the array type has to grow with the list: one
// set too high would leave an entry with a null name, which ReadEnumIf must not compare with.
constexpr std::array<std::pair<const char*, FindTargetType>, 4> TargetTypes{
    {{"NEAREST", FindTargetType::NEAREST}, {"IN_RANGE", FindTargetType::IN_RANGE}, {"CUSTOM", FindTargetType::CUSTOM}, {"SELF", FindTargetType::SELF}}};
constexpr std::array<std::pair<const char*, Teams>, 2> TeamNames{{{"HeroesTeam", Teams::HeroesTeam}, {"PlayerTeam", Teams::PlayerTeam}}};
constexpr std::array<std::pair<const char*, Chooser>, 4> Choosers{{{"MaxRange", Chooser::MaxRange},
                                                                    {"ClosestToMe", Chooser::ClosestToMe},
                                                                    {"NearMeNearTarget", Chooser::NearMeNearTarget},
                                                                    {"AnyPosition", Chooser::AnyPosition}}};

// {"Animation": "Attack", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.4}]}
Gameplay::Unit::Skills::SkillAnimation ReadAnimation(const Json& j) {
    Platform::Json::RequireObject(j, "a minion skill's cast animation");
    Gameplay::Unit::Skills::SkillAnimation animation;
    ReadIf(j, "Animation", animation.AnimationName);
    // The asset has no separate clip name, so the clip takes the animation's name. This has to
    // follow the read above, or it would copy the default.
    animation.ClipName = animation.AnimationName;
    ReadIf(j, "ClipDuration", animation.ClipDuration);
    auto events = std::make_shared<std::vector<Gameplay::Unit::Skills::SkillAnimationEvent>>();
    // An OnStartAnimation event at time 0 is put in front of the authored ones. The example above
    // therefore yields two events: OnStartAnimation at 0, then OnSkillApply at 0.4. An asset
    // without Events still gets the first.
    events->push_back({"OnStartAnimation", Gameplay::Unit::Skills::SkillUtil::GetStringHash("OnStartAnimation"), 0.0f});
    if (const Json* list = Find(j, "Events")) {
        for (const Json& event : *list) {
            Gameplay::Unit::Skills::SkillAnimationEvent baked;
            ReadIf(event, "EventName", baked.EventName);
            ReadIf(event, "AnimationTime", baked.AnimationTime);
            // The id is the hash of the name, so it is computed after the name has been read. It
            // uses the same hash function as the built-in start event.
            baked.EventId = Gameplay::Unit::Skills::SkillUtil::GetStringHash(baked.EventName);
            // Events keep the order of the asset. They are not sorted by AnimationTime here.
            events->push_back(std::move(baked));
        }
    }
    animation.Events = events;
    return animation;
}

// Works on the options in place, so a block that names only CanKill changes that flag and leaves
// the other options at the values the skill's class gave them.
void ReadDamageOptions(const Json& j, Gameplay::Unit::DamageOptions& options) {
    ReadIf(j, "CanKill", options.CanKill);
    ReadIf(j, "CanCauseCriticalStrikes", options.CanCauseCriticalStrikes);
    ReadIf(j, "CanBeBlocked", options.CanBeBlocked);
    ReadIf(j, "IgnoresArmor", options.IgnoresArmor);
    ReadIf(j, "KnockbackDistance", options.KnockbackDistance);
    ReadIf(j, "PlayDamageGfx", options.PlayDamageGfx);
}

// {Basic: {PositionChooserType, Cooldown, DefaultPriority, IsBasicAttack}, Attack: {Range, MinimumRange,
// Damage, Radius, Options}}
void ReadBasicAndAttack(const Json& j, Gameplay::Unit::Npc::BasicSkillDefinitionWrapper& basic,
                        Gameplay::Unit::Npc::OffensiveSkillDefinitionWrapper& attack) {
    // Shared by ReadDefinition and ReadRangedDefinition. Basic and Attack are looked up directly
    // in the definition the caller passes, side by side with Cast, and either may be left out.
    if (const Json* b = Find(j, "Basic")) {
        // The one field of Basic that is written as a name from a table; a name outside Choosers
        // throws.
        ReadEnumIf(*b, "PositionChooserType", Choosers, basic.PositionChooserType);
        ReadIf(*b, "Cooldown", basic.Cooldown);
        ReadIf(*b, "DefaultPriority", basic.DefaultPriority);
        ReadIf(*b, "IsBasicAttack", basic.IsBasicAttack);
    }
    if (const Json* a = Find(j, "Attack")) {
        ReadIf(*a, "Range", attack.Range);
        ReadIf(*a, "MinimumRange", attack.MinimumRange);
        ReadIf(*a, "Damage", attack.Damage);
        ReadIf(*a, "Radius", attack.Radius);
        if (const Json* options = Find(*a, "Options")) ReadDamageOptions(*options, attack.Options);
    }
}

// The template of the skills bundle a skill's "SoundGroup" names, holding its MultiplayerSkillSoundGroup:
// {"AutoSounds": [{"Sound": "group", "Pitch": 1}, ...], "CustomSounds": [...], "IgnoreOnApplyPitchReset": false}.
Platform::ObjectRef<Sound::MultiplayerSkillSoundGroup> ReadSoundGroup(const Json& j, const TemplateLookup& templates) {
    // Checked by hand so that the log names the field; the library's own type error would not.
    if (!j.is_string()) throw std::runtime_error("SoundGroup expects the name of a sound group template");
    // The lookup gives the template's prototype, and the component is searched on that object.
    Platform::GameObject* group = templates(j.get<std::string>());
    auto* sounds = group != nullptr ? group->GetComponent<Sound::MultiplayerSkillSoundGroup>() : nullptr;
    // Naming a sound group that cannot be used is an error, while leaving SoundGroup out is
    // allowed: ReadDefinition then does not call this function.
    if (sounds == nullptr) throw std::runtime_error("SoundGroup names '" + j.get<std::string>() + "', which holds no MultiplayerSkillSoundGroup");
    return Platform::ObjectRef<Sound::MultiplayerSkillSoundGroup>(sounds);
}

// Fills the definition that most skills carry as BasicDefinition and that IdleNearbyHealing
// carries as Definition. The template lookup is passed through for the sound group alone.
void ReadDefinition(const Json& j, Multiplayer::BasicDefinition& definition, const TemplateLookup& templates) {
    Platform::Json::RequireObject(j, "a minion skill's BasicDefinition");
    ReadEnumIf(j, "FindTargetType", TargetTypes, definition.FindTargetType);
    ReadEnumIf(j, "Team", TeamNames, definition.Team);
    if (const Json* cast = Find(j, "Cast")) {
        if (const Json* list = Find(*cast, "Animations")) {
            // Appends in the order of the asset, so animations already in the definition would
            // stay in front of the ones read here.
            for (const Json& animation : *list) definition.Cast.Animations.push_back(ReadAnimation(animation));
        }
    }
    ReadBasicAndAttack(j, definition.Basic, definition.Attack);
    if (const Json* sounds = Find(j, "SoundGroup")) definition.SoundGroup = ReadSoundGroup(*sounds, templates);
}
}  // namespace

// Gives the prototype of a template from the skills folder, loading it on first use. Skills that
// name the same template refer to the same prototype. In contrast to GetModel it throws on a
// failed load, which lets the reading of a skill stop at the first template that cannot be had.
// Such a failure is not cached.
Platform::GameObject* MinionBundles::Template(const std::string& name) {
    if (auto it = _templates.find(name); it != _templates.end()) return it->second->Prototype();
    auto result = Platform::SceneTemplate::Load(SkillsFolder, name);
    if (!result.Asset) throw std::runtime_error("the template '" + name + "': " + result.Error);
    // The cache takes the asset over before its prototype is handed out; otherwise the template
    // would be destroyed with the local result at the end of this call.
    return _templates.emplace(name, std::move(result.Asset)).first->second->Prototype();
}

namespace {
// What every minion skill asset carries beside its class's own fields.
template <class Skill>
std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> ReadCommon(const Json& j, std::string_view assetName, const TemplateLookup& templates, std::unique_ptr<Skill> skill) {
    // The last step for most kinds. It takes ownership of the half-filled skill, adds the shared
    // fields and returns it as the interface type. The name comes from the asset's file name and
    // not from the JSON. As a free function it reaches templates only through the lookup it is
    // given.
    skill->Name = std::string(assetName);
    ReadIf(j, "SpecificComponentId", skill->SpecificComponentId);
    ReadIf(j, "InitialCooldown", skill->InitialCooldown);
    ReadIf(j, "MovementTimeout", skill->MovementTimeout);
    if (const Json* definition = Find(j, "BasicDefinition")) ReadDefinition(*definition, skill->BasicDefinition, templates);
    // The conversion to the interface pointer moves the skill, so ownership passes to the caller.
    return skill;
}
}  // namespace

// The counterpart of ReadDefinition for the ranged kinds. Cast holds a single Animation here
// instead of an Animations list, and there is a Projectile block. FindTargetType, Team and
// SoundGroup are not read in this form.
void MinionBundles::ReadRangedDefinition(const Json& j, Gameplay::Unit::Npc::RangedSeekerAttackDefinition& definition) {
    Platform::Json::RequireObject(j, "a ranged minion skill's Definition");
    if (const Json* cast = Find(j, "Cast")) {
        if (const Json* animation = Find(*cast, "Animation")) definition.Cast.Animation = ReadAnimation(*animation);
        // Template fields are assigned, not merged: once the Cast block is there, leaving Gfx out
        // sets an empty reference.
        definition.Cast.Gfx = TemplateIf(*cast, "Gfx");
    }
    ReadBasicAndAttack(j, definition.Basic, definition.Attack);
    if (const Json* projectile = Find(j, "Projectile")) {
        // Line and Arc are independent: an asset may give both, one or neither, and this reader
        // does not choose between them.
        definition.Projectile.Line = TemplateIf(*projectile, "Line");
        definition.Projectile.Arc = TemplateIf(*projectile, "Arc");
    }
}

// The effect template inside a StatusEffect block. It is separate from ReadStatus because that is
// a free function and cannot call TemplateIf; the callers use the two together. Without the block
// the reference is empty.
Platform::ObjectRef<Platform::GameObject> MinionBundles::StatusGfx(const Json& j) {
    const Json* effect = Find(j, "StatusEffect");
    return effect != nullptr ? TemplateIf(*effect, "Gfx") : Platform::ObjectRef<Platform::GameObject>();
}

// Resolves a template named by a string field. A missing key, null and an empty string all give an
// empty reference, so a template is optional unless the caller checks for it. A name that is given
// but cannot be loaded throws, and so does a value that is not a string.
Platform::ObjectRef<Platform::GameObject> MinionBundles::TemplateIf(const Json& j, const char* key) {
    std::string name;
    ReadIf(j, key, name);
    return Platform::ObjectRef<Platform::GameObject>(name.empty() ? nullptr : Template(name));
}

// Builds a new skill from its asset on each call, and the caller owns the result. The skill itself
// is not cached, only the templates it names. Null stands for a document that could not be read as
// well as for a bad one; the bad one is logged here.
std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> MinionBundles::GetSkill(std::string_view assetName) {
    auto document = Platform::AssetLoader::ReadJson(SkillsFolder, assetName);
    if (!document) return nullptr;
    // Refers into the document, which stays alive until the function returns; the pointers that
    // Find hands out rely on that.
    const Json& j = *document.Asset;
    // The block covers the helpers called further down too, so one bad field anywhere refuses the
    // whole skill. The partly filled object is destroyed on the way out, while templates loaded
    // before the error stay in the cache.
    try {
        Platform::Json::RequireObject(j, "a minion skill");
        std::string kind;
        // Kind has to equal one of the strings compared below. Without it the string stays empty,
        // matches no branch and ends at the throw on the last line of the block.
        ReadIf(j, "Kind", kind);
        if (kind == "BasicMeleeSkillComponent") return ReadCommon(j, assetName, Lookup(), std::make_unique<Multiplayer::BasicMeleeSkillComponent>());
        if (kind == "BasicSkillProjectileComponent") {
            auto seeker = std::make_unique<Multiplayer::BasicSkillProjectileComponent>();
            // A branch sets the fields of its own class first, while it still has the concrete
            // type. ReadCommon then takes the pointer by move, so the local must not be used after
            // that call.
            seeker->Seeker = TemplateIf(j, "Seeker");
            return ReadCommon(j, assetName, Lookup(), std::move(seeker));
        }
        if (kind == "SlowDaggerSkillComponent") {
            auto dagger = std::make_unique<Multiplayer::SlowDaggerSkillComponent>();
            dagger->Seeker = TemplateIf(j, "Seeker");
            // Chance and Duration are taken here and a Gfx is not. FrostBoltSkillComponent has a
            // block of the same name that does take one.
            if (const Json* slow = Find(j, "SlowEffect")) {
                ReadIf(*slow, "Chance", dagger->SlowEffect.Chance);
                ReadIf(*slow, "Duration", dagger->SlowEffect.Duration);
            }
            return ReadCommon(j, assetName, Lookup(), std::move(dagger));
        }
        if (kind == "PoisonStrikeSkillComponent") {
            auto strike = std::make_unique<Multiplayer::PoisonStrikeSkillComponent>();
            strike->Seeker = TemplateIf(j, "Seeker");
            // The same five fields as ReadDoTEffect reads, written out because that function is
            // declared further down. A field added to one has to be added to the other if both
            // kinds are to accept it.
            if (const Json* dot = Find(j, "DoTEffect")) {
                ReadIf(*dot, "Chance", strike->DoTEffect.Chance);
                ReadIf(*dot, "Damage", strike->DoTEffect.Damage);
                ReadIf(*dot, "Duration", strike->DoTEffect.Duration);
                ReadIf(*dot, "DamageInterval", strike->DoTEffect.DamageInterval);
                if (const Json* options = Find(*dot, "Options")) ReadDamageOptions(*options, strike->DoTEffect.Options);
            }
            return ReadCommon(j, assetName, Lookup(), std::move(strike));
        }
        if (kind == "ArrowBurstSkillComponent") {
            auto burst = std::make_unique<Multiplayer::ArrowBurstSkillComponent>();
            burst->Seeker = TemplateIf(j, "Seeker");
            if (const Json* ticks = Find(j, "TickDefinition")) {
                ReadIf(*ticks, "InitialDelay", burst->TickDefinition.InitialDelay);
                ReadIf(*ticks, "Interval", burst->TickDefinition.Interval);
                ReadIf(*ticks, "Quantity", burst->TickDefinition.Quantity);
            }
            return ReadCommon(j, assetName, Lookup(), std::move(burst));
        }
        if (kind == "RangedSkillComponent" || kind == "RangedAreaSkillComponent") {
            // The second class derives from the first, so both fit one pointer and share the
            // reading below. The object keeps its real class; only the pointer's type is the base.
            std::unique_ptr<Multiplayer::RangedSkillComponent> ranged = kind == "RangedSkillComponent"
                                                                            ? std::make_unique<Multiplayer::RangedSkillComponent>()
                                                                            : std::make_unique<Multiplayer::RangedAreaSkillComponent>();
            ranged->Name = std::string(assetName);
            ReadIf(j, "SpecificComponentId", ranged->SpecificComponentId);
            ReadIf(j, "InitialCooldown", ranged->InitialCooldown);
            // This kind has a Definition of the ranged form instead of a BasicDefinition, so it
            // does not go through ReadCommon and sets the name, id and cooldown itself. A
            // MovementTimeout in the asset is not read for it.
            if (const Json* definition = Find(j, "Definition")) ReadRangedDefinition(*definition, ranged->Definition);
            return ranged;
        }
        if (kind == "TurretSkillComponent") {
            auto turret = std::make_unique<Multiplayer::TurretSkillComponent>();
            // Reads its shared fields itself instead of calling ReadCommon. The difference is
            // MovementTimeout, which is not read here; a shared field added to ReadCommon does not
            // reach this kind without a line of its own.
            turret->Name = std::string(assetName);
            ReadIf(j, "SpecificComponentId", turret->SpecificComponentId);
            ReadIf(j, "InitialCooldown", turret->InitialCooldown);
            ReadIf(j, "ShotInterval", turret->ShotInterval);
            turret->Projectile = TemplateIf(j, "Projectile");
            if (const Json* definition = Find(j, "BasicDefinition")) ReadDefinition(*definition, turret->BasicDefinition, Lookup());
            return turret;
        }
        if (kind == "IdleNearbyHealing") {
            auto healing = std::make_unique<Multiplayer::IdleNearbyHealing>();
            healing->Name = std::string(assetName);
            ReadIf(j, "SpecificComponentId", healing->SpecificComponentId);
            ReadIf(j, "InitialCooldown", healing->InitialCooldown);
            ReadIf(j, "AuraDuration", healing->AuraDuration);
            // The key is Definition, as in the ranged kinds, but the content has the form of a
            // BasicDefinition and goes through ReadDefinition. A Projectile block would be passed
            // over.
            if (const Json* definition = Find(j, "Definition")) ReadDefinition(*definition, healing->Definition, Lookup());
            if (const Json* hot = Find(j, "HoTEffect")) {
                ReadIf(*hot, "Chance", healing->HoTEffect.Chance);
                ReadIf(*hot, "Heal", healing->HoTEffect.Heal);
                ReadIf(*hot, "Duration", healing->HoTEffect.Duration);
                ReadIf(*hot, "HealInterval", healing->HoTEffect.HealInterval);
            }
            return healing;
        }
        // The strikes and bursts.
        if (kind == "SunStrikeSkillComponent") {
            auto strike = std::make_unique<Multiplayer::SunStrikeSkillComponent>();
            strike->ExplosionGfx = TemplateIf(j, "ExplosionGfx");
            // The key is matched as it is spelt here. An asset that spells it in another way keeps
            // the default delay without a message.
            ReadIf(j, "DelayToApllyDamage", strike->DelayToApllyDamage);
            return ReadCommon(j, assetName, Lookup(), std::move(strike));
        }
        if (kind == "DesolationSkillComponent") {
            auto desolation = std::make_unique<Multiplayer::DesolationSkillComponent>();
            // In the asset this is a plain template name; in the class the reference sits one
            // level deeper, in the Gfx member of an effect struct. The same holds for HealingGfx,
            // BlinkGfx, CloudGfx and the two BladeStorm effects.
            desolation->GfxOnHit.Gfx = TemplateIf(j, "GfxOnHit");
            if (const Json* effect = Find(j, "Effect")) {
                ReadIf(*effect, "Chance", desolation->Effect.Chance);
                ReadIf(*effect, "Duration", desolation->Effect.Duration);
                ReadIf(*effect, "Multiplier", desolation->Effect.Multiplier);
                // Inside the effect's block the template has the key Gfx. This runs only when the
                // block is there, so an absent Effect keeps the class's own reference.
                desolation->Effect.Gfx.Gfx = TemplateIf(*effect, "Gfx");
            }
            return ReadCommon(j, assetName, Lookup(), std::move(desolation));
        }
        if (kind == "HandOfGodSkillComponent") {
            auto hand = std::make_unique<Multiplayer::HandOfGodSkillComponent>();
            ReadIf(j, "Radius", hand->Radius);
            hand->HealingGfx.Gfx = TemplateIf(j, "HealingGfx");
            return ReadCommon(j, assetName, Lookup(), std::move(hand));
        }
        if (kind == "PoisonFieldSkillComponent") {
            auto field = std::make_unique<Multiplayer::PoisonFieldSkillComponent>();
            field->ExplosionGfx = TemplateIf(j, "ExplosionGfx");
            ReadIf(j, "InitialInfestateRange", field->InitialInfestateRange);
            // Two separate effects follow, each with its own Chance and Gfx.
            if (const Json* infestation = Find(j, "InfestateEffect")) {
                ReadIf(*infestation, "Duration", field->InfestateEffect.Duration);
                ReadIf(*infestation, "Radius", field->InfestateEffect.Radius);
                ReadIf(*infestation, "Chance", field->InfestateEffect.Chance);
                field->InfestateEffect.Gfx.Gfx = TemplateIf(*infestation, "Gfx");
            }
            // Not read through ReadDoTEffect, which would also take a Duration. A Duration written
            // in this block is not read; the one this branch reads belongs to InfestateEffect.
            if (const Json* dot = Find(j, "DotEffectToInfestate")) {
                ReadIf(*dot, "Chance", field->DotEffectToInfestate.Chance);
                ReadIf(*dot, "Damage", field->DotEffectToInfestate.Damage);
                ReadIf(*dot, "DamageInterval", field->DotEffectToInfestate.DamageInterval);
                if (const Json* options = Find(*dot, "Options")) ReadDamageOptions(*options, field->DotEffectToInfestate.Options);
                field->DotEffectToInfestate.Gfx.Gfx = TemplateIf(*dot, "Gfx");
            }
            return ReadCommon(j, assetName, Lookup(), std::move(field));
        }
        if (kind == "IcePathSkillComponent") {
            auto ice = std::make_unique<Multiplayer::IcePathSkillComponent>();
            ice->Projectile = TemplateIf(j, "Projectile");
            // Written out because ReadStun is declared further down. The fields match, with Gfx
            // added.
            if (const Json* stun = Find(j, "StunEffect")) {
                ReadIf(*stun, "Chance", ice->StunEffect.Chance);
                ReadIf(*stun, "Duration", ice->StunEffect.Duration);
                ReadIf(*stun, "StunAnimation", ice->StunEffect.StunAnimation);
                ice->StunEffect.Gfx.Gfx = TemplateIf(*stun, "Gfx");
            }
            return ReadCommon(j, assetName, Lookup(), std::move(ice));
        }
        // The straight shots.
        if (kind == "LineProjectileSkillComponent") {
            auto shot = std::make_unique<Multiplayer::LineProjectileSkillComponent>();
            shot->LineProjectile = TemplateIf(j, "LineProjectile");
            shot->OnHitGfx = TemplateIf(j, "OnHitGfx");
            return ReadCommon(j, assetName, Lookup(), std::move(shot));
        }
        if (kind == "RangedConeMultipleLineSkillComponent") {
            auto cone = std::make_unique<Multiplayer::RangedConeMultipleLineSkillComponent>();
            cone->LineProjectile = TemplateIf(j, "LineProjectile");
            // The template reference is a direct member here, unlike the GfxOnHit of
            // DesolationSkillComponent, so there is no inner Gfx to go through.
            cone->OnHitGfx = TemplateIf(j, "OnHitGfx");
            ReadIf(j, "ForwardOffset", cone->ForwardOffset);
            ReadIf(j, "ProjectileQuantity", cone->ProjectileQuantity);
            ReadIf(j, "MaxAngle", cone->MaxAngle);
            return ReadCommon(j, assetName, Lookup(), std::move(cone));
        }
        if (kind == "FrostBoltSkillComponent") {
            auto bolt = std::make_unique<Multiplayer::FrostBoltSkillComponent>();
            bolt->LineProjectile = TemplateIf(j, "LineProjectile");
            bolt->ExplosionEffect = TemplateIf(j, "ExplosionEffect");
            if (const Json* slow = Find(j, "SlowEffect")) {
                ReadIf(*slow, "Chance", bolt->SlowEffect.Chance);
                ReadIf(*slow, "Duration", bolt->SlowEffect.Duration);
                bolt->SlowEffect.Gfx.Gfx = TemplateIf(*slow, "Gfx");
            }
            return ReadCommon(j, assetName, Lookup(), std::move(bolt));
        }
        if (kind == "BulletStormSkillComponent") {
            auto storm = std::make_unique<Multiplayer::BulletStormSkillComponent>();
            storm->LineProjectile = TemplateIf(j, "LineProjectile");
            storm->OnHitGfx = TemplateIf(j, "OnHitGfx");
            ReadIf(j, "ProjectileInterval", storm->ProjectileInterval);
            ReadIf(j, "ForwardOffset", storm->ForwardOffset);
            ReadIf(j, "SpinAnglePerTick", storm->SpinAnglePerTick);
            ReadIf(j, "ProjectileTravelDistance", storm->ProjectileTravelDistance);
            // The same three tick fields are read in several branches. Each may be left out on its
            // own, so an asset that gives only Quantity keeps the class's InitialDelay and
            // Interval.
            if (const Json* ticks = Find(j, "TickDefinition")) {
                ReadIf(*ticks, "InitialDelay", storm->TickDefinition.InitialDelay);
                ReadIf(*ticks, "Interval", storm->TickDefinition.Interval);
                ReadIf(*ticks, "Quantity", storm->TickDefinition.Quantity);
            }
            return ReadCommon(j, assetName, Lookup(), std::move(storm));
        }
        // The chains and voids.
        if (kind == "ChainLightningSkillComponent") {
            auto chain = std::make_unique<Multiplayer::ChainLightningSkillComponent>();
            chain->Lightning = TemplateIf(j, "Lightning");
            ReadIf(j, "StartWidth", chain->StartWidth);
            ReadIf(j, "EndWidth", chain->EndWidth);
            ReadIf(j, "JumpInterval", chain->JumpInterval);
            ReadIf(j, "MaxInitialLightningCount", chain->MaxInitialLightningCount);
            ReadIf(j, "JumpRange", chain->JumpRange);
            ReadIf(j, "AlltimeMaxJumps", chain->AlltimeMaxJumps);
            return ReadCommon(j, assetName, Lookup(), std::move(chain));
        }
        if (kind == "VoidSkillComponent") {
            auto opening = std::make_unique<Multiplayer::VoidSkillComponent>();
            opening->LoopGfx = TemplateIf(j, "LoopGfx");
            ReadIf(j, "Duration", opening->Duration);
            ReadIf(j, "PullVelocity", opening->PullVelocity);
            ReadIf(j, "CheckCollisionInterval", opening->CheckCollisionInterval);
            return ReadCommon(j, assetName, Lookup(), std::move(opening));
        }
        // The dashes and leaps.
        if (kind == "BlinkAttackSkillComponent") {
            auto blink = std::make_unique<Multiplayer::BlinkAttackSkillComponent>();
            blink->BlinkGfx.Gfx = TemplateIf(j, "BlinkGfx");
            return ReadCommon(j, assetName, Lookup(), std::move(blink));
        }
        if (kind == "ThunderclapJumpSkillComponent") {
            auto leap = std::make_unique<Multiplayer::ThunderclapJumpSkillComponent>();
            leap->GFXEffectOnArrive = TemplateIf(j, "GFXEffectOnArrive");
            return ReadCommon(j, assetName, Lookup(), std::move(leap));
        }
        // The pulls.
        if (kind == "DeadlyAttractionSkillComponent") {
            auto pull = std::make_unique<Multiplayer::DeadlyAttractionSkillComponent>();
            ReadIf(j, "PullTimeToGoToTarget", pull->PullTimeToGoToTarget);
            // StatusToApply, Chance and Duration are taken from this block; a Gfx in it is not.
            // HookshotSkillComponent does read one from its block of the same name.
            if (const Json* status = Find(j, "EffectToApply")) {
                ReadIf(*status, "StatusToApply", pull->EffectToApply.StatusToApply);
                ReadIf(*status, "Chance", pull->EffectToApply.Chance);
                ReadIf(*status, "Duration", pull->EffectToApply.Duration);
            }
            return ReadCommon(j, assetName, Lookup(), std::move(pull));
        }
        if (kind == "HookshotSkillComponent") {
            auto hook = std::make_unique<Multiplayer::HookshotSkillComponent>();
            ReadIf(j, "TargetDistance", hook->TargetDistance);
            if (const Json* status = Find(j, "EffectToApply")) {
                ReadIf(*status, "StatusToApply", hook->EffectToApply.StatusToApply);
                ReadIf(*status, "Chance", hook->EffectToApply.Chance);
                ReadIf(*status, "Duration", hook->EffectToApply.Duration);
                // Written in the effect's block but stored on the skill itself, beside the effect.
                // Without an EffectToApply block this assignment does not run.
                hook->EffectGfx = TemplateIf(*status, "Gfx");
            }
            ReadIf(j, "StartWidth", hook->StartWidth);
            ReadIf(j, "EndWidth", hook->EndWidth);
            hook->HookLine = TemplateIf(j, "HookLine");
            hook->HookProjectile = TemplateIf(j, "HookProjectile");
            // A missing or empty HookProjectile gives an empty reference from TemplateIf, which is
            // refused here with a message naming the field. HookLine just above stays optional.
            if (hook->HookProjectile.Get() == nullptr) throw std::runtime_error("a hookshot needs its HookProjectile");
            return ReadCommon(j, assetName, Lookup(), std::move(hook));
        }
        // The repeating areas.
        if (kind == "ExplosionAroundSkillComponent") {
            auto explosions = std::make_unique<Multiplayer::ExplosionAroundSkillComponent>();
            explosions->ExplosionEffect = TemplateIf(j, "ExplosionEffect");
            ReadIf(j, "RangeToSpawnExplosion", explosions->RangeToSpawnExplosion);
            if (const Json* ticks = Find(j, "TickDefinition")) {
                ReadIf(*ticks, "InitialDelay", explosions->TickDefinition.InitialDelay);
                ReadIf(*ticks, "Interval", explosions->TickDefinition.Interval);
                ReadIf(*ticks, "Quantity", explosions->TickDefinition.Quantity);
            }
            return ReadCommon(j, assetName, Lookup(), std::move(explosions));
        }
        if (kind == "RangedAoEContinuousRootSkillComponent") {
            auto zone = std::make_unique<Multiplayer::RangedAoEContinuousRootSkillComponent>();
            // AreaEffect is the template of the skill's area, while the Gfx inside RootEffect
            // below belongs to the root status, so an asset can name two different templates.
            zone->AreaEffect = TemplateIf(j, "AreaEffect");
            ReadIf(j, "DelayForNextTick", zone->DelayForNextTick);
            if (const Json* root = Find(j, "RootEffect")) {
                ReadIf(*root, "Chance", zone->RootEffect.Chance);
                ReadIf(*root, "Duration", zone->RootEffect.Duration);
                zone->RootEffect.Gfx.Gfx = TemplateIf(*root, "Gfx");
            }
            return ReadCommon(j, assetName, Lookup(), std::move(zone));
        }
        if (kind == "ThunderStormSkillComponent") {
            auto storm = std::make_unique<Multiplayer::ThunderStormSkillComponent>();
            storm->CloudGfx.Gfx = TemplateIf(j, "CloudGfx");
            // Both the key and the member have this spelling, and the asset has to use it too;
            // under another key the reference would stay empty.
            storm->LightiningGfx = TemplateIf(j, "LightiningGfx");
            ReadIf(j, "StartWidth", storm->StartWidth);
            ReadIf(j, "EndWidth", storm->EndWidth);
            // Needs the full [x, y, z] form when present. Left out, the offset of the class stays.
            ReadVectorIf(j, "CloudOffset", storm->CloudOffset);
            if (const Json* ticks = Find(j, "TickDefinition")) {
                ReadIf(*ticks, "InitialDelay", storm->TickDefinition.InitialDelay);
                ReadIf(*ticks, "Interval", storm->TickDefinition.Interval);
                ReadIf(*ticks, "Quantity", storm->TickDefinition.Quantity);
            }
            return ReadCommon(j, assetName, Lookup(), std::move(storm));
        }
        if (kind == "MeteorAssaultSkillComponent") {
            auto meteors = std::make_unique<Multiplayer::MeteorAssaultSkillComponent>();
            meteors->Projectile = TemplateIf(j, "Projectile");
            ReadIf(j, "MaxMeteors", meteors->MaxMeteors);
            ReadIf(j, "DurationBetween", meteors->DurationBetween);
            return ReadCommon(j, assetName, Lookup(), std::move(meteors));
        }
        // The helpers return null for a kind that is not theirs, and then the next one is asked. A
        // helper that knows the kind must return a skill or throw: null after a failed read would
        // pass the kind on and end in the misleading message that it is unknown. Their lists of
        // kinds do not overlap, so the order of these calls does not change the result.
        if (auto skill = ReadSummoningKind(j, assetName, kind)) return skill;
        if (auto skill = ReadAreaStrikeKind(j, assetName, kind)) return skill;
        if (auto skill = ReadHealingKind(j, assetName, kind)) return skill;
        if (auto skill = ReadControlKind(j, assetName, kind)) return skill;
        if (auto skill = ReadSelfBuffKind(j, assetName, kind)) return skill;
        if (auto skill = ReadStrikeKind(j, assetName, kind)) return skill;
        // The placed explosives.
        if (kind == "PlaceBombSkillComponent") {
            auto bomb = std::make_unique<Multiplayer::PlaceBombSkillComponent>();
            bomb->BombToPlace = TemplateIf(j, "BombToPlace");
            // Without a template there is nothing to place, so the skill is refused at load
            // instead of failing when it is cast. The check comes straight after the read, before
            // the optional numbers.
            if (bomb->BombToPlace.Get() == nullptr) throw std::runtime_error("a placed bomb needs its BombToPlace");
            ReadIf(j, "DistanceToPlace", bomb->DistanceToPlace);
            ReadIf(j, "BombWarmupTime", bomb->BombWarmupTime);
            ReadIf(j, "HasMaximumBombLimit", bomb->HasMaximumBombLimit);
            ReadIf(j, "MaxSimultaneousBombs", bomb->MaxSimultaneousBombs);
            ReadIf(j, "TimeBeforeExplode", bomb->TimeBeforeExplode);
            return ReadCommon(j, assetName, Lookup(), std::move(bomb));
        }
        if (kind == "FireVortexSkillComponent") {
            auto vortex = std::make_unique<Multiplayer::FireVortexSkillComponent>();
            vortex->FigureToPlace = TemplateIf(j, "FigureToPlace");
            // The figure is required in the same way as the bomb above; ShowGfx on the next line
            // may be left out.
            if (vortex->FigureToPlace.Get() == nullptr) throw std::runtime_error("a fire vortex needs its FigureToPlace");
            vortex->ShowGfx = TemplateIf(j, "ShowGfx");
            ReadIf(j, "BlinkDuration", vortex->BlinkDuration);
            ReadIf(j, "BlinkDistance", vortex->BlinkDistance);
            ReadIf(j, "FigureWarmupTime", vortex->FigureWarmupTime);
            ReadIf(j, "TimeBeforeExplodeAlone", vortex->TimeBeforeExplodeAlone);
            return ReadCommon(j, assetName, Lookup(), std::move(vortex));
        }
        // The spin.
        if (kind == "BladeStormSkillComponent") {
            auto spin = std::make_unique<Multiplayer::BladeStormSkillComponent>();
            // Both effects are looked up at the top level of the asset, next to the tick block,
            // and either may be absent.
            spin->BladeStormGfx.Gfx = TemplateIf(j, "BladeStormGfx");
            spin->BladeStormHitGfx.Gfx = TemplateIf(j, "BladeStormHitGfx");
            ReadIf(j, "MoveSpeedOnSkillCast", spin->MoveSpeedOnSkillCast);
            if (const Json* ticks = Find(j, "TickDefinition")) {
                ReadIf(*ticks, "InitialDelay", spin->TickDefinition.InitialDelay);
                ReadIf(*ticks, "Interval", spin->TickDefinition.Interval);
                ReadIf(*ticks, "Quantity", spin->TickDefinition.Quantity);
            }
            return ReadCommon(j, assetName, Lookup(), std::move(spin));
        }
        // Reached for an unknown Kind and also for a missing one, which shows as '' in the
        // message. A new kind needs a branch above or in one of the helpers.
        throw std::runtime_error("Kind names no minion skill ('" + kind + "')");
    } catch (const std::exception& e) {
        // Catches the errors thrown here as well as the JSON library's own, which derive from
        // std::exception too. The asset name is added at this point, so the readers need not know
        // it.
        Platform::Debug::LogError("MinionBundles: skill '" + std::string(assetName) + "': " + e.what());
        return nullptr;
    }
}

namespace {
// {Chance, Damage, Duration, DamageInterval, Options}
void ReadDoTEffect(const Json& j, Gameplay::Unit::DoTEffect& effect) {
    // For effects whose block has no template of its own. A caller that wants a Gfx has to read it
    // separately, because this function cannot reach TemplateIf.
    ReadIf(j, "Chance", effect.Chance);
    ReadIf(j, "Damage", effect.Damage);
    ReadIf(j, "Duration", effect.Duration);
    ReadIf(j, "DamageInterval", effect.DamageInterval);
    if (const Json* options = Find(j, "Options")) ReadDamageOptions(*options, effect.Options);
}
}  // namespace

// Called by GetSkill inside its try block, so it may throw freely. It returns null only for a kind
// it does not know.
std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> MinionBundles::ReadSummoningKind(const Json& j, std::string_view assetName,
                                                                                              const std::string& kind) {
    if (kind == "SummoningSkillComponent") {
        auto skill = std::make_unique<Multiplayer::SummoningSkillComponent>();
        std::string summon;
        ReadIf(j, "SummonUnit", summon);
        // An absent or empty SummonUnit is accepted and leaves the member as the class set it. A
        // name that is given has to lead to a template with a SummonUnit component.
        if (!summon.empty()) {
            auto* unit = Template(summon)->GetComponent<Multiplayer::SummonUnit>();
            if (unit == nullptr) throw std::runtime_error("the template '" + summon + "' is no SummonUnit");
            // Refers to the component on the cached prototype, not to a spawned unit, so skills
            // naming the same template share this one.
            skill->SummonUnit = unit;
        }
        ReadIf(j, "SummonQuantity", skill->SummonQuantity);
        ReadIf(j, "HealthFromSummoner", skill->HealthFromSummoner);
        ReadIf(j, "AttackFromSummoner", skill->AttackFromSummoner);
        // Read in the same way for MirrorImageSkillComponent, which takes these three summoner
        // fields but no SummonUnit.
        ReadIf(j, "PercentHealthToSelfDamage", skill->PercentHealthToSelfDamage);
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "MirrorImageSkillComponent") {
        auto skill = std::make_unique<Multiplayer::MirrorImageSkillComponent>();
        ReadIf(j, "HealthFromSummoner", skill->HealthFromSummoner);
        ReadIf(j, "AttackFromSummoner", skill->AttackFromSummoner);
        ReadIf(j, "PercentHealthToSelfDamage", skill->PercentHealthToSelfDamage);
        ReadIf(j, "NumberOfClones", skill->NumberOfClones);
        ReadIf(j, "Skill", skill->Skill);
        ReadIf(j, "ShaderVertexColorTintLerp", skill->ShaderVertexColorTintLerp);
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "SpellCommandSkillComponent") {
        auto skill = std::make_unique<Multiplayer::SpellCommandSkillComponent>();
        // There are two durations in this asset: this one at the top level for the skill, and one
        // inside DoTEffect for the effect. Setting one does not change the other.
        ReadIf(j, "Duration", skill->Duration);
        if (const Json* dot = Find(j, "DoTEffect")) ReadDoTEffect(*dot, skill->DoTEffect);
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    return nullptr;
}

namespace {
// Fills the stun used by PrimalStunSkillComponent, RootSkillComponent, ShacklesSkillComponent and
// CarapaceSkillComponent. It takes no Gfx; of these, RootSkillComponent alone adds one after the
// call.
void ReadStun(const Json& j, Gameplay::Unit::StunEffect& stun) {
    ReadIf(j, "Chance", stun.Chance);
    ReadIf(j, "Duration", stun.Duration);
    ReadIf(j, "StunAnimation", stun.StunAnimation);
}
// {Chance, Type, AdditiveModifier, MultiplicativeModifier, Duration}
Gameplay::Unit::AttributeEffect ReadAttributeEffect(const Json& entry) {
    // Needed because the entries come from a list. On an entry that is a bare number the reads
    // below would find nothing, and the skill would get an effect with default values.
    Platform::Json::RequireObject(entry, "an attribute effect");
    Gameplay::Unit::AttributeEffect effect;
    ReadIf(entry, "Chance", effect.Chance);
    ReadIf(entry, "Type", effect.Type);
    ReadIf(entry, "AdditiveModifier", effect.AdditiveModifier);
    ReadIf(entry, "MultiplicativeModifier", effect.MultiplicativeModifier);
    ReadIf(entry, "Duration", effect.Duration);
    return effect;
}
// Shared by RemoveConstraintsSkillComponent, EtherealForm, ShallowGraveSkillComponent and
// RepelSkillComponent. The caller passes the effect's own block, which has the key
// ConstraintEffect in three of them and EffectToApply in RepelSkillComponent.
void ReadConstraint(const Json& j, Gameplay::Unit::ConstraintEffect& effect) {
    ReadIf(j, "Chance", effect.Chance);
    ReadIf(j, "ConstraintsToRemove", effect.ConstraintsToRemove);
    ReadIf(j, "Duration", effect.Duration);
    ReadIf(j, "WillRemoveAllDebuffs", effect.WillRemoveAllDebuffs);
}
void ReadStatus(const Json& j, std::uint32_t& constraintCheck, Gameplay::Unit::StatusEffect& status) {
    // Comes from the top level of the asset, while the fields below come from its StatusEffect
    // block. That is why callers pass the whole document. The library casts numbers without a
    // range check, so -1 would arrive as 4294967295.
    ReadIf(j, "ConstraintCheck", constraintCheck);
    if (const Json* effect = Find(j, "StatusEffect")) {
        ReadIf(*effect, "StatusToApply", status.StatusToApply);
        ReadIf(*effect, "Chance", status.Chance);
        ReadIf(*effect, "Duration", status.Duration);
        ReadIf(*effect, "StatsEffectAnimationName", status.StatsEffectAnimationName);
    }
}
}  // namespace

std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> MinionBundles::ReadAreaStrikeKind(const Json& j, std::string_view assetName,
                                                                                               const std::string& kind) {
    if (kind == "PrimalStunSkillComponent" || kind == "RootSkillComponent") {
        // Held by the common base so that the two kinds share one ReadCommon call. The fields of
        // each class have to be set before the move into this pointer, because they are reached
        // through the concrete type.
        std::unique_ptr<Multiplayer::AreaStrikeSkillBase> skill;
        if (kind == "PrimalStunSkillComponent") {
            auto stun = std::make_unique<Multiplayer::PrimalStunSkillComponent>();
            if (const Json* effect = Find(j, "StunEffect")) ReadStun(*effect, stun->StunEffect);
            skill = std::move(stun);
        } else {
            auto root = std::make_unique<Multiplayer::RootSkillComponent>();
            if (const Json* effect = Find(j, "StunEffect")) {
                ReadStun(*effect, root->StunEffect);
                // The stun of RootSkillComponent takes a template from its block; the one of
                // PrimalStunSkillComponent above does not.
                root->StunEffect.Gfx.Gfx = TemplateIf(*effect, "Gfx");
            }
            // A second template, read from the top level of the asset and not from StunEffect, so
            // it can be given without that block.
            root->ExtraStunGfx.Gfx = TemplateIf(j, "ExtraStunGfx");
            skill = std::move(root);
        }
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "StatusApplierSkillComponent") {
        auto skill = std::make_unique<Multiplayer::StatusApplierSkillComponent>();
        ReadStatus(j, skill->ConstraintCheck, skill->StatusEffect);
        // ReadStatus fills the values and StatusGfx the template, both from the same StatusEffect
        // block. Leaving this line out would lose the asset's Gfx without an error.
        skill->StatusEffect.Gfx.Gfx = StatusGfx(j);
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "SilenceSquallComponent") {
        // Takes the same asset form as StatusApplierSkillComponent; the two differ in the class
        // that is built.
        auto skill = std::make_unique<Multiplayer::SilenceSquallComponent>();
        ReadStatus(j, skill->ConstraintCheck, skill->StatusEffect);
        skill->StatusEffect.Gfx.Gfx = StatusGfx(j);
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "AttributeApplierSkillComponent") {
        auto skill = std::make_unique<Multiplayer::AttributeApplierSkillComponent>();
        if (const Json* list = Find(j, "Effects")) {
            // The library also lets a loop run over an object or a single value. Without this
            // check {"Chance": 1, "Duration": 2} in place of a list would be walked as two
            // entries, 1 and 2. An empty list passes and adds no effects.
            if (!list->is_array()) throw std::runtime_error("Effects expects a list");
            for (const Json& entry : *list) {
                skill->Effects.push_back(ReadAttributeEffect(entry));
                // The reader returns the effect without a template, so the template goes into the
                // element just added. The two lines have to stay in this order.
                skill->Effects.back().Gfx.Gfx = TemplateIf(entry, "Gfx");
            }
        }
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "RemoveConstraintsSkillComponent") {
        auto skill = std::make_unique<Multiplayer::RemoveConstraintsSkillComponent>();
        // The block is optional. Without it the effect keeps the values of its class, and the
        // skill is still built.
        if (const Json* effect = Find(j, "ConstraintEffect")) {
            ReadConstraint(*effect, skill->ConstraintEffect);
            skill->ConstraintEffect.Gfx.Gfx = TemplateIf(*effect, "Gfx");
        }
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    return nullptr;
}

std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> MinionBundles::ReadHealingKind(const Json& j, std::string_view assetName,
                                                                                            const std::string& kind) {
    if (kind == "ReviveSkillComponent") {
        auto skill = std::make_unique<Multiplayer::ReviveSkillComponent>();
        // This kind has no ticks or rays, so it is handled before the two small readers below are
        // set up.
        ReadIf(j, "HealthToBeRevived", skill->HealthToBeRevived);
        skill->ReviveGfxEffect = TemplateIf(j, "ReviveGfxEffect");
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    // Takes the object that contains the TickDefinition block and looks the block up itself. With
    // no block the ticks are left alone. The three kinds that use it pass the top level of the
    // asset.
    const auto readTicks = [](const Json& from, Multiplayer::TickDefinition& ticks) {
        if (const Json* t = Find(from, "TickDefinition")) {
            ReadIf(*t, "InitialDelay", ticks.InitialDelay);
            ReadIf(*t, "Interval", ticks.Interval);
            ReadIf(*t, "Quantity", ticks.Quantity);
        }
    };
    // {Gfx, StartWidth, EndWidth}
    const auto readRay = [this](const Json& from, Gameplay::Unit::Npc::SkillRayGFXCast& ray) {
        ray.Gfx = TemplateIf(from, "Gfx");
        ReadIf(from, "StartWidth", ray.StartWidth);
        ReadIf(from, "EndWidth", ray.EndWidth);
    };
    if (kind == "HealingRaySkillComponent") {
        auto skill = std::make_unique<Multiplayer::HealingRaySkillComponent>();
        // Gfx is an object here and holds a key Gfx in turn: {"Gfx": {"Gfx": "name", "StartWidth":
        // 1}}. A bare name in its place would be read as a block without fields and leave the
        // ray's template empty.
        if (const Json* ray = Find(j, "Gfx")) readRay(*ray, skill->Gfx);
        readTicks(j, skill->TickDefinition);
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "LifeDrainSkillComponent") {
        auto skill = std::make_unique<Multiplayer::LifeDrainSkillComponent>();
        if (const Json* definition = Find(j, "Definition")) {
            // The ray lies two levels down, in StealingGfx within Definition. The ticks of this
            // kind are still read from the top level, and the shared fields still come from
            // BasicDefinition through ReadCommon.
            if (const Json* ray = Find(*definition, "StealingGfx")) readRay(*ray, skill->Definition.StealingGfx);
        }
        readTicks(j, skill->TickDefinition);
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "NatureBlessingSkillComponent") {
        auto skill = std::make_unique<Multiplayer::NatureBlessingSkillComponent>();
        // This is the skill's own duration; the one inside HoTEffect below is stored separately,
        // on the effect.
        ReadIf(j, "Duration", skill->Duration);
        skill->CasterGfx.Gfx = TemplateIf(j, "CasterGfx");
        if (const Json* hot = Find(j, "HoTEffect")) {
            ReadIf(*hot, "Chance", skill->HoTEffect.Chance);
            ReadIf(*hot, "Heal", skill->HoTEffect.Heal);
            ReadIf(*hot, "Duration", skill->HoTEffect.Duration);
            ReadIf(*hot, "HealInterval", skill->HoTEffect.HealInterval);
            // Read here and not by IdleNearbyHealing, whose HoTEffect block has the same four
            // numbers but no template.
            skill->HoTEffect.Gfx.Gfx = TemplateIf(*hot, "Gfx");
        }
        readTicks(j, skill->TickDefinition);
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "FriendlyAbsorptionSkillComponent") {
        auto skill = std::make_unique<Multiplayer::FriendlyAbsorptionSkillComponent>();
        skill->AuraGFX.Gfx = TemplateIf(j, "AuraGFX");
        ReadIf(j, "AuraDuration", skill->AuraDuration);
        if (const Json* effect = Find(j, "ProtectorEffect")) {
            ReadIf(*effect, "Duration", skill->ProtectorEffect.Duration);
            // Stands in the ProtectorEffect block of the asset but is stored on the skill and not
            // on the effect. It is assigned only when that block is present.
            skill->ProtegeeGfx.Gfx = TemplateIf(*effect, "ProtegeeGfx");
        }
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    return nullptr;
}

// Handles three kinds whose effect blocks look alike but differ in what is read: a stun with its
// animation, a hex with a template, and a taunt with just Chance and Duration.
std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> MinionBundles::ReadControlKind(const Json& j, std::string_view assetName,
                                                                                            const std::string& kind) {
    if (kind == "ShacklesSkillComponent") {
        auto skill = std::make_unique<Multiplayer::ShacklesSkillComponent>();
        if (const Json* effect = Find(j, "StunEffect")) ReadStun(*effect, skill->StunEffect);
        if (const Json* ticks = Find(j, "TickDefinition")) {
            ReadIf(*ticks, "InitialDelay", skill->TickDefinition.InitialDelay);
            ReadIf(*ticks, "Interval", skill->TickDefinition.Interval);
            ReadIf(*ticks, "Quantity", skill->TickDefinition.Quantity);
        }
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "HexSkillComponent") {
        auto skill = std::make_unique<Multiplayer::HexSkillComponent>();
        ReadIf(j, "HexModels", skill->HexModels);
        if (const Json* effect = Find(j, "Effect")) {
            ReadIf(*effect, "Chance", skill->Effect.Chance);
            ReadIf(*effect, "Duration", skill->Effect.Duration);
            // The template of the hex itself, from the Effect block. The one for a failed hex is
            // read at the top level below, so it does not depend on that block.
            skill->Effect.Gfx.Gfx = TemplateIf(*effect, "Gfx");
        }
        skill->GFXHexEffectFail.Gfx = TemplateIf(j, "GFXHexEffectFail");
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "TauntSkillComponent") {
        auto skill = std::make_unique<Multiplayer::TauntSkillComponent>();
        // EffectToApply has a different form from kind to kind. Here it is Chance and Duration,
        // and a StatusToApply would not be read.
        if (const Json* effect = Find(j, "EffectToApply")) {
            ReadIf(*effect, "Chance", skill->EffectToApply.Chance);
            ReadIf(*effect, "Duration", skill->EffectToApply.Duration);
        }
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    return nullptr;
}

std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> MinionBundles::ReadSelfBuffKind(const Json& j, std::string_view assetName,
                                                                                             const std::string& kind) {
    if (kind == "SelfBuffSkillComponent") {
        auto skill = std::make_unique<Multiplayer::SelfBuffSkillComponent>();
        if (const Json* list = Find(j, "AttributeEffects")) {
            // The same guard as for Effects: an object or a single value would otherwise be walked
            // as if it were a list.
            if (!list->is_array()) throw std::runtime_error("AttributeEffects expects a list");
            for (const Json& entry : *list) {
                skill->AttributeEffects.push_back(ReadAttributeEffect(entry));
                skill->AttributeEffects.back().Gfx.Gfx = TemplateIf(entry, "Gfx");
            }
        }
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    // Kind strings are compared with the class names as they are, and this one has no
    // SkillComponent ending.
    if (kind == "EtherealForm") {
        auto skill = std::make_unique<Multiplayer::EtherealForm>();
        if (const Json* effect = Find(j, "ConstraintEffect")) {
            ReadConstraint(*effect, skill->ConstraintEffect);
            skill->ConstraintEffect.Gfx.Gfx = TemplateIf(*effect, "Gfx");
        }
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "ExplosionShieldSkillComponent") {
        auto skill = std::make_unique<Multiplayer::ExplosionShieldSkillComponent>();
        // The class's own fields sit in the Shield block. At the top level of the asset they would
        // not be found, and the shield would keep its defaults.
        if (const Json* shield = Find(j, "Shield")) {
            ReadIf(*shield, "PercentageHealth", skill->Shield.PercentageHealth);
            ReadIf(*shield, "Duration", skill->Shield.Duration);
            // ExplodeGfx is a direct reference while ShieldGfx goes into an inner Gfx member; in
            // the asset both are plain template names.
            skill->Shield.ExplodeGfx = TemplateIf(*shield, "ExplodeGfx");
            skill->Shield.ShieldGfx.Gfx = TemplateIf(*shield, "ShieldGfx");
            // Read as a plain value, without the template lookup that SoundGroup goes through, so
            // an unknown sound is not noticed here.
            ReadIf(*shield, "SoundToPlay", skill->Shield.SoundToPlay);
            ReadIf(*shield, "Range", skill->Shield.Range);
            ReadIf(*shield, "BaseDamage", skill->Shield.BaseDamage);
            if (const Json* options = Find(*shield, "Options")) ReadDamageOptions(*options, skill->Shield.Options);
        }
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "CarapaceSkillComponent") {
        auto skill = std::make_unique<Multiplayer::CarapaceSkillComponent>();
        ReadIf(j, "Duration", skill->Duration);
        // Under this key the asset holds a stun, read with its StunAnimation, and not the status
        // form that the pulling skills use.
        if (const Json* stun = Find(j, "EffectToApply")) ReadStun(*stun, skill->EffectToApply);
        // The value is the options object itself. It is not wrapped in a further Options key, as
        // it is in the damage blocks of other kinds.
        if (const Json* options = Find(j, "ReflectedDamage")) ReadDamageOptions(*options, skill->ReflectedDamage);
        ReadIf(j, "ReflectedDamageMultiplayer", skill->ReflectedDamageMultiplayer);
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "AvatarSkillComponent") {
        auto skill = std::make_unique<Multiplayer::AvatarSkillComponent>();
        if (const Json* list = Find(j, "EffectsToApply")) {
            if (!list->is_array()) throw std::runtime_error("EffectsToApply expects a list");
            // These effects are read without a template: a Gfx in an entry is not looked up, in
            // contrast to the lists of SelfBuffSkillComponent and AttributeApplierSkillComponent.
            for (const Json& entry : *list) skill->EffectsToApply.push_back(ReadAttributeEffect(entry));
        }
        ReadIf(j, "ScaleRatio", skill->ScaleRatio);
        ReadIf(j, "TransitionDuration", skill->TransitionDuration);
        ReadIf(j, "Duration", skill->Duration);
        ReadIf(j, "ExtraLifePorcent", skill->ExtraLifePorcent);
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "ShallowGraveSkillComponent") {
        auto skill = std::make_unique<Multiplayer::ShallowGraveSkillComponent>();
        if (const Json* effect = Find(j, "ConstraintEffect")) ReadConstraint(*effect, skill->ConstraintEffect);
        // The same three fields as readRay takes; that reader is local to ReadHealingKind, so they
        // are written out here.
        if (const Json* ray = Find(j, "RayGfx")) {
            skill->RayGfx.Gfx = TemplateIf(*ray, "Gfx");
            ReadIf(*ray, "StartWidth", skill->RayGfx.StartWidth);
            ReadIf(*ray, "EndWidth", skill->RayGfx.EndWidth);
        }
        ReadIf(j, "MinimunLifePercentToUse", skill->MinimunLifePercentToUse);
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "LifeStealSkillComponent") {
        auto skill = std::make_unique<Multiplayer::LifeStealSkillComponent>();
        // ReadStatus needs a place for ConstraintCheck, and this kind does not keep it. The value
        // is still read, so a wrong type there refuses the skill all the same.
        std::uint32_t unused = 0u;
        ReadStatus(j, unused, skill->StatusEffect);
        skill->StatusEffect.Gfx.Gfx = StatusGfx(j);
        ReadIf(j, "HealingRatio", skill->HealingRatio);
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    return nullptr;
}

std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> MinionBundles::ReadStrikeKind(const Json& j, std::string_view assetName,
                                                                                           const std::string& kind) {
    if (kind == "SuperCritSkillComponent") {
        auto skill = std::make_unique<Multiplayer::SuperCritSkillComponent>();
        // A direct reference in this class. HunterMarkSkillComponent below has the same key, but
        // stores it in an inner Gfx member.
        skill->GfxOnHit = TemplateIf(j, "GfxOnHit");
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "DoubleEdgeSkillComponent") {
        auto skill = std::make_unique<Multiplayer::DoubleEdgeSkillComponent>();
        ReadIf(j, "SelfDamageMultiplier", skill->SelfDamageMultiplier);
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "ReturnSkillComponent") {
        auto skill = std::make_unique<Multiplayer::ReturnSkillComponent>();
        // This Definition holds the skill's own three fields and has nothing to do with the ranged
        // Definition. The shared part is still read from BasicDefinition.
        if (const Json* definition = Find(j, "Definition")) {
            ReadIf(*definition, "Duration", skill->Definition.Duration);
            ReadIf(*definition, "DamageReturnRatio", skill->Definition.DamageReturnRatio);
            skill->Definition.TargetEffect = TemplateIf(*definition, "TargetEffect");
        }
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "HunterMarkSkillComponent") {
        auto skill = std::make_unique<Multiplayer::HunterMarkSkillComponent>();
        skill->Seeker = TemplateIf(j, "Seeker");
        // Read from the top level of the asset, as are the other fields of this class; there is no
        // effect block in this kind.
        ReadIf(j, "Duration", skill->Duration);
        ReadIf(j, "DamageToIncrease", skill->DamageToIncrease);
        skill->GfxOnHit.Gfx = TemplateIf(j, "GfxOnHit");
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    if (kind == "RepelSkillComponent") {
        auto skill = std::make_unique<Multiplayer::RepelSkillComponent>();
        // Under EffectToApply this kind has the constraint form, with ConstraintsToRemove and
        // WillRemoveAllDebuffs, and adds a template.
        if (const Json* effect = Find(j, "EffectToApply")) {
            ReadConstraint(*effect, skill->EffectToApply);
            skill->EffectToApply.Gfx.Gfx = TemplateIf(*effect, "Gfx");
        }
        return ReadCommon(j, assetName, Lookup(), std::move(skill));
    }
    // The last helper asked. Null from here sends GetSkill on to its remaining branches and, if
    // none matches, to its error for an unknown kind.
    return nullptr;
}

// Drops both caches, so the next request loads from the assets again. Pointers from GetModel,
// GetModelNamed and Template must not be used afterwards. Skills built earlier refer to prototypes
// held in these caches, so they should be done with before this is called.
void MinionBundles::Forget() {
    _models.clear();
    _templates.clear();
}

}  // namespace Corvane::Game
