#include "level/presentation/PresentationTemplateTypes.h"

#include <functional>
#include <string>
#include <vector>

#include "level/presentation/EntityHealthBar.h"
#include "level/presentation/effects/ArrowGizmo.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/PooledTemplateFields.h"
#include "level/presentation/effects/AnimTimeRandom.h"
#include "level/presentation/effects/ColliderAdjuster.h"
#include "level/presentation/effects/CreateRender.h"
#include "level/presentation/effects/EquipmentSetColorSaver.h"
#include "level/presentation/effects/ParticleHelper.h"
#include "level/presentation/effects/ParticlePlaygroundSetuper.h"
#include "level/presentation/effects/UVRemaker.h"
#include "level/presentation/cameras/CameraDimensionsHandler.h"
#include "level/presentation/cameras/CameraResolutionHandler.h"
#include "level/presentation/cutscenes/CutsceneTemplateTypes.h"
#include "level/presentation/cutscenes/InitialTutorialCutsceneHandler.h"
#include "level/presentation/followers/MapFollower.h"
#include "level/presentation/followers/UIFollowTargetHandler.h"
#include "level/presentation/followers/dialogue/DialogueSequenceHandler.h"
#include "level/presentation/followers/dialogue/DialogueSequenceOnBossSpawn.h"
#include "level/presentation/followers/dialogue/DialogueSequenceOnLevelFinish.h"
#include "level/presentation/followers/dialogue/DialogueSequenceOnUnitSpawn.h"
#include "level/presentation/hud/BossSkillItem.h"
#include "level/presentation/hud/TemporaryTranslateGesture.h"
#include "level/presentation/Tracker.h"
#include "platform/ui/Widget.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "units/core/SoundGroup.h"
#include "units/core/placeables/BaitTotem.h"
#include "level/presentation/lighting/VertexLitObject.h"
#include "units/core/placeables/Bomb.h"
#include "units/core/placeables/ExplosiveFigure.h"
#include "units/core/placeables/OrbHolder.h"

namespace Corvane::Gameplay::UI::InGame::HealthBar {

namespace {

// A link to the component of type C on an object of the template.
template <class C>
std::function<void(EntityHealthBar&, Platform::Transform&)> LinkTo(Platform::ObjectRef<C> EntityHealthBar::* member) {
    return [member](EntityHealthBar& bar, Platform::Transform& target) { bar.*member = target.GetGameObject()->GetComponent<C>(); };
}

// A placeable's effect link in a copy: the copy's own effect where the copy holds it.
Gfx::PoolableGFXHandler* MapEffect(const Platform::CloneMap& map, Gfx::PoolableGFXHandler* effect) { return map.Map(effect); }

// A placeable's link to an effect of its template, with the mapping its copies need.
template <class P>
std::function<void(P&, Platform::Transform&)> EffectLink(Gfx::PoolableGFXHandler* P::* member) {
    return [member](P& placeable, Platform::Transform& target) {
        placeable.*member = Gfx::PooledTemplateFields::EffectAt(target);
        placeable.MapGfx = &MapEffect;
    };
}

// A placeable's link to its vertex-lit model, a lit object of its template. Read again once every
// object has its components, so a model listed after the placeable is found; an object without one
// leaves the placeable no model.
template <class P>
void LitObjectLink(P& placeable, Platform::Transform& target) {
    Platform::GameObject* model = target.GetGameObject();
    placeable.LitObject = Platform::ObjectRef<Platform::Component>(model != nullptr ? model->GetComponent<Lighting::VertexLitObject>() : nullptr);
}

std::vector<Platform::ObjectRef<Platform::GameObject>> ObjectsOf(const std::vector<Platform::Transform*>& links) {
    std::vector<Platform::ObjectRef<Platform::GameObject>> objects;
    objects.reserve(links.size());
    for (Platform::Transform* t : links) objects.emplace_back(t->GetGameObject());
    return objects;
}

// The editing aids and the showcase capture rig of models and effects. Templates hold no cameras, so
// a rig finds its camera on its own object (and its item slot is set by the screen that shows it).
void RegisterEffectAids() {
    using namespace Gfx;
    Platform::ComponentTypeRegistry::Register<AnimTimeRandom>("AnimTimeRandom");
    Platform::ComponentTypeRegistry::Register<ParticleHelper>("ParticleHelper");
    Platform::ComponentTypeRegistry::Register<ParticlePlaygroundSetuper>("ParticlePlaygroundSetuper");
    Platform::ComponentTypeRegistry::Register<ColliderAdjuster>("ColliderAdjuster");
    Platform::ComponentTypeRegistry::Register<UVRemaker>("UVRemaker");
    Platform::ComponentTypeRegistry::Register<EquipmentSetColorSaver>("EquipmentSetColorSaver");
    Platform::ComponentTypeRegistry::Register<CreateRender>("CreateRender")
        .Link("Pivot", [](CreateRender& c, Platform::Transform& t) { c.Pivot = t.GetGameObject(); })
        .LinkList("Objects", [](CreateRender& c, const std::vector<Platform::Transform*>& links) { c.Objects = ObjectsOf(links); });
}

// Links to components are bound on each instance, once every object of the template carries its
// components; while the dormant original is built, a later object's components are not there yet.

// The world map's quest marker: its widgets, visible part and pointer on objects of its template.
void RegisterMapFollower() {
    using ::Corvane::Followers::MapFollower;
    using Follower = ::Corvane::Followers::UIFollowTargetEnhanced;
    using Platform::UI::Widget;
    const auto widget = [](Platform::ObjectRef<Widget> Follower::* member) {
        return [member](MapFollower& f, Platform::Transform& t) { f.*member = t.GetGameObject()->GetComponent<Widget>(); };
    };
    Platform::ComponentTypeRegistry::Register<MapFollower>("MapFollower")
        .Link("MovementWidget", widget(&Follower::MovementWidget))
        .Link("BoundingBoxWidget", widget(&Follower::BoundingBoxWidget))
        .Link("Content", [](MapFollower& f, Platform::Transform& t) { f.Content = t.GetGameObject(); })
        .Link("PointerTransform", [](MapFollower& f, Platform::Transform& t) { f.PointerTransform = t.GetGameObject(); })
        .Link("PointerSprite", [](MapFollower& f, Platform::Transform& t) { f.PointerSprite = t.GetGameObject()->GetComponent<Widget>(); })
        .Field("MaxDistance", static_cast<float MapFollower::*>(&MapFollower::MaxDistance))
        .Field("HideIfInsideBounds", static_cast<bool MapFollower::*>(&MapFollower::HideIfInsideBounds));
}

// A conversation's lines: [{"SpeakerIndex": 0, "DialogueList": "KEY", "DialogueDuration": 2,
// "DelayUntilNextDialogue": 0.5, "SoundGroupOverrideName": "none"}, ...]; a key left out keeps its
// default, an unknown key fails the load.
std::vector<::Corvane::Followers::Dialogue::DialogueSequence> ReadLines(const nlohmann::json& v) {
    using ::Corvane::Followers::Dialogue::DialogueSequence;
    if (!v.is_array()) throw Platform::TemplateFieldError("expects a list of lines");
    std::vector<DialogueSequence> lines;
    lines.reserve(v.size());
    for (const auto& entry : v) {
        if (!entry.is_object()) throw Platform::TemplateFieldError("expects each line as {\"SpeakerIndex\": ..., \"DialogueList\": ...}");
        DialogueSequence line;
        for (const auto& [key, value] : entry.items()) {
            if (key == "SpeakerIndex") {
                Platform::TemplateValues::Read(value, line.SpeakerIndex);
            } else if (key == "DialogueList") {
                Platform::TemplateValues::Read(value, line.DialogueList);
            } else if (key == "DialogueDuration") {
                Platform::TemplateValues::Read(value, line.DialogueDuration);
            } else if (key == "DelayUntilNextDialogue") {
                Platform::TemplateValues::Read(value, line.DelayUntilNextDialogue);
            } else if (key == "SoundGroupOverrideName") {
                Platform::TemplateValues::Read(value, line.SoundGroupOverrideName);
            } else {
                throw Platform::TemplateFieldError("a line has no field \"" + key + "\"");
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

Gameplay::Level::SpawnPoint* SpawnPointAt(Platform::Transform& target) {
    return target.GetGameObject()->GetComponent<Gameplay::Level::SpawnPoint>();
}

// The fields every level conversation shares: its flags, sounds, delay, lines and speakers' points.
template <class T>
Platform::TemplateComponentTypeBuilder<T> RegisterConversation(std::string name) {
    using ::Corvane::Followers::Dialogue::DialogueSequenceBasic;
    auto builder = Platform::ComponentTypeRegistry::Register<T>(std::move(name));
    builder.Field("BreakOtherSequences", static_cast<bool T::*>(&DialogueSequenceBasic::BreakOtherSequences))
        .Field("BreakSequenceIfSpeakerIsInvalid", static_cast<bool T::*>(&DialogueSequenceBasic::BreakSequenceIfSpeakerIsInvalid))
        .Field("Play2DSounds", static_cast<bool T::*>(&DialogueSequenceBasic::Play2DSounds))
        .Field("DefaultSoundGroupToPlay", static_cast<std::string T::*>(&DialogueSequenceBasic::DefaultSoundGroupToPlay))
        .Field("InitialDelay", static_cast<float T::*>(&DialogueSequenceBasic::InitialDelay))
        .Custom("Sequence", [](T& c, const nlohmann::json& v) { c.Sequence = ReadLines(v); })
        .LinkList("ActorSpawnPointList", [](T& c, const std::vector<Platform::Transform*>& links) {
            c.ActorSpawnPointList.clear();
            for (Platform::Transform* t : links) c.ActorSpawnPointList.emplace_back(SpawnPointAt(*t));
        });
    return builder;
}

void RegisterConversations() {
    using namespace ::Corvane::Followers::Dialogue;
    RegisterConversation<DialogueSequenceHandler>("DialogueSequenceHandler");
    RegisterConversation<DialogueSequenceOnBossSpawn>("DialogueSequenceOnBossSpawn");
    RegisterConversation<DialogueSequenceOnUnitSpawn>("DialogueSequenceOnUnitSpawn")
        .Link("SequenceTriggerUnit", [](DialogueSequenceOnUnitSpawn& c, Platform::Transform& t) { c.SequenceTriggerUnit = SpawnPointAt(t); });
    RegisterConversation<DialogueSequenceOnLevelFinish>("DialogueSequenceOnLevelFinish")
        .Field("PlayOnWin", &DialogueSequenceOnLevelFinish::PlayOnWin);
}

// The drag detector and the cameras' screen fitting.
// The pointing handler of the world map's quest pointers.
void RegisterPointingHandler() {
    using ::Corvane::Followers::UIFollowTargetPointingHandler;
    Platform::ComponentTypeRegistry::Register<UIFollowTargetPointingHandler>("UIFollowTargetPointingHandler")
        .Link("Container", [](UIFollowTargetPointingHandler& h, Platform::Transform& t) { h.Container = t.GetGameObject(); })
        .Field("LimitToBoundingBox", static_cast<bool UIFollowTargetPointingHandler::*>(&UIFollowTargetPointingHandler::LimitToBoundingBox))
        .Field("CollideFollowers", static_cast<bool UIFollowTargetPointingHandler::*>(&UIFollowTargetPointingHandler::CollideFollowers));
}

void RegisterInputAndCameras() {
    using Cameras::CameraDimensionsHandler;
    Platform::ComponentTypeRegistry::Register<Inputs::TemporaryTranslateGesture>("TemporaryTranslateGesture");
    Platform::ComponentTypeRegistry::Register<Cameras::CameraResolutionHandler>("CameraResolutionHandler")
        .Field("DefaultFieldOfView", &Cameras::CameraResolutionHandler::DefaultFieldOfView);
    const auto border = [](Platform::ObjectRef<Platform::GameObject> CameraDimensionsHandler::* member) {
        return [member](CameraDimensionsHandler& h, Platform::Transform& t) { h.*member = t.GetGameObject(); };
    };
    Platform::ComponentTypeRegistry::Register<CameraDimensionsHandler>("CameraDimensionsHandler")
        .Link("LeftMapBorder", border(&CameraDimensionsHandler::LeftMapBorder))
        .Link("RightMapBorder", border(&CameraDimensionsHandler::RightMapBorder))
        .Link("TopMapBorder", border(&CameraDimensionsHandler::TopMapBorder))
        .Link("BottomMapBorder", border(&CameraDimensionsHandler::BottomMapBorder));
    // A button of the boss skill bar: its icon and the same icon behind it.
    using Ingame::BossSkillItem;
    const auto icon = [](Platform::ObjectRef<Platform::UI::Texture> BossSkillItem::* member) {
        return [member](BossSkillItem& item, Platform::Transform& t) { item.*member = t.GetGameObject()->GetComponent<Platform::UI::Texture>(); };
    };
    Platform::ComponentTypeRegistry::Register<BossSkillItem>("BossSkillItem")
        .Link("Sprite", icon(&BossSkillItem::Sprite))
        .Link("CooldownSprite", icon(&BossSkillItem::CooldownSprite));
}

}  // namespace

void PresentationTemplateTypes::Register() {
    RegisterEffectAids();
    RegisterMapFollower();
    RegisterPointingHandler();
    RegisterInputAndCameras();
    RegisterConversations();
    // The first tutorial's cutscene player and its scenes, placed by its level's spawner.
    Cutscenes::CutsceneTemplateTypes::RegisterFirstTutorialTypes();
    // The bobbing arrow over a unit: the first tutorial's over what the player is to attack, the
    // ball's over where a kick sends it.
    Platform::ComponentTypeRegistry::Register<::Corvane::Gameplay::Gizmos::ArrowGizmo>("ArrowGizmo")
        .Field("Height", &::Corvane::Gameplay::Gizmos::ArrowGizmo::Height)
        .Field("Rotate", &::Corvane::Gameplay::Gizmos::ArrowGizmo::Rotate);
    // A boss's sound group asset ("SG-Boss-Warrior") carries one on its root.
    Platform::ComponentTypeRegistry::Register<Unit::SoundGroup>("SoundGroup").Custom("UniqueId", &Gfx::PooledTemplateFields::ReadUniqueId<Unit::SoundGroup>);
    auto pooled = Platform::ComponentTypeRegistry::Register<Gfx::PoolableGFXHandler>("PoolableGFXHandler");
    pooled.Custom("UniqueId", &Gfx::PooledTemplateFields::ReadUniqueId<Gfx::PoolableGFXHandler>)
        .Field("PossibleQualities", &Gfx::PoolableGFXHandler::PossibleQualities);
    Gfx::PooledTemplateFields::SoundFields(pooled);
    Platform::ComponentTypeRegistry::Register<Placeables::Bomb>("Bomb")
        .Custom("UniqueId", &Gfx::PooledTemplateFields::ReadUniqueId<Placeables::Bomb>)
        .Link("TriggerGFX", EffectLink<Placeables::Bomb>(&Placeables::Bomb::TriggerGFX))
        .Link("ExplosionGFX", EffectLink<Placeables::Bomb>(&Placeables::Bomb::ExplosionGFX))
        .Link("LitObject", &LitObjectLink<Placeables::Bomb>);
    // A minion skill's explosive figure, pooled under its unique id as the bomb is.
    Platform::ComponentTypeRegistry::Register<Placeables::ExplosiveFigure>("ExplosiveFigure")
        .Custom("UniqueId", &Gfx::PooledTemplateFields::ReadUniqueId<Placeables::ExplosiveFigure>)
        .Link("TriggerGFX", EffectLink<Placeables::ExplosiveFigure>(&Placeables::ExplosiveFigure::TriggerGFX))
        .Link("ExplosionGFX", EffectLink<Placeables::ExplosiveFigure>(&Placeables::ExplosiveFigure::ExplosionGFX))
        .Link("LitObject", &LitObjectLink<Placeables::ExplosiveFigure>);
    // The Mage's orb ring, pooled under its unique id: the orbs it turns, their speeds (degrees a
    // second, one per orb turned), every orb's looping effect and the blast each orb ends in.
    Platform::ComponentTypeRegistry::Register<Placeables::OrbHolder>("OrbHolder")
        .Custom("UniqueId", &Gfx::PooledTemplateFields::ReadUniqueId<Placeables::OrbHolder>)
        .Link("ExplosionGFX", EffectLink<Placeables::OrbHolder>(&Placeables::OrbHolder::ExplosionGFX))
        .LinkList("OrbsToRotate",
                  [](Placeables::OrbHolder& orb, const std::vector<Platform::Transform*>& links) {
                      orb.OrbsToRotate.clear();
                      for (Platform::Transform* t : links) orb.OrbsToRotate.emplace_back(t);
                  })
        .Custom("OrbsRotationSpeed",
                [](Placeables::OrbHolder& orb, const nlohmann::json& v) {
                    if (!v.is_array()) throw Platform::TemplateFieldError("expects a list of numbers");
                    orb.OrbsRotationSpeed.clear();
                    for (const auto& speed : v) {
                        if (!speed.is_number()) throw Platform::TemplateFieldError("expects a list of numbers");
                        orb.OrbsRotationSpeed.push_back(speed.get<float>());
                    }
                })
        .LinkList("AllOrbs", [](Placeables::OrbHolder& orb, const std::vector<Platform::Transform*>& links) {
            orb.AllOrbs.clear();
            for (Platform::Transform* t : links) {
                if (auto* effect = t->GetGameObject()->GetComponent<Platform::ParticleSystem>()) orb.AllOrbs.emplace_back(effect);
            }
        });
    // A boss skill's bait totem, pooled under its unique id (the Warrior's "WarriorTotem" of boss/templates).
    Platform::ComponentTypeRegistry::Register<Placeables::BaitTotem>("BaitTotem")
        .Custom("UniqueId", &Gfx::PooledTemplateFields::ReadUniqueId<Placeables::BaitTotem>)
        .Field("DeathAnimation", &Placeables::BaitTotem::DeathAnimation);
    using Platform::UI::Sprite;
    Platform::ComponentTypeRegistry::Register<EntityHealthBar>("EntityHealthBar")
        .Custom("UniqueId",
                [](EntityHealthBar& bar, const nlohmann::json& v) {
                    if (!v.is_number_integer()) throw Platform::TemplateFieldError("expects a whole number");
                    bar.SetUniqueId(v.get<int>());
                })
        .Link("HealthBar", LinkTo<Sprite>(&EntityHealthBar::HealthBar))
        .Link("BackHealthBar", LinkTo<Sprite>(&EntityHealthBar::BackHealthBar))
        .Link("Icon", LinkTo<Sprite>(&EntityHealthBar::Icon))
        .Link("Name", LinkTo<Platform::UI::Label>(&EntityHealthBar::Name))
        .Link("Container", LinkTo<Platform::UI::Widget>(&EntityHealthBar::Container));
    // A screen-edge tracker widget, pooled under its tracker type as its unique id.
    using Trackers::Tracker;
    Platform::ComponentTypeRegistry::Register<Tracker>("Tracker")
        .Custom("UniqueId", &Gfx::PooledTemplateFields::ReadUniqueId<Tracker>)
        .Link("Icon", [](Tracker& t, Platform::Transform& at) { t.Icon = at.GetGameObject()->GetComponent<Sprite>(); })
        .Link("BoundingBox", [](Tracker& t, Platform::Transform& at) { t.BoundingBox = at.GetGameObject()->GetComponent<Platform::UI::Widget>(); })
        .Link("Container", [](Tracker& t, Platform::Transform& at) { t.Container = at.GetGameObject()->GetComponent<Platform::UI::Widget>(); })
        .Field("LimitTrackingRange", &Tracker::LimitTrackingRange)
        .Field("TrackingRangeLimit", &Tracker::TrackingRangeLimit)
        .Field("HideIfOutOfRange", &Tracker::HideIfOutOfRange)
        .Field("ShowIfInsideRange", &Tracker::ShowIfInsideRange)
        .Field("HideIfOnScreen", &Tracker::HideIfOnScreen)
        .Field("HideIfOffScreen", &Tracker::HideIfOffScreen)
        .Field("ShowIfOnScreen", &Tracker::ShowIfOnScreen)
        .Field("ShowIfOffScreen", &Tracker::ShowIfOffScreen)
        .Link("Target", [](Tracker& t, Platform::Transform& at) { t.Target = at.GetGameObject(); });
}

}  // namespace Corvane::Gameplay::UI::InGame::HealthBar
