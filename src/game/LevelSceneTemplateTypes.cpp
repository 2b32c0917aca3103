/*
 * Tells the component registry how the level scene's components are filled from template data:
 * which text name stands for which C++ type, and how named values and links reach its members.
 * Register is the entry point and calls the helpers for the guild raid, speech bubbles and gizmos.
 * Field ties a name to a member that holds a value, Link to code that receives the linked object's
 * Transform, and Custom to code that reads the JSON itself. The names belong to the template data,
 * so renaming a C++ member must leave its string alone.
 */
#include "game/LevelSceneTemplateTypes.h"

#include "app/starters/GameInitialization.h"

#include "game/LevelSceneLoader.h"
#include "game/LightingTemplateTypes.h"
#include "game/TemplateLinks.h"
#include "guild/GuildRaidProgressionEndLevelComponent.h"
#include "guild/GuildRaidWeekLoot.h"
#include "level/flow/LootHolder.h"
#include "level/flow/conditions/LevelConditionManager.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/InitialTutorialSceneConfig.h"
#include "level/presentation/cameras/CameraEffectsHandler.h"
#include "level/presentation/cameras/CameraFollow.h"
#include "level/presentation/followers/dialogue/DialogueFollower.h"
#include "level/presentation/followers/dialogue/DialogueFollowerHandler.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "level/presentation/FillingGaugeGizmo.h"
#include "level/presentation/FillingLineGizmo.h"
#include "level/presentation/GaugeGizmo.h"
#include "level/presentation/LineGizmo.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/SimpleGFXHandler.h"
#include "platform/animation/Animator.h"
#include "screens/map/ingame/InGameSkillReferences.h"
#include "platform/assets/ComponentTypeRegistry.h"

namespace Corvane::Game {

namespace {

// A chest's pooled effect: the template the pool copies, named by its unique id when played.
auto ChestEffect(Gameplay::Gfx::PoolableGFXHandler* Gameplay::Level::LootHolder::* member) {
    // Returns a link setter for whichever LootHolder member it is given, so the spawn and loot
    // effects share one check. The member pointer is captured by value because the setter runs
    // later, when a template is read.
    return [member](Gameplay::Level::LootHolder& holder, Platform::Transform& target) {
        auto* effect = target.GetGameObject()->GetComponent<Gameplay::Gfx::PoolableGFXHandler>();
        // A link to the wrong kind of object is refused here, where a plain GetComponent would
        // store a null that only shows when the chest plays its effect.
        if (effect == nullptr) throw Platform::TemplateFieldError("links an object without a pooled effect");
        // The member is a raw pointer, unlike the ObjectRef members linked elsewhere here, so it
        // does not notice if the effect is destroyed.
        holder.*member = effect;
    };
}

// The level's speech bubbles: the handler and the bubble it copies for each line.
void RegisterSpeechBubbles() {
    using Platform::ComponentTypeRegistry;
    using Platform::Transform;
    using Links = TemplateLinks;
    using Handler = Followers::Dialogue::DialogueFollowerHandler;
    using Bubble = Followers::Dialogue::DialogueFollower;
    using Platform::UI::Widget;
    // Container takes the linked object itself, so it needs no particular component. The cast on
    // LimitToBoundingBox fixes the member pointer's class as Handler: for a member inherited from
    // a base, &Handler::LimitToBoundingBox would have the base's type, and the class could not be
    // matched to the one being registered.
    ComponentTypeRegistry::Register<Handler>("DialogueFollowerHandler")
        .Link("Container", [](Handler& h, Transform& t) { h.Container = t.GetGameObject(); })
        .Link("BubbleTemplate", Links::Object(&Handler::BubbleTemplate))
        .Field("LimitToBoundingBox", static_cast<bool Handler::*>(&Handler::LimitToBoundingBox))
        .Field("DialoguesLimit", &Handler::DialoguesLimit);
    // Builds setters for widget members that Bubble gets from UIFollowTargetEnhanced, which is why
    // the parameter names that class while the setter works on a Bubble. An object without a
    // Widget is not refused: the reference is left empty.
    const auto widget = [](Platform::ObjectRef<Widget> Followers::UIFollowTargetEnhanced::* member) {
        return [member](Bubble& b, Transform& t) { b.*member = t.GetGameObject()->GetComponent<Widget>(); };
    };
    // Content and PointerTransform keep the linked object, while MovementWidget, BoundingBoxWidget
    // and PointerSprite keep the Widget found on it. PointerTransform and PointerSprite can
    // therefore name the same object and still hold different things.
    ComponentTypeRegistry::Register<Bubble>("DialogueFollower")
        .Link("MovementWidget", widget(&Followers::UIFollowTargetEnhanced::MovementWidget))
        .Link("BoundingBoxWidget", widget(&Followers::UIFollowTargetEnhanced::BoundingBoxWidget))
        .Link("Content", [](Bubble& b, Transform& t) { b.Content = t.GetGameObject(); })
        .Link("DialogueText", Links::Part(&Bubble::DialogueText))
        .Link("PointerTransform", [](Bubble& b, Transform& t) { b.PointerTransform = t.GetGameObject(); })
        .Link("PointerSprite", [](Bubble& b, Transform& t) { b.PointerSprite = t.GetGameObject()->GetComponent<Widget>(); });
}

// The ground gizmos of the level's global pool: the spin and the inner disc or strip a filling one
// grows are authored; the rest is set as each is shown.
void RegisterGizmos() {
    using Platform::ComponentTypeRegistry;
    using Links = TemplateLinks;
    using namespace Gameplay::Gizmos;
    // SpinVelocity is given here and again for the filling gauge below, each time through the
    // registered type's own member pointer. A value added for both gauges needs both
    // registrations.
    ComponentTypeRegistry::Register<GaugeGizmo>("GaugeGizmo").Field("SpinVelocity", &GaugeGizmo::SpinVelocity);
    ComponentTypeRegistry::Register<FillingGaugeGizmo>("FillingGaugeGizmo")
        .Field("SpinVelocity", &FillingGaugeGizmo::SpinVelocity)
        .Link("InnerGauge", Links::Part(&FillingGaugeGizmo::InnerGauge));
    // Registered by name alone, with no authored values. The filling line below differs in having
    // its inner strip linked.
    ComponentTypeRegistry::Register<LineGizmo>("LineGizmo");
    ComponentTypeRegistry::Register<FillingLineGizmo>("FillingLineGizmo").Link("InnerLine", Links::Part(&FillingLineGizmo::InnerLine));
}

// The guild raid's progress on its success screen: the elemental week's title widgets and the week's
// rune fragment the raid pays.
void RegisterGuildRaidProgress() {
    using Platform::ComponentTypeRegistry;
    using Platform::Transform;
    using Progress = Guild::GuildRaidProgressionEndLevelComponent;
    using Week = Events::ElementalWeekTitleReferences;
    // The title widgets sit in the nested ElementalWeekReferences, which a pointer to a member of
    // Progress cannot reach, so the setter goes through that struct first. C is deduced from the
    // member: an ObjectRef<C> member makes the setter look for a C on the linked object, so the
    // component looked for follows the member's declared type. If none is there, the reference
    // stays empty and no error is raised.
    const auto part = []<class C>(Platform::ObjectRef<C> Week::* member) {
        return [member](Progress& progress, Transform& t) { progress.ElementalWeekReferences.*member = t.GetGameObject()->GetComponent<C>(); };
    };
    // Title and shadow are linked separately, both as widget and as localized label, so a template
    // that leaves one out gets only the other filled. The strings and members are paired by hand,
    // and a swapped pair of the same type would still compile.
    ComponentTypeRegistry::Register<Progress>("GuildRaidProgressionEndLevelComponent")
        .Link("ElementalBackground", part(&Week::ElementalBackground))
        .Link("ElementalIconLeft", part(&Week::ElementalIconLeft))
        .Link("ElementalIconRight", part(&Week::ElementalIconRight))
        .Link("ElementalTitle", part(&Week::ElementalTitle))
        .Link("ElementalTitleShadow", part(&Week::ElementalTitleShadow))
        .Link("ElementalTitleLocalizeLabel", part(&Week::ElementalTitleLocalizeLabel))
        .Link("ElementalTitleShadowLocalizeLabel", part(&Week::ElementalTitleShadowLocalizeLabel));
    // RuneSprite is a direct member of its component, so the shared Part link is enough here and
    // the nested setter above is not needed.
    ComponentTypeRegistry::Register<Guild::GuildRaidWeekLoot>("GuildRaidWeekLoot").Link("RuneSprite", TemplateLinks::Part(&Guild::GuildRaidWeekLoot::RuneSprite));
}

}  // namespace

// Registers the types under the names that templates use, so it has to run before a template that
// names one of them is read. The helpers do not use each other's results, so their order among
// themselves is free.
void LevelSceneTemplateTypes::Register() {
    RegisterGuildRaidProgress();
    using Platform::ComponentTypeRegistry;
    using Links = TemplateLinks;
    using Gameplay::Level::LootHolder;
    // One of the two components that LevelSceneLoader::Start looks for on its own object. When it
    // is present it is the one used, and it is given a spawner that is destroyed right after the
    // call.
    ComponentTypeRegistry::Register<Level::GameplaySceneConfig>("GameplaySceneConfig")
        .Field("TimeToWaitAfterSuccess", &Level::GameplaySceneConfig::TimeToWaitAfterSuccess)
        .Field("TimeToWaitAfterFailure", &Level::GameplaySceneConfig::TimeToWaitAfterFailure)
        .Field("InLoadingScreen", &Level::GameplaySceneConfig::InLoadingScreen)
        .Custom("VertexLightingConfig", [](Level::GameplaySceneConfig& config, const nlohmann::json& v) {
            // The lighting is a structure and not a single value, so its JSON goes to the shared
            // reader and the result replaces the whole config.
            config.VertexLightingConfig = LightingTemplateTypes::ReadSceneLighting(v);
        });
    // The other component Start accepts, used when there is no GameplaySceneConfig beside the
    // loader. It takes the same two waiting times and the same lighting, but no InLoadingScreen,
    // so a value shared by both scenes has to be added in both places.
    ComponentTypeRegistry::Register<Level::InitialTutorialSceneConfig>("InitialTutorialSceneConfig")
        .Field("TimeToWaitAfterSuccess", &Level::InitialTutorialSceneConfig::TimeToWaitAfterSuccess)
        .Field("TimeToWaitAfterFailure", &Level::InitialTutorialSceneConfig::TimeToWaitAfterFailure)
        .Custom("VertexLightingConfig", [](Level::InitialTutorialSceneConfig& config, const nlohmann::json& v) {
            config.VertexLightingConfig = LightingTemplateTypes::ReadSceneLighting(v);
        });
    // Has no authored values, because the loader takes its folder and spawner name from the
    // current level. It has to be placed on the same object as one of the two scene components
    // above, since Start searches only its own object.
    ComponentTypeRegistry::Register<LevelSceneLoader>("LevelSceneLoader");
    // The level scene's start: its obstacle markers hidden, the level manager prepared.
    ComponentTypeRegistry::Register<App::GameInitialization>("GameInitialization");
    // The level's objectives, kept by the level object itself.
    ComponentTypeRegistry::Register<Gameplay::Level::LevelConditionManager>("LevelConditionManager");
    using Gameplay::Cameras::CameraFollow;
    // The zoom settings are authored numbers; the rest point at objects in the scene. The four
    // offset links pair a minimum and a maximum offset with the minimum and maximum scale. Nothing
    // ties a string to its member, so crossing two of them would compile and show only as a
    // misplaced camera.
    ComponentTypeRegistry::Register<CameraFollow>("CameraFollow")
        .Field("ZoomLevel", &CameraFollow::ZoomLevel)
        .Field("ZoomSensitivity", &CameraFollow::ZoomSensitivity)
        .Link("RotationHolderTransform", Links::Part(&CameraFollow::RotationHolderTransform))
        .Link("MinOffsetTransformMinScale", Links::Part(&CameraFollow::MinOffsetTransformMinScale))
        .Link("MaxOffsetTransformMinScale", Links::Part(&CameraFollow::MaxOffsetTransformMinScale))
        .Link("MinOffsetTransformMaxScale", Links::Part(&CameraFollow::MinOffsetTransformMaxScale))
        .Link("MaxOffsetTransformMaxScale", Links::Part(&CameraFollow::MaxOffsetTransformMaxScale))
        .Link("CameraTransform", Links::Part(&CameraFollow::CameraTransform))
        .Link("ListenerTransform", Links::Part(&CameraFollow::ListenerTransform))
        .Link("EndCamera", Links::Object(&CameraFollow::EndCamera))
        .Link("EndGameMinPos", Links::Part(&CameraFollow::EndGameMinPos))
        .Link("EndGameMaxPos", Links::Part(&CameraFollow::EndGameMaxPos))
        .Link("EndGameBossPos", Links::Part(&CameraFollow::EndGameBossPos))
        .Link("EndGameBossForHirePos", Links::Part(&CameraFollow::EndGameBossForHirePos));
    ComponentTypeRegistry::Register<Gameplay::Cameras::CameraEffectsHandler>("CameraEffectsHandler");
    RegisterSpeechBubbles();
    RegisterGizmos();
    using GUI::Panels::InGameSkillReferences;
    // The skill items are linked as separate objects by their place in the bar, with single and
    // special ones apart, and the container and parent are linked the same way.
    ComponentTypeRegistry::Register<InGameSkillReferences>("InGameSkillReferences")
        .Link("FirstSkillItem", Links::Object(&InGameSkillReferences::FirstSkillItem))
        .Link("MidSkillItem", Links::Object(&InGameSkillReferences::MidSkillItem))
        .Link("FinalSkillItem", Links::Object(&InGameSkillReferences::FinalSkillItem))
        .Link("SingleSkillItem", Links::Object(&InGameSkillReferences::SingleSkillItem))
        .Link("SpecialSkillItem", Links::Object(&InGameSkillReferences::SpecialSkillItem))
        .Link("SkillContainer", Links::Object(&InGameSkillReferences::SkillContainer))
        .Link("SkillParent", Links::Object(&InGameSkillReferences::SkillParent));
    // The two effect links go through ChestEffect, so an object without a pooled effect raises an
    // error while the template is read. The animation triggers are given by name and the delays as
    // values, which lets chests differ in their templates without a change here.
    ComponentTypeRegistry::Register<LootHolder>("LootHolder")
        .Link("AnimationController", Links::Part(&LootHolder::AnimationController))
        .Link("OpenGfx", Links::Part(&LootHolder::OpenGfx))
        .Link("SpawnGfxReference", ChestEffect(&LootHolder::SpawnGfxReference))
        .Link("LootGfxReference", ChestEffect(&LootHolder::LootGfxReference))
        .Field("OpenDelay", &LootHolder::OpenDelay)
        .Field("CloseDelay", &LootHolder::CloseDelay)
        .Field("OpenAnimationTriggerName", &LootHolder::OpenAnimationTriggerName)
        .Field("CloseAnimationTriggerName", &LootHolder::CloseAnimationTriggerName);
}

}  // namespace Corvane::Game
