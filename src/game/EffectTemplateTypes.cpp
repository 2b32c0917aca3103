/*
 * Binds the names that scene templates use to the C++ effect types and their members, so that
 * template data can fill an effect's components. Register runs one function per group of types;
 * each starts a type in the shared ComponentTypeRegistry and chains its keys onto the returned
 * builder. Plain members go through Field, values with a shape of their own through Custom and a
 * JSON reader, and references to other objects through Link or LinkList. The readers build a
 * complete value before it is assigned and throw TemplateFieldError on the first thing they don't
 * accept.
 */
#include "game/EffectTemplateTypes.h"

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/PooledTemplateFields.h"
#include "level/presentation/effects/AnimGFXTrigger.h"
#include "ui/widgets/CvRenderQueueAdjuster.h"
#include "level/presentation/effects/AnimationMessager.h"
#include "level/presentation/effects/CvAnimatedObject.h"
#include "level/presentation/effects/CvAnimationEffect.h"
#include "level/presentation/effects/CvCurveAnimation.h"
#include "level/presentation/effects/CvEffectInfo.h"
#include "level/presentation/effects/CvEffectObject.h"
#include "level/presentation/effects/CvEffectShuriken.h"
#include "level/presentation/effects/CvLineRenderer.h"
#include "level/presentation/effects/CvLineUvAnimation.h"
#include "level/presentation/effects/CvPositionAnimation.h"
#include "level/presentation/effects/CvRotationAnimation.h"
#include "level/presentation/effects/CvScaleAnimation.h"
#include "level/presentation/effects/CvTrailUvAnimation.h"
#include "level/presentation/effects/CvUvAnimation.h"
#include "level/presentation/effects/GFXHide.h"
#include "level/presentation/effects/GFXLineRenderer.h"
#include "level/presentation/effects/GFXLoop.h"
#include "level/presentation/effects/GFXOnce.h"
#include "level/presentation/effects/GFXRepeater.h"
#include "level/presentation/effects/LineGfx.h"
#include "level/presentation/effects/MeshNormalRecalculator.h"
#include "level/presentation/effects/ParticleSystemController.h"
#include "level/presentation/effects/PoolableGFXLineHandler.h"
#include "level/presentation/effects/SimpleGFXHandler.h"
#include "level/presentation/effects/SimpleUVAnimator.h"
#include "level/presentation/effects/TrailAnimGFXTrigger.h"
#include "platform/animation/Animator.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/MathJson.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/particles/ParticleSystem.h"

namespace Corvane::Game {

namespace {

namespace Gfx = Gameplay::Gfx;
using Platform::ComponentTypeRegistry;
using Platform::TemplateComponentTypeBuilder;
using Platform::TemplateFieldError;
using Platform::Transform;

// A link to the linked object, its transform or its component of type C.
template <class C>
Platform::ObjectRef<C> EffectPart(Transform& target) {
    // The choice is made at compile time from the type the member refers to, so one link helper
    // serves all three kinds. For a GameObject or Transform member the target answers directly;
    // for any other C the component is looked up on the target's object, and the result of that
    // lookup is handed on as it is.
    if constexpr (std::is_same_v<C, Platform::GameObject>) {
        return target.GetGameObject();
    } else if constexpr (std::is_same_v<C, Transform>) {
        return &target;
    } else {
        return target.GetGameObject()->GetComponent<C>();
    }
}

// T is the registered type and is given by the caller; C and M are deduced from the member
// pointer. M is kept apart from T because a pointer to an inherited member carries the class that
// declares it, not the class it was named through.
template <class T, class C, class M>
std::function<void(T&, Transform&)> EffectLink(Platform::ObjectRef<C> M::* member) {
    // The member pointer is captured by value, so the function stays valid after registration has
    // returned. C decides which part of the target is stored, so changing a member's ObjectRef
    // type also changes what its link looks up.
    return [member](T& owner, Transform& target) { owner.*member = EffectPart<C>(target); };
}

// The list form of EffectLink: one entry per target, in the order of the targets, with duplicates
// kept.
template <class T, class C, class M>
std::function<void(T&, const std::vector<Transform*>&)> EffectLinks(std::vector<Platform::ObjectRef<C>> M::* member) {
    return [member](T& owner, const std::vector<Transform*>& targets) {
        auto& list = owner.*member;
        // Emptied first, so applying the links again replaces the earlier entries: three targets
        // applied twice leave three entries, not six.
        list.clear();
        // Each target is dereferenced here, so the list must not hold null transforms.
        for (Transform* t : targets) list.push_back(EffectPart<C>(*t));
    };
}

// Accepts exactly two numbers: [0.5, 2] gives (0.5, 2), while [1], [1, 2, 3] and ["1", 2] throw.
Platform::Vector2 ReadEffectVector2(const nlohmann::json& v) {
    // The order of the tests matters: the elements may be indexed only once the value is known to
    // be an array of two, because indexing a const JSON array past its end is undefined.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) throw TemplateFieldError("expects [x, y]");
    return Platform::Vector2(v[0].get<float>(), v[1].get<float>());
}

// Converts through the JSON library's own conversion for R, for types such as curves and colours.
// The caller's text completes the message, so "a colour" is reported as "expects a colour".
template <class R>
R ReadEffectJson(const nlohmann::json& v, const char* what) {
    try {
        return v.get<R>();
    } catch (const nlohmann::json::exception&) {
        throw TemplateFieldError(std::string("expects ") + what);
    }
}

// What every child of an effect carries: its delay (seconds.frames), whether it plays detached in
// world space or at its own speed, and the qualities it plays at (1 low, 2 medium, 4 high).
template <class T>
TemplateComponentTypeBuilder<T> RegisterEffectChild(const char* name) {
    auto builder = ComponentTypeRegistry::Register<T>(name);
    // These members are reached through CvEffect, while the builder is for T, so each pointer is
    // cast to a member of T. The cast compiles only when CvEffect is T itself or an unambiguous,
    // non-virtual base of it, which keeps unrelated types out of this helper.
    builder.Field("StartDelay", static_cast<float T::*>(&Gfx::CvEffect::StartDelay))
        .Field("WorldSimulation", static_cast<bool T::*>(&Gfx::CvEffect::WorldSimulation))
        .Field("IgnoreSimulationSpeed", static_cast<bool T::*>(&Gfx::CvEffect::IgnoreSimulationSpeed))
        .Field("PossibleQualities", static_cast<Gfx::GraphicsQuality T::*>(&Gfx::CvEffect::PossibleQualities));
    // Handed back so that the caller can go on chaining the fields that only its own type has.
    return builder;
}

// A curve animation's curves: [{"AnimationType": 1, "AnimationCurve": [[0, 0], [1, 1]], "ValueScale",
// "X", "Y", "Z", "Local", "Multiplier", "FromColor", "ToColor", "Recursive", "Enabled"}].
std::vector<Gfx::CvCurveInfo> ReadCurveList(const nlohmann::json& v) {
    // An empty list is valid and gives no curves. A key left out of an entry keeps the value a new
    // CvCurveInfo starts with, so an entry of {} still adds one curve.
    if (!v.is_array()) throw TemplateFieldError("expects a list of curves");
    std::vector<Gfx::CvCurveInfo> curves;
    for (const auto& entry : v) {
        if (!entry.is_object()) throw TemplateFieldError("expects each curve as {\"AnimationType\": ...}");
        // Created anew for each entry, so nothing set by one curve carries over to the next.
        Gfx::CvCurveInfo curve;
        // Each key writes a member of its own, so the order in which the keys arrive makes no
        // difference to the result.
        for (const auto& [key, value] : entry.items()) {
            if (key == "Enabled") {
                Platform::TemplateValues::Read(value, curve.Enabled);
            } else if (key == "AnimationCurve") {
                curve.AnimationCurve = ReadEffectJson<Platform::AnimationCurve>(value, "a curve of [time, value] keys");
            } else if (key == "AnimationType") {
                Platform::TemplateValues::Read(value, curve.AnimationType);
                // Checked after the read, as a number, because an enum can hold a value that none
                // of its names has. 0 and 7 pass, -1 and 8 throw. Adding a curve type means
                // raising this bound and the one in the message. The test runs only when the key
                // is present; the default isn't checked.
                if (static_cast<int>(curve.AnimationType) < 0 || static_cast<int>(curve.AnimationType) > 7) {
                    throw TemplateFieldError("names no curve type (0 to 7)");
                }
            } else if (key == "ValueScale") {
                Platform::TemplateValues::Read(value, curve.ValueScale);
            } else if (key == "X") {
                Platform::TemplateValues::Read(value, curve.X);
            } else if (key == "Y") {
                Platform::TemplateValues::Read(value, curve.Y);
            } else if (key == "Z") {
                Platform::TemplateValues::Read(value, curve.Z);
            } else if (key == "Local") {
                Platform::TemplateValues::Read(value, curve.Local);
            } else if (key == "Multiplier") {
                Platform::TemplateValues::Read(value, curve.Multiplier);
            } else if (key == "FromColor") {
                curve.FromColor = ReadEffectJson<Platform::Color>(value, "a colour");
            } else if (key == "ToColor") {
                curve.ToColor = ReadEffectJson<Platform::Color>(value, "a colour");
            } else if (key == "Recursive") {
                Platform::TemplateValues::Read(value, curve.Recursive);
            } else {
                // A key that isn't known stops the read, so a misspelt field is reported by name
                // rather than silently leaving its default in place. A new member of CvCurveInfo
                // therefore needs a branch above before templates can use it.
                throw TemplateFieldError("a curve has no field \"" + key + "\"");
            }
        }
        curves.push_back(std::move(curve));
    }
    return curves;
}

// A staged animation's stages: [{"CurveList": [{"AnimationCurve", "ValueScale", "X", "Y", "Z",
// "Enabled"}]}]; the timing of each stage is its object's CvEffectInfo's.
std::vector<Gfx::CvPositionStage> ReadTransformStages(const nlohmann::json& v) {
    // Works on two levels, stages and the curves inside each, and keeps the order of both. For
    // example [{"CurveList": [{}, {}]}, {}] gives two stages: two curves with default values are
    // added to the first and none to the second. The position, rotation and scale animations all
    // take this same stage type.
    if (!v.is_array()) throw TemplateFieldError("expects a list of stages");
    std::vector<Gfx::CvPositionStage> stages;
    for (const auto& entry : v) {
        if (!entry.is_object()) throw TemplateFieldError("expects each stage as {\"CurveList\": [...]}");
        Gfx::CvPositionStage stage;
        for (const auto& [key, value] : entry.items()) {
            // CurveList is the one key allowed here. Timing keys such as "Duration" are refused,
            // because they belong to the stages that ReadBaseStages reads.
            if (key != "CurveList") throw TemplateFieldError("a stage has no field \"" + key + "\"");
            if (!value.is_array()) throw TemplateFieldError("expects \"CurveList\" as a list");
            for (const auto& c : value) {
                if (!c.is_object()) throw TemplateFieldError("expects each stage curve as {\"AnimationCurve\": ...}");
                Gfx::CvPositionCurve curve;
                // These curves take fewer keys than those of ReadCurveList: there is no type,
                // colour, multiplier or per-curve "Local". Entries can't be copied from one kind
                // of list to the other without removing such keys.
                for (const auto& [ck, cv] : c.items()) {
                    if (ck == "Enabled") {
                        Platform::TemplateValues::Read(cv, curve.Enabled);
                    } else if (ck == "AnimationCurve") {
                        curve.AnimationCurve = ReadEffectJson<Platform::AnimationCurve>(cv, "a curve of [time, value] keys");
                    } else if (ck == "ValueScale") {
                        Platform::TemplateValues::Read(cv, curve.ValueScale);
                    } else if (ck == "X") {
                        Platform::TemplateValues::Read(cv, curve.X);
                    } else if (ck == "Y") {
                        Platform::TemplateValues::Read(cv, curve.Y);
                    } else if (ck == "Z") {
                        Platform::TemplateValues::Read(cv, curve.Z);
                    } else {
                        throw TemplateFieldError("a stage curve has no field \"" + ck + "\"");
                    }
                }
                // Appended after all of its keys were read, so a curve that fails halfway never
                // enters the stage.
                stage.CurveList.push_back(std::move(curve));
            }
        }
        stages.push_back(std::move(stage));
    }
    return stages;
}

// The stage timeline: [{"Duration", "NextStageInterval", "Repeat", "LoopInterval"}].
std::vector<Gfx::CvBaseStage> ReadBaseStages(const nlohmann::json& v) {
    // Reads timing only; a "CurveList" key throws here. Keys left out keep the defaults of
    // CvBaseStage, so [{"Duration": 2}, {}] gives two stages, the first with its duration replaced
    // and the second wholly at its defaults.
    if (!v.is_array()) throw TemplateFieldError("expects a list of stages");
    std::vector<Gfx::CvBaseStage> stages;
    for (const auto& entry : v) {
        if (!entry.is_object()) throw TemplateFieldError("expects each stage as {\"Duration\": ...}");
        Gfx::CvBaseStage stage;
        for (const auto& [key, value] : entry.items()) {
            if (key == "Duration") {
                Platform::TemplateValues::Read(value, stage.Duration);
            } else if (key == "NextStageInterval") {
                Platform::TemplateValues::Read(value, stage.NextStageInterval);
            } else if (key == "Repeat") {
                Platform::TemplateValues::Read(value, stage.Repeat);
            } else if (key == "LoopInterval") {
                Platform::TemplateValues::Read(value, stage.LoopInterval);
            } else {
                throw TemplateFieldError("a stage has no field \"" + key + "\"");
            }
        }
        stages.push_back(stage);
    }
    return stages;
}

// A screen effect's extra sounds: [{"SoundGroupName", "SoundDelay", "FollowTransform", "IsLoop",
// "SoundDelayToStop", "SoundFadeOutTime"}].
std::vector<Gfx::GFXSound> ReadEffectSounds(const nlohmann::json& v) {
    // The list and object shapes are checked here, while the keys of a single sound are left to
    // PooledTemplateFields, so a new sound field is added there and not in this function.
    if (!v.is_array()) throw TemplateFieldError("expects a list of sounds");
    std::vector<Gfx::GFXSound> sounds;
    for (const auto& entry : v) {
        if (!entry.is_object()) throw TemplateFieldError("expects each sound as {\"SoundGroupName\": ...}");
        Gfx::GFXSound sound;
        for (const auto& [key, value] : entry.items()) {
            // The call both stores the value and tells whether it knows the key; a false answer is
            // turned into the error that names the key.
            if (!Gfx::PooledTemplateFields::ReadSoundField(sound, key, value)) throw TemplateFieldError("a sound has no field \"" + key + "\"");
        }
        sounds.push_back(std::move(sound));
    }
    return sounds;
}

// The effect objects of screens and models: their sounds; whether they play once or loop is their
// children's.
template <class T>
TemplateComponentTypeBuilder<T> RegisterEffectObject(const char* name) {
    auto builder = ComponentTypeRegistry::Register<T>(name);
    using Text = std::string T::*;
    // The sound members are named through GFXHandler and cast to members of T, so T has to derive
    // from it. Text only shortens the cast for the string members.
    builder.Field("SoundStart", static_cast<Text>(&Gfx::GFXHandler::SoundStart))
        .Field("SoundLoop", static_cast<Text>(&Gfx::GFXHandler::SoundLoop))
        .Field("SoundLoopFadeoutTime", static_cast<float T::*>(&Gfx::GFXHandler::SoundLoopFadeoutTime))
        .Field("SoundEnd", static_cast<Text>(&Gfx::GFXHandler::SoundEnd))
        .Custom("AdditionalSounds", [](T& effect, const nlohmann::json& v) { effect.AdditionalSounds = ReadEffectSounds(v); });
    return builder;
}

// Registers the types that share the CvEffect fields. The object and shuriken types add no keys of
// their own; the others chain theirs onto the builder that RegisterEffectChild returns.
void RegisterEffectChildren() {
    RegisterEffectChild<Gfx::CvEffectObject>("CvEffectObject");
    RegisterEffectChild<Gfx::CvEffectShuriken>("CvEffectShuriken");
    RegisterEffectChild<Gfx::CvAnimationEffect>("CvAnimationEffect")
        .Field("TriggerDelay", &Gfx::CvAnimationEffect::TriggerDelay)
        .Field("TriggerName", &Gfx::CvAnimationEffect::TriggerName);
    using Curve = Gfx::CvCurveAnimation;
    // CurveList needs a Custom reader because it is a list of objects; the remaining keys map
    // straight onto members. The list is assigned only once ReadCurveList has returned, so an
    // error leaves the previous curves in place.
    RegisterEffectChild<Curve>("CvCurveAnimation")
        .Custom("CurveList", [](Curve& c, const nlohmann::json& v) { c.CurveList = ReadCurveList(v); })
        .Field("Duration", &Curve::Duration)
        .Field("Repeat", &Curve::Repeat)
        .Field("LoopInterval", &Curve::LoopInterval)
        .Field("AutoDisable", &Curve::AutoDisable)
        .Field("TrailUv", &Curve::TrailUv)
        .Field("LineUv", &Curve::LineUv)
        .Field("FadeInOut", &Curve::FadeInOut)
        .Field("FadeDuration", &Curve::FadeDuration);
    using Line = Gfx::CvLineRenderer;
    // The links name Line explicitly because the owner type can't be deduced from the member
    // pointer. What each one stores, the object, its transform or a component, follows from how
    // the member is declared.
    RegisterEffectChild<Line>("CvLineRenderer")
        .Link("sourceParticles", EffectLink<Line>(&Line::sourceParticles))
        .Link("endParticles", EffectLink<Line>(&Line::endParticles))
        .Link("SourceTransform", EffectLink<Line>(&Line::SourceTransform))
        .Link("TargetTransform", EffectLink<Line>(&Line::TargetTransform))
        .Field("TargetPosition", &Line::TargetPosition)
        .Field("StartWidth", &Line::StartWidth)
        .Field("EndWidth", &Line::EndWidth);
}

// One set of keys for the plain, line and trail variants. T must be CvUvAnimation or derive from
// it, otherwise the casts don't compile.
template <class T>
void RegisterUvAnimation(const char* name) {
    ComponentTypeRegistry::Register<T>(name)
        .Field("TilingX", static_cast<float T::*>(&Gfx::CvUvAnimation::TilingX))
        .Field("TilingY", static_cast<float T::*>(&Gfx::CvUvAnimation::TilingY))
        .Field("OffsetX", static_cast<float T::*>(&Gfx::CvUvAnimation::OffsetX))
        .Field("OffsetY", static_cast<float T::*>(&Gfx::CvUvAnimation::OffsetY));
}

// Shared by the animations whose Stages member takes the list made by ReadTransformStages. The
// builder is returned because the types differ in their last flag: "Local" for position and
// rotation, "IsMultiplier" for scale.
template <class T>
TemplateComponentTypeBuilder<T> RegisterStagedAnimation(const char* name) {
    auto builder = ComponentTypeRegistry::Register<T>(name);
    builder.Custom("Stages", [](T& a, const nlohmann::json& v) { a.Stages = ReadTransformStages(v); });
    return builder;
}

void RegisterAnimations() {
    // Registered without any keys, as MeshNormalRecalculator is below: a template can name the
    // type but has nothing to set on it through this registration.
    ComponentTypeRegistry::Register<Gfx::CvAnimatedObject>("CvAnimatedObject");
    RegisterUvAnimation<Gfx::CvUvAnimation>("CvUvAnimation");
    RegisterUvAnimation<Gfx::CvLineUvAnimation>("CvLineUvAnimation");
    RegisterUvAnimation<Gfx::CvTrailUvAnimation>("CvTrailUvAnimation");
    // The key "Stages" is also used by the staged animations, but with another format: here each
    // entry holds timing and goes through ReadBaseStages, there it holds curves and goes through
    // ReadTransformStages.
    ComponentTypeRegistry::Register<Gfx::CvEffectInfo>("CvEffectInfo")
        .Field("StartDelay", &Gfx::CvEffectInfo::StartDelay)
        .Field("FadeDuration", &Gfx::CvEffectInfo::FadeDuration)
        .Field("WorldSimulation", &Gfx::CvEffectInfo::WorldSimulation)
        .Custom("Stages", [](Gfx::CvEffectInfo& info, const nlohmann::json& v) { info.Stages = ReadBaseStages(v); });
    RegisterStagedAnimation<Gfx::CvPositionAnimation>("CvPositionAnimation").Field("Local", &Gfx::CvPositionAnimation::Local);
    RegisterStagedAnimation<Gfx::CvRotationAnimation>("CvRotationAnimation").Field("Local", &Gfx::CvRotationAnimation::Local);
    RegisterStagedAnimation<Gfx::CvScaleAnimation>("CvScaleAnimation").Field("IsMultiplier", &Gfx::CvScaleAnimation::IsMultiplier);
    // Both pairs go through ReadEffectVector2, so a single number meant for both axes is refused:
    // write [2, 2], not 2.
    ComponentTypeRegistry::Register<Gfx::SimpleUVAnimator>("SimpleUVAnimator")
        .Custom("UVTiling", [](Gfx::SimpleUVAnimator& a, const nlohmann::json& v) { a.UVTiling = ReadEffectVector2(v); })
        .Custom("UVOffsetSpeed", [](Gfx::SimpleUVAnimator& a, const nlohmann::json& v) { a.UVOffsetSpeed = ReadEffectVector2(v); });
    ComponentTypeRegistry::Register<Gfx::MeshNormalRecalculator>("MeshNormalRecalculator");
}

void RegisterEffectHandlers() {
    // The builder is kept in a variable because SoundFields takes it as an argument to add the
    // sound keys, which can't be written as part of the chain.
    auto line = ComponentTypeRegistry::Register<Gfx::PoolableGFXLineHandler>("PoolableGFXLineHandler");
    // PossibleQualities is reached through PoolableGFXHandler and so needs the cast to this type,
    // while UniqueId has a reader of its own, instantiated for the line handler.
    line.Custom("UniqueId", &Gfx::PooledTemplateFields::ReadUniqueId<Gfx::PoolableGFXLineHandler>)
        .Field("PossibleQualities", static_cast<Gfx::GraphicsQuality Gfx::PoolableGFXLineHandler::*>(&Gfx::PoolableGFXHandler::PossibleQualities));
    Gfx::PooledTemplateFields::SoundFields(line);
    auto simple = ComponentTypeRegistry::Register<Gfx::SimpleGFXHandler>("SimpleGFXHandler");
    Gfx::PooledTemplateFields::SoundFields(simple);
    // GFXOnce and GFXLoop take the same keys; a template chooses between them by type name alone.
    RegisterEffectObject<Gfx::GFXOnce>("GFXOnce");
    RegisterEffectObject<Gfx::GFXLoop>("GFXLoop");
    using LineObject = Gfx::GFXLineRenderer;
    // Has the sound keys of an effect object and, beside them, the end points and widths that
    // CvLineRenderer also takes, under the same names. The two are separate registrations, so a
    // key added to one doesn't appear on the other.
    RegisterEffectObject<LineObject>("GFXLineRenderer")
        .Link("SourceTransform", EffectLink<LineObject>(&LineObject::SourceTransform))
        .Link("TargetTransform", EffectLink<LineObject>(&LineObject::TargetTransform))
        .Field("TargetPosition", &LineObject::TargetPosition)
        .Field("StartWidth", &LineObject::StartWidth)
        .Field("EndWidth", &LineObject::EndWidth);
    ComponentTypeRegistry::Register<Gfx::GFXHide>("GFXHide").Field("LimitTime", &Gfx::GFXHide::LimitTime);
    ComponentTypeRegistry::Register<Gfx::LineGfx>("LineGfx")
        .Link("StartTarget", EffectLink<Gfx::LineGfx>(&Gfx::LineGfx::StartTarget))
        .Link("FinishTarget", EffectLink<Gfx::LineGfx>(&Gfx::LineGfx::FinishTarget))
        // No code gives a line its time to live: the template sets it up, as a designer would.
        .Custom("TimeToLive", [](Gfx::LineGfx& line, const nlohmann::json& v) {
            // Read into a local first, so that the value can be checked before the line sees it.
            float seconds = 0.0f;
            Platform::TemplateValues::Read(v, seconds);
            // Written as a negated comparison so that NaN fails too, since every ordered
            // comparison with NaN is false. 0 passes, -0.5 throws.
            if (!(seconds >= 0.0f)) throw TemplateFieldError("expects a time to live of 0 seconds or more");
            // Set through a call rather than by writing a member, which is why this key is a
            // Custom and not a Field. Without the key, this registration doesn't call Setup at
            // all.
            line.Setup(seconds);
        });
}

void RegisterTriggers() {
    using Trigger = Gfx::AnimGFXTrigger;
    // The two lists hold different handler types; the element type of each member decides which
    // component is looked up on the linked objects.
    ComponentTypeRegistry::Register<Trigger>("AnimGFXTrigger")
        .Field("ignore", &Trigger::ignore)
        .LinkList("gfxHandlers", EffectLinks<Trigger>(&Trigger::gfxHandlers))
        .LinkList("poolableGfxHandlers", EffectLinks<Trigger>(&Trigger::poolableGfxHandlers));
    using Trail = Gfx::TrailAnimGFXTrigger;
    ComponentTypeRegistry::Register<Trail>("TrailAnimGFXTrigger")
        .Field("startWidth", &Trail::startWidth)
        .Field("endWidth", &Trail::endWidth)
        .Link("sourceTransform", EffectLink<Trail>(&Trail::sourceTransform))
        .Link("targetTransform", EffectLink<Trail>(&Trail::targetTransform))
        .Field("ignore", &Trail::ignore)
        .LinkList("poolableGfxHandlers", EffectLinks<Trail>(&Trail::poolableGfxHandlers));
    using Repeater = Gfx::GFXRepeater;
    // CharAnimator, ParticleHolder and PoolableGfxHandler are lists in spite of their singular
    // names, so a template gives several targets under each key.
    ComponentTypeRegistry::Register<Repeater>("GFXRepeater")
        .LinkList("Entities", EffectLinks<Repeater>(&Repeater::Entities))
        .LinkList("CharAnimator", EffectLinks<Repeater>(&Repeater::CharAnimator))
        .Field("AnimationName", &Repeater::AnimationName)
        .LinkList("ParticleHolder", EffectLinks<Repeater>(&Repeater::ParticleHolder))
        .LinkList("PoolableGfxHandler", EffectLinks<Repeater>(&Repeater::PoolableGfxHandler))
        .Field("TimeToRepeat", &Repeater::TimeToRepeat)
        .Field("TimeScale", &Repeater::TimeScale)
        .Field("StartAndStop", &Repeater::StartAndStop)
        .Field("playLoop", &Repeater::playLoop);
    ComponentTypeRegistry::Register<Gfx::AnimationMessager>("AnimationMessager")
        .Link("TargetObject", EffectLink<Gfx::AnimationMessager>(&Gfx::AnimationMessager::TargetObject));
    ComponentTypeRegistry::Register<Gfx::ParticleSystemController>("ParticleSystemController")
        .LinkList("Systems", EffectLinks<Gfx::ParticleSystemController>(&Gfx::ParticleSystemController::Systems));
    // An effect shown over an interface panel: the renderers the panel's render queue goes to, and
    // a queue of its own applied when it is created.
    ComponentTypeRegistry::Register<UI::CvRenderQueueAdjuster>("CvRenderQueueAdjuster")
        .Field("NewRenderQueue", &UI::CvRenderQueueAdjuster::NewRenderQueue)
        .Field("SetupOnAwake", &UI::CvRenderQueueAdjuster::SetupOnAwake)
        .LinkList("ParticleRenderers", EffectLinks<UI::CvRenderQueueAdjuster>(&UI::CvRenderQueueAdjuster::ParticleRenderers))
        .LinkList("Renderers", EffectLinks<UI::CvRenderQueueAdjuster>(&UI::CvRenderQueueAdjuster::Renderers));
}

}  // namespace

void EffectTemplateTypes::RegisterParticleSystem() {
    // The particle system can also be registered on its own, before or after Register runs. The
    // lookup makes the first registration stand and turns later calls into no-ops, so callers
    // needn't agree on an order.
    if (ComponentTypeRegistry::Find("ParticleSystem") != nullptr) return;
    ComponentTypeRegistry::Register<Platform::ParticleSystem>("ParticleSystem")
        .Field("Duration", &Platform::ParticleSystem::Duration)
        .Field("Loop", &Platform::ParticleSystem::Loop)
        .Field("StartLifetime", &Platform::ParticleSystem::StartLifetime)
        .Field("PlayOnAwake", &Platform::ParticleSystem::PlayOnAwake);
}

// The groups don't look up each other's types while registering, so their order here is free. Only
// the particle system checks whether it is already present; the other functions register
// unconditionally, so this is to be called once.
void EffectTemplateTypes::Register() {
    RegisterParticleSystem();
    RegisterEffectChildren();
    RegisterAnimations();
    RegisterEffectHandlers();
    RegisterTriggers();
}

}  // namespace Corvane::Game
