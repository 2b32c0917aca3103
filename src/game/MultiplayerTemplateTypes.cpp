/*
 * Tells the component type registry which battle components a template may name and how their JSON
 * fields are read into them. Register hands over member pointers and reader functions, so no
 * bundle is touched until a reader receives a value. Readers that follow a name lead to two
 * places: ModelsTemplate keeps loaded models templates in a static map and returns their
 * prototypes, while ReadShot fetches a skill asset and copies it into the unit's own shot.
 * Register ends by calling the mode's other registration classes, so one call covers them too.
 */
#include "game/MultiplayerTemplateTypes.h"

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "game/MinionBundles.h"
#include "platform/assets/SceneTemplate.h"
#include "pvp/match/RangedAreaDPSUnit.h"
#include "pvp/match/RangedDPSUnit.h"
#include "units/core/SoundGroup.h"

#include "game/ArenaTemplateTypes.h"
#include "game/MultiplayerChestTemplateTypes.h"
#include "game/MultiplayerPopupTemplateTypes.h"
#include "game/MultiplayerTeamTemplateTypes.h"
#include "game/MultiplayerShopTemplateTypes.h"
#include "game/MultiplayerScreenTemplateTypes.h"
#include "level/presentation/PooledTemplateFields.h"
#include "platform/animation/Animator.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/TemplateComponentType.h"

#include <nlohmann/json.hpp>
#include "platform/physics/SphereCollider.h"
#include "pvp/match/DomeController.h"
#include "pvp/match/MinionInfo.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/match/ShaderPosition.h"
#include "pvp/match/SummonUnit.h"
#include "units/npc/archetypes/NpcTemplateTypes.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/archetypes/NpcUnitTemplateFields.h"

namespace Corvane::Game {

namespace {

using Json = nlohmann::json;

// The templates of the models bundle that a ranged unit's template names (its death effect, its sound
// groups), each loaded once for the run, so that every copy of the unit shares them.
Platform::GameObject& ModelsTemplate(const Json& v) {
    // The map owns the templates, while units and domes keep only references or pointers to their
    // prototypes. An entry therefore has to outlive its users, and nothing here erases one.
    static std::map<std::string, std::shared_ptr<Platform::SceneTemplate>> loaded;
    std::string name;
    Platform::TemplateValues::Read(v, name);
    if (name.empty()) throw Platform::TemplateFieldError("expects the name of a template");
    auto known = loaded.find(name);
    if (known == loaded.end()) {
        auto result = Platform::SceneTemplate::Load(MinionBundles::ModelsFolder, name);
        // Throwing before the emplace keeps a failed name out of the map, so the next request for
        // it tries the load again.
        if (!result.Asset) throw Platform::TemplateFieldError("names the template '" + name + "': " + result.Error);
        known = loaded.emplace(name, std::move(result.Asset)).first;
    }
    // A template without an object stays in the map, and the check runs on every call, so later
    // requests for it throw as well.
    Platform::GameObject* prototype = known->second->Prototype();
    if (prototype == nullptr) throw Platform::TemplateFieldError("names the template '" + name + "', which has no object");
    return *prototype;
}

// A ranged unit's shot: the name of a skill asset of the skills bundle, read as a minion's skill is
// (its visuals and projectiles from that bundle) and of the shot's own kind, a plain shot refusing an
// area one and the other way round.
template <class Shot>
void ReadShot(const Json& v, Shot& shot) {
    // One reader for the run: the templates it loads for the shots stay while the unit templates do.
    static MinionBundles shots;
    std::string name;
    Platform::TemplateValues::Read(v, name);
    if (name.empty()) throw Platform::TemplateFieldError("expects the name of a ranged skill asset");
    std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> read = shots.GetSkill(name);
    // Both kinds of shot must pass this cast, because the four fields copied below are read
    // through the ranged type; the second cast only tells the kinds apart.
    auto* ranged = dynamic_cast<Multiplayer::RangedSkillComponent*>(read.get());
    const bool area = dynamic_cast<Multiplayer::RangedAreaSkillComponent*>(read.get()) != nullptr;
    // The kinds must agree in both directions. An area asset named by a plain shot gives area true
    // against false and throws; a plain asset named by an area shot gives false against true and
    // throws; an equal pair goes on.
    if (ranged == nullptr || area != std::is_same_v<Shot, Multiplayer::RangedAreaSkillComponent>) {
        throw Platform::TemplateFieldError("names '" + name + "', which is no " +
                                           (std::is_same_v<Shot, Multiplayer::RangedAreaSkillComponent> ? "RangedAreaSkillComponent"
                                                                                                        : "RangedSkillComponent") +
                                           " asset of the skills bundle");
    }
    // The component that was read is destroyed when this function returns, so the values are
    // copied into the shot the unit already holds. Only these four are carried over, so a further
    // field of a shot needs its own line here.
    shot.Name = ranged->Name;
    shot.SpecificComponentId = ranged->SpecificComponentId;
    shot.InitialCooldown = ranged->InitialCooldown;
    shot.Definition = ranged->Definition;
}

// A ranged unit's template: the NPC unit fields, its death effect and sound groups (templates of the
// models bundle) and its one shot under the field named after it.
template <class Unit, class Shot>
void RegisterRangedUnit(const char* name, const char* shotField, Shot Unit::*shot) {
    // The field name and the member pointer travel as a pair, so one body serves both ranged
    // units. The last reader captures the member pointer by value because it runs after this call
    // has returned.
    Gameplay::Unit::Npc::NpcUnitTemplateFields::Register<Unit>(name)
        .Custom("DeathGfx",
                [](Unit& u, const Json& v) { u.BasicComponents.Alive.DeathGfx = Platform::ObjectRef<Platform::GameObject>(&ModelsTemplate(v)); })
        .Custom("SoundGroups",
                [](Unit& u, const Json& v) {
                    if (!v.is_array()) throw Platform::TemplateFieldError("SoundGroups expects a list of sound-group templates");
                    // The template's list replaces what the unit held instead of adding to it, and
                    // an empty list leaves the unit with no sound groups.
                    u.BasicComponents.Sound.SoundGroups.clear();
                    for (const Json& entry : v) {
                        Platform::GameObject& group = ModelsTemplate(entry);
                        auto* sound = group.GetComponent<Gameplay::Unit::SoundGroup>();
                        if (sound == nullptr) throw Platform::TemplateFieldError("names '" + group.Name() + "', which is no sound group");
                        // The pointer stored is to the component on the shared prototype, not to a
                        // copy; it stays valid because ModelsTemplate keeps the template loaded.
                        // Order and duplicates follow the JSON list.
                        u.BasicComponents.Sound.SoundGroups.push_back(sound);
                    }
                })
        .Custom(shotField, [shot](Unit& u, const Json& v) { ReadShot(v, u.*shot); });
}

}  // namespace

// The strings passed here are the names templates use, so renaming a C++ type or member does not
// change the data, but changing a string does.
void MultiplayerTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    Gameplay::Unit::Npc::NpcUnitTemplateFields::Register<Multiplayer::MultiplayerUnit>("MultiplayerUnit");
    Gameplay::Unit::Npc::NpcUnitTemplateFields::Register<Multiplayer::SummonUnit>("SummonUnit").Field("Skill", &Multiplayer::SummonUnit::Skill);
    // The shot's type is deduced from the member pointer, and that type decides which kind of
    // skill asset ReadShot accepts under the field.
    RegisterRangedUnit<Multiplayer::RangedDPSUnit>("RangedDPSUnit", "RangedAttack", &Multiplayer::RangedDPSUnit::RangedAttack);
    RegisterRangedUnit<Multiplayer::RangedAreaDPSUnit>("RangedAreaDPSUnit", "RangedAreaAttack", &Multiplayer::RangedAreaDPSUnit::RangedAreaAttack);
    ComponentTypeRegistry::Register<Multiplayer::MultiplayerModelInfo>("MultiplayerModelInfo")
        .Field("Diameter", &Multiplayer::MultiplayerModelInfo::Diameter)
        // A model a hex shows is pooled by it.
        .Custom("UniqueId", &Gameplay::Gfx::PooledTemplateFields::ReadUniqueId<Multiplayer::MultiplayerModelInfo>)
        // [{"Animation": "Attack", "ClipName": "Attack", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply",
        // "AnimationTime": 0.4}]}]: read as a skill's cast animations are.
        .Custom("SkillAnimations", [](Multiplayer::MultiplayerModelInfo& info, const nlohmann::json& v) {
            if (!v.is_array()) throw Platform::TemplateFieldError("SkillAnimations expects a list");
            info.SkillAnimations.clear();
            for (const nlohmann::json& entry : v) {
                // The wrapper is only a landing place for the shared skill reader: its animation
                // is moved into the model's list and the rest is dropped. A fresh one for each
                // entry keeps values of one animation from leaking into the next.
                Gameplay::Unit::Npc::AnimationSkillDefinitionWrapper cast;
                Gameplay::Unit::Npc::NpcTemplateTypes::ReadSkillAnimation(entry, cast);
                info.SkillAnimations.push_back(std::move(cast.Animation));
            }
        });
    ComponentTypeRegistry::Register<Multiplayer::DomeController>("DomeController")
        .Field("StartTime", &Multiplayer::DomeController::StartTime)
        .Field("Duration", &Multiplayer::DomeController::Duration)
        .Field("DamageAmmount", &Multiplayer::DomeController::DamageAmmount)
        .Field("InitialRadius", &Multiplayer::DomeController::InitialRadius)
        .Field("MinMeshRadius", &Multiplayer::DomeController::MinMeshRadius)
        .Field("ColliderRadius", &Multiplayer::DomeController::ColliderRadius)
        .Link("Collider", [](Multiplayer::DomeController& dome, Platform::Transform& t) {
            // The collider is a component on the object of the linked transform, so the template
            // has to link the object that carries it, not merely a parent of it.
            dome.Collider = t.GetGameObject()->GetComponent<Platform::SphereCollider>();
        })
        .Custom("DeathGfx", [](Multiplayer::DomeController& dome, const Json& v) { dome.DeathGfx = &ModelsTemplate(v); });
    // The dome's safe area.
    if (ComponentTypeRegistry::Find("SphereCollider") == nullptr) {
        // Registered only while the name is still unknown, so a SphereCollider entry made
        // elsewhere beforehand stays in force.
        ComponentTypeRegistry::Register<Platform::SphereCollider>("SphereCollider")
            .Field("center", &Platform::SphereCollider::center)
            .Field("radius", &Platform::SphereCollider::radius)
            .Custom("isTrigger", [](Platform::SphereCollider& c, const Json& v) { Platform::TemplateValues::Read(v, c.isTrigger); });
    }
    // This type and the next declare no fields of their own here; registering them lets a template
    // name the component.
    ComponentTypeRegistry::Register<Multiplayer::MultiplayerConditionManager>("MultiplayerConditionManager");
    ComponentTypeRegistry::Register<Multiplayer::ShaderPosition>("ShaderPosition");
    ComponentTypeRegistry::Register<Multiplayer::MinionInfo>("MinionInfo").Custom("Info", [](Multiplayer::MinionInfo& c, const Json& v) {
        // The JSON library's conversion for the type of Info decides which values are accepted,
        // unlike the readers above that check the shape themselves.
        v.get_to(c.Info);
    });
    // These calls add the type tables kept in classes of their own; a new table of the mode has to
    // be called from here to be covered by this Register.
    MultiplayerPopupTemplateTypes::Register();
    MultiplayerTeamTemplateTypes::Register();
    MultiplayerChestTemplateTypes::Register();
    MultiplayerShopTemplateTypes::Register();
    MultiplayerScreenTemplateTypes::Register();
    ArenaTemplateTypes::Register();
}

}  // namespace Corvane::Game
