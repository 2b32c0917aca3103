/*
 * Teaches the component type registry which names, settings and links a level's spawner template
 * may use, so that template data becomes configured components. Register is the way in: it brings
 * in the projectile types first and calls RegisterOptionsAndTraps and RegisterUnitExtras along the
 * way. The lambdas given here do not run during registration but when a component is filled from
 * data. They find units and text assets by name through the UnitTemplates and TextAssets hooks,
 * which must be set by then. Data they cannot accept ends in a TemplateFieldError.
 */
#include "level/flow/scene/SpawnerTemplateTypes.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "level/flow/ForcefullyBaked.h"
#include "level/flow/LevelConfig.h"
#include "level/flow/SpawnPoint.h"
#include "level/flow/projectiles/ProjectileTemplateTypes.h"
#include "level/flow/scene/DelayBaker.h"
#include "level/flow/scene/DropCalculator.h"
#include "level/flow/scene/FixSpawnPointPositions.h"
#include "level/flow/scene/LevelBaker.h"
#include "level/flow/scene/LevelStringBuilder.h"
#include "level/flow/scene/SoccerReferences.h"
#include "level/flow/scene/SpawnPointColorHolder.h"
#include "level/flow/scene/SpawnPointGenerator.h"
#include "level/flow/scene/UnitTierBaker.h"
#include "level/flow/spawn/BossSpawnPoint.h"
#include "level/flow/spawn/ChanceSpawnPoint.h"
#include "level/flow/spawn/GoToPositionSpawnOption.h"
#include "level/flow/spawn/WanderSpawnOption.h"
#include "core/pools/scene/ScenePool.h"
#include "level/flow/spawn/CompanionSpawnOption.h"
#include "level/flow/spawn/HiredBossCompanionOption.h"
#include "level/flow/spawn/HiredBossSpawnPoint.h"
#include "level/flow/spawn/InfinitySpawnPoint.h"
#include "level/flow/spawn/InitialTutorialBossSpawnPoint.h"
#include "level/flow/spawn/ObjectiveSpawnPoint.h"
#include "level/flow/spawn/OnCarrySpawnPoint.h"
#include "level/flow/spawn/OnDeathSpawnPoint.h"
#include "level/flow/spawn/OnHealthChangeSpawnPoint.h"
#include "level/flow/spawn/OnHealthSpawnPoint.h"
#include "level/flow/spawn/SerialSpawnPoint.h"
#include "level/flow/spawn/SpawnPointTrigger.h"
#include "level/flow/spawn/TriggerStaySpawnPoint.h"
#include "level/flow/spawn/TriggeredSpawnPoint.h"
#include "level/flow/MinionSpawnPointOption.h"
#include "level/flow/spawn/GuildBossSpawnPoint.h"
#include "level/flow/spawn/KillOnDeathGroupOption.h"
#include "level/flow/spawn/ParentSpawnOption.h"
#include "level/flow/spawn/SetForcedTargetSpawnOption.h"
#include "level/flow/spawn/TriggerDamage.h"
#include "level/flow/spawn/TriggerExplode.h"
#include "level/presentation/PooledTemplateFields.h"
#include "level/presentation/cutscenes/CutsceneHandler.h"
#include "platform/pathfinding/NavmeshCut.h"
#include "platform/render/LineRenderer.h"
#include "units/core/extras/ExtraComponents.h"
#include "units/core/extras/HideOnDeath.h"
#include "units/core/extras/NavMeshCutDisableHack.h"
#include "units/core/extras/RanderPath.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/Transform.h"
#include "units/core/Entity.h"

namespace Corvane::Gameplay::Level {

namespace {

using Platform::TemplateFieldError;
namespace Values = Platform::TemplateValues;

// The strict way to follow a link: the spawn point must already sit on the target when the link is
// bound. A field filled through it therefore never receives null, and a link to the wrong object
// stops the load instead of showing up later in play.
SpawnPoint* PointOn(Platform::Transform& transform) {
    auto* point = transform.GetGameObject()->GetComponent<SpawnPoint>();
    if (point == nullptr) throw TemplateFieldError("links to an object without a spawn point");
    return point;
}

// A link to an object later in the template reads its component only on the second binding: the
// first finds none yet, so these give none instead of failing.
template <class C>
C* LaterComponentOn(Platform::Transform& transform) {
    // None can mean that the component is not built yet or that the object has no such component,
    // and the two look alike here. A field filled this way may stay empty after the last binding,
    // so code that uses it has to expect that.
    return transform.GetGameObject()->GetComponent<C>();
}

// The same strict rule as PointOn, for trigger areas. The soccer goals use it; the traps that
// listen to a trigger take LaterComponentOn instead.
SpawnPointTrigger* TriggerOn(Platform::Transform& transform) {
    auto* trigger = transform.GetGameObject()->GetComponent<SpawnPointTrigger>();
    if (trigger == nullptr) throw TemplateFieldError("links to an object without a trigger area");
    return trigger;
}

// Takes the wanted type from the destination, so a row names only the value and the member it
// fills. Changing a member's type changes what the template has to hold without an edit to its
// row.
template <class T>
void Read(const nlohmann::json& v, T& out) {
    Values::Read(v, out);
}

Unit::Entity* UnitTemplateNamed(const nlohmann::json& v) {
    std::string name;
    Read(v, name);
    // An unset hook gives null just as an unknown name does, so both end in the same error. A
    // template that names units can therefore be bound only after the hook is filled and the units
    // are loaded.
    Unit::Entity* unit = SpawnerTemplateTypes::UnitTemplates ? SpawnerTemplateTypes::UnitTemplates(name) : nullptr;
    if (unit == nullptr) throw TemplateFieldError("names the unit template '" + name + "', which the level has not loaded");
    return unit;
}

// An object of named settings, each read by its row; a name of no row fails the load.
using NamedSettingRows = std::vector<std::pair<const char*, std::function<void(const nlohmann::json&)>>>;
// Walks the data and not the rows, so a setting missing from the data keeps the value it had
// before. With only "CanKill" in the data, one row runs and the other damage options stay as they
// were.
void ReadNamedSettings(const nlohmann::json& v, const std::string& what, const NamedSettingRows& rows) {
    if (!v.is_object()) throw TemplateFieldError(what + ": an object of settings is expected");
    // The default nlohmann::json object keeps its keys sorted, so settings are read in
    // alphabetical order and not in the order of the text. Rows must not rely on one another
    // having run.
    for (const auto& item : v.items()) {
        const std::string& name = item.key();
        // The name is compared as a whole and with its case: "canKill" matches no row and fails as
        // "DamageOptions.canKill: no setting of that name". Should two rows share a name, the
        // first one is used.
        const auto row = std::find_if(rows.begin(), rows.end(), [&name](const auto& r) { return name == r.first; });
        if (row == rows.end()) throw TemplateFieldError(what + "." + name + ": no setting of that name");
        row->second(item.value());
    }
}

// A {"link": name} inside a record of a field.
Platform::Transform& SpawnerLinked(const nlohmann::json& record, const char* key, const Platform::TemplateLinks& links) {
    const auto found = record.find(key);
    // The tests run from left to right and each one guards the next: the key must be there before
    // it is dereferenced, and it must be an object holding a text under "link" before that text is
    // read below. A bare text such as "ChildSpawnPoint": "Rider" fails here, as it is not an
    // object.
    if (found == record.end() || !found->is_object() || !found->contains("link") || !(*found)["link"].is_string()) {
        throw TemplateFieldError(std::string(key) + ": a link is expected");
    }
    return links.Resolve((*found)["link"].get<std::string>()).GetTransform();
}

}  // namespace

// Each call names a type as templates spell it and then chains its settings. Field binds a member,
// Custom receives the raw JSON, Link and LinkList receive resolved transforms, and LinkedCustom
// receives JSON together with the links. The strings belong to the data format: renaming a C++
// member is free, but changing a string makes templates that use the old one miss their setting.
void SpawnerTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;

    // The projectiles the level's content (its units' and its bosses' skills) pools.
    ProjectileTemplateTypes::Register();

    // The level's scene pool sits on the spawner: its spawn points' unit templates bake into it.
    ComponentTypeRegistry::Register<Pool::Scene::ScenePool>("ScenePool");
    // Copies a level wants beyond one per spawn point (a unit listed twice bakes two), so that a pool
    // started small at low quality still covers what the level has out at once.
    ComponentTypeRegistry::Register<Corvane::Pool::Scene::ForcefullyBaked>("ForcefullyBaked")
        .Custom("Entities", [](Corvane::Pool::Scene::ForcefullyBaked& b, const nlohmann::json& v) {
            if (!v.is_array()) throw TemplateFieldError("Entities: a list of unit template names is expected");
            // Emptied only after the type check, so a value that is not a list leaves the earlier
            // entries alone. A name that fails further on leaves the units read before it in the
            // list, and the error ends the load.
            b.Entities.clear();
            for (const nlohmann::json& item : v) {
                std::string name;
                Read(item, name);
                Unit::Entity* unit = UnitTemplates ? UnitTemplates(name) : nullptr;
                // An unknown unit stops the load here, so no null entry is ever added to the list
                // by this setting.
                if (unit == nullptr) throw TemplateFieldError("names the unit template '" + name + "', which the level has not loaded");
                b.Entities.push_back(unit);
            }
        });
    // The configuration links to spawners that may come later in the template, so its component
    // links accept none on the first binding. SpawnPointHolders, CoinTemplate and PowerUpTemplate
    // keep only the linked object and look for no component on it.
    ComponentTypeRegistry::Register<LevelConfig>("LevelConfig")
        .Field("MaxEnemiesAlive", &LevelConfig::MaxEnemiesAlive)
        .Custom("WorldCachedData",
                [](LevelConfig& c, const nlohmann::json& v) {
                    std::string name;
                    Read(v, name);
                    // The result is stored before it is tested, so a failed lookup leaves the
                    // field null and not at its former value. An unset hook counts as a failed
                    // lookup.
                    c.WorldCachedData = TextAssets ? TextAssets(name) : nullptr;
                    if (c.WorldCachedData == nullptr) {
                        throw TemplateFieldError("names the text asset '" + name + "', which the level has not loaded");
                    }
                })
        .Link("SpawnPointHolders", [](LevelConfig& c, Platform::Transform& t) { c.SpawnPointHolders = t.GetGameObject(); })
        .Link("BossSpawner", [](LevelConfig& c, Platform::Transform& t) { c.BossSpawner = t.GetGameObject()->GetComponent<BossSpawnPoint>(); })
        .Link("HiredBossSpawner",
              [](LevelConfig& c, Platform::Transform& t) { c.HiredBossSpawner = LaterComponentOn<HiredBossSpawnPoint>(t); })
        .LinkList("GuildBossSpawners",
                  [](LevelConfig& c, const std::vector<Platform::Transform*>& points) {
                      // The list is rebuilt at each binding. Three links bound twice give 3
                      // entries; without the clearing they would give 6, the first three of them
                      // possibly empty.
                      c.GuildBossSpawners.clear();
                      for (Platform::Transform* t : points) c.GuildBossSpawners.emplace_back(LaterComponentOn<GuildBossSpawnPoint>(*t));
                  })
        .LinkList("SpawnPointReferences",
                  [](LevelConfig& c, const std::vector<Platform::Transform*>& points) {
                      c.SpawnPointReferences.clear();
                      // Each link yields one entry, in template order, even when no spawn point is
                      // found on the object yet. The list's length therefore always equals the
                      // number of links.
                      for (Platform::Transform* t : points) c.SpawnPointReferences.emplace_back(LaterComponentOn<SpawnPoint>(*t));
                  })
        .Link("CutsceneHandler",
              [](LevelConfig& c, Platform::Transform& t) { c.CutsceneHandler = LaterComponentOn<Cutscenes::CutsceneHandler>(t); })
        .Field("AdditionalPanel", &LevelConfig::AdditionalPanel)
        .Link("CoinTemplate", [](LevelConfig& c, Platform::Transform& t) { c.CoinTemplate = t.GetGameObject(); })
        .Link("PowerUpTemplate", [](LevelConfig& c, Platform::Transform& t) { c.PowerUpTemplate = t.GetGameObject(); })
        .Custom("Minigame",
                [](LevelConfig& c, const nlohmann::json& v) {
                    // The check has to come before get<int>, which would quietly turn 1.5 into 1.
                    // A number written as text is refused here as well.
                    if (!v.is_number_integer()) throw TemplateFieldError("Minigame: a minigame number is expected");
                    const int value = v.get<int>();
                    using Unit::Encounters::MinigameType;
                    // The cast itself would take any integer, so the listed cases decide which
                    // numbers count. A number without a case falls out of the switch to the error
                    // below. A new minigame kind needs its case here before a template can use it.
                    switch (static_cast<MinigameType>(value)) {
                        case MinigameType::NONE:
                        case MinigameType::EXPLOSION_BARRELS:
                        case MinigameType::SMASH_TIME:
                        case MinigameType::SPELL_MEMORIZING:
                            c.Minigame = static_cast<MinigameType>(value);
                            return;
                    }
                    throw TemplateFieldError("Minigame: " + std::to_string(value) + " is no minigame");
                })
        .Custom("NeededSpawners",
                [](LevelConfig& c, const nlohmann::json& v) {
                    // The controller kinds by number; a number of no kind fails the load.
                    if (!v.is_array()) throw TemplateFieldError("NeededSpawners: a list of controller kinds is expected");
                    // Cleared once the value is known to be a list, so reading the setting again
                    // replaces the kinds instead of adding to them. An empty list is accepted and
                    // leaves no kinds.
                    c.NeededSpawners.clear();
                    for (const auto& kind : v) {
                        if (!kind.is_number_integer()) throw TemplateFieldError("NeededSpawners: a list of controller kinds is expected");
                        const int value = kind.get<int>();
                        // As with the minigame number, the cases are the list of accepted kinds,
                        // and a new controller kind has to be added before a template may ask for
                        // it. The default case turns every other number into an error.
                        switch (static_cast<Unit::EntityControllerType>(value)) {
                            case Unit::EntityControllerType::BasicUnitController:
                            case Unit::EntityControllerType::StationarySkilless:
                            case Unit::EntityControllerType::OutpostTowerBoss:
                            case Unit::EntityControllerType::Stationary:
                            case Unit::EntityControllerType::BossController:
                            case Unit::EntityControllerType::AIBossController:
                            case Unit::EntityControllerType::BallController:
                            case Unit::EntityControllerType::EBCannonController:
                            case Unit::EntityControllerType::HTHolesController:
                            case Unit::EntityControllerType::GRingController:
                            case Unit::EntityControllerType::EvilBossController:
                            case Unit::EntityControllerType::MultiplayerUnitController: break;
                            default: throw TemplateFieldError("NeededSpawners: " + std::to_string(value) + " is no controller kind");
                        }
                        // A kind given twice is kept twice, and the order of the template is
                        // preserved.
                        c.NeededSpawners.push_back(static_cast<Unit::EntityControllerType>(value));
                    }
                })
        .Field("HasDifficultyRamp", &LevelConfig::HasDifficultyRamp)
        .Field("HasDynamicDifficulty", &LevelConfig::HasDynamicDifficulty)
        // The ramp's settings; its curve stays the default one, from 0 at the start to 1 at the end.
        .Custom("DifficultyRamp",
                [](LevelConfig& c, const nlohmann::json& v) {
                    if (!v.is_object()) throw TemplateFieldError("DifficultyRamp: an object of ramp settings is expected");
                    // A reference into the configuration, so each setting is written in place.
                    // Settings the template leaves out keep their current values.
                    DifficultyRamperConfig& ramp = c.DifficultyRamp;
                    for (const auto& [name, value] : v.items()) {
                        try {
                            if (name == "MinimumLevel") {
                                Read(value, ramp.MinimumLevel);
                            } else if (name == "MaximumLevel") {
                                Read(value, ramp.MaximumLevel);
                            } else if (name == "DurationUntilMaxLevel") {
                                Read(value, ramp.DurationUntilMaxLevel);
                            } else if (name == "UpdateFrameInterval") {
                                Read(value, ramp.UpdateFrameInterval);
                            } else if (name == "ShowWarning") {
                                Read(value, ramp.ShowWarning);
                            } else {
                                throw TemplateFieldError("no setting of that name");
                            }
                        } catch (const TemplateFieldError& error) {
                            // The error is thrown again with the setting's name in front, because
                            // the inner one does not know where it happened. A setting called
                            // "Speed" is reported as "DifficultyRamp.Speed: no setting of that
                            // name". Errors of types other than TemplateFieldError pass through
                            // unchanged.
                            throw TemplateFieldError("DifficultyRamp." + name + ": " + error.what());
                        }
                    }
                })
        .Custom("Tiers", [](LevelConfig& c, const nlohmann::json& v) {
            if (!v.is_array()) throw Platform::TemplateFieldError("Tiers: a list of numbers is expected");
            c.Tiers.clear();
            for (const auto& tier : v) {
                // Whole numbers and fractions both count as numbers and end up as floats: 1 and
                // 2.5 become 1.0 and 2.5. A text or a null in the list fails the load.
                if (!tier.is_number()) throw Platform::TemplateFieldError("Tiers: a list of numbers is expected");
                c.Tiers.push_back(tier.get<float>());
            }
        });
    // These values sit in the nested Definition, which a single pointer to member of the component
    // cannot reach, so each field is given an accessor that returns a reference. The unary plus
    // turns the lambda into a plain function pointer.
    ComponentTypeRegistry::Register<GoToPositionSpawnOption>("GoToPositionSpawnOption")
        .Field("RemoveFromEntityAfterFinish", +[](GoToPositionSpawnOption& o) -> bool& { return o.Definition.RemoveFromEntityAfterFinish; })
        .Field("Priority", +[](GoToPositionSpawnOption& o) -> int& { return o.Definition.Priority; })
        .Field("Position", +[](GoToPositionSpawnOption& o) -> Platform::Vector3& { return o.Definition.Position; })
        .Link("PositionHolder", [](GoToPositionSpawnOption& o, Platform::Transform& t) { o.Definition.PositionHolder = &t; });
    // All four settings go through accessors into Definition, so a member renamed there needs a
    // change only inside the accessor and the data name stays.
    ComponentTypeRegistry::Register<WanderSpawnOption>("WanderSpawnOption")
        .Field("PriorityRefreshRate", +[](WanderSpawnOption& o) -> float& { return o.Definition.PriorityRefreshRate; })
        .Field("MaxWanderRange", +[](WanderSpawnOption& o) -> float& { return o.Definition.MaxWanderRange; })
        .Field("Cooldown", +[](WanderSpawnOption& o) -> float& { return o.Definition.Cooldown; })
        .Field("DefaultPriority", +[](WanderSpawnOption& o) -> int& { return o.Definition.DefaultPriority; });
    // Both links are strict: each must lead to an object that already carries its spawn point.
    // IsBossCompanion belongs to the component itself and is bound directly, while MaxDistance
    // lies in its Definition.
    ComponentTypeRegistry::Register<CompanionSpawnOption>("CompanionSpawnOption")
        .Field("MaxDistance", +[](CompanionSpawnOption& o) -> float& { return o.Definition.MaxDistance; })
        .Link("SpawnPointReference", [](CompanionSpawnOption& o, Platform::Transform& t) { o.SpawnPointReference = PointOn(t); })
        .Field("IsBossCompanion", &CompanionSpawnOption::IsBossCompanion)
        .Link("CompanionSpawnPoint", [](CompanionSpawnOption& o, Platform::Transform& t) { o.CompanionSpawnPoint = PointOn(t); });
    // The distance lies in the member Companion here and not in a Definition, though templates use
    // the same name, MaxDistance, for both companion options.
    ComponentTypeRegistry::Register<HiredBossCompanionOption>("HiredBossCompanionOption")
        .Field("MaxDistance", +[](HiredBossCompanionOption& o) -> float& { return o.Companion.MaxDistance; });
    // The boss spawn point kinds registered here take only their layer from the template.
    ComponentTypeRegistry::Register<BossSpawnPoint>("BossSpawnPoint").Field("Layer", &BossSpawnPoint::Layer);
    ComponentTypeRegistry::Register<HiredBossSpawnPoint>("HiredBossSpawnPoint").Field("Layer", &HiredBossSpawnPoint::Layer);
    ComponentTypeRegistry::Register<InitialTutorialBossSpawnPoint>("InitialTutorialBossSpawnPoint")
        .Field("Layer", +[](InitialTutorialBossSpawnPoint& p) -> std::string& { return p.Layer; });
    // The editing aids keep their fields so that templates keep their shape; in play they remove themselves.
    ComponentTypeRegistry::Register<DelayBaker>("DelayBaker").Field("DelayToAdd", &DelayBaker::DelayToAdd);
    ComponentTypeRegistry::Register<DropCalculator>("DropCalculator").Field("DesiredDropsPerRun", &DropCalculator::DesiredDropsPerRun);
    ComponentTypeRegistry::Register<LevelBaker>("LevelBaker").Field("NewLevel", &LevelBaker::NewLevel);
    // A type registered without settings can be named by a template but has nothing in it to set.
    // The name must stay registered for as long as templates carry the component.
    ComponentTypeRegistry::Register<UnitTierBaker>("UnitTierBaker");
    ComponentTypeRegistry::Register<SpawnPointColorHolder>("SpawnPointColorHolder");
    // All three links accept a missing component, so this one may stand before the configuration,
    // the pool and the objective points it refers to.
    ComponentTypeRegistry::Register<LevelStringBuilder>("LevelStringBuilder")
        .Link("LevelConfig", [](LevelStringBuilder& b, Platform::Transform& t) { b.LevelConfig = LaterComponentOn<LevelConfig>(t); })
        .Link("ScenePool", [](LevelStringBuilder& b, Platform::Transform& t) { b.ScenePool = LaterComponentOn<Pool::Scene::ScenePool>(t); })
        .LinkList("ObjectiveSpawnPointReferences", [](LevelStringBuilder& b, const std::vector<Platform::Transform*>& points) {
            // Filled anew at each binding, so entries that were empty the first time are replaced
            // by the components found the second time.
            b.ObjectiveSpawnPointReferences.clear();
            for (Platform::Transform* t : points) b.ObjectiveSpawnPointReferences.emplace_back(LaterComponentOn<ObjectiveSpawnPoint>(*t));
        });
    ComponentTypeRegistry::Register<SpawnPointGenerator>("SpawnPointGenerator");
    ComponentTypeRegistry::Register<FixSpawnPointPositions>("FixSpawnPointPositions");

    // Template names are flat while the values are nested, so each row reads straight into its
    // place: "Delay" goes to BaseConfig.Delay, but "Level" goes to BaseConfig.Options.Level. When
    // a value moves between the two, only its row has to follow and templates stay as they are.
    ComponentTypeRegistry::Register<SpawnPoint>("SpawnPoint")
        .Custom("ToSpawn",
                [](SpawnPoint& p, const nlohmann::json& v) {
                    std::string name;
                    Read(v, name);
                    Unit::Entity* unit = UnitTemplates ? UnitTemplates(name) : nullptr;
                    if (unit == nullptr) throw TemplateFieldError("names the unit template '" + name + "', which the level has not loaded");
                    // Set only after the lookup has succeeded, so a failed name leaves the unit
                    // that was there before.
                    p.BaseConfig.ToSpawn = unit;
                })
        .Custom("Delay", [](SpawnPoint& p, const nlohmann::json& v) { Read(v, p.BaseConfig.Delay); })
        .Custom("SpawnRadius", [](SpawnPoint& p, const nlohmann::json& v) { Read(v, p.BaseConfig.SpawnRadius); })
        .Custom("SpawnerType", [](SpawnPoint& p, const nlohmann::json& v) { Read(v, p.BaseConfig.SpawnerType); })
        .Custom("Level", [](SpawnPoint& p, const nlohmann::json& v) { Read(v, p.BaseConfig.Options.Level); })
        .Custom("LootChance", [](SpawnPoint& p, const nlohmann::json& v) { Read(v, p.BaseConfig.Options.LootChance); })
        .Custom("HasPoints", [](SpawnPoint& p, const nlohmann::json& v) { Read(v, p.BaseConfig.Options.HasPoints); })
        .Custom("Points", [](SpawnPoint& p, const nlohmann::json& v) { Read(v, p.BaseConfig.Options.Points); })
        .Custom("OverrideTeam", [](SpawnPoint& p, const nlohmann::json& v) { Read(v, p.BaseConfig.Options.OverrideTeam); })
        .Custom("TeamToSet", [](SpawnPoint& p, const nlohmann::json& v) { Read(v, p.BaseConfig.Options.TeamToSet); })
        .Custom("OverrideUnitLimit", [](SpawnPoint& p, const nlohmann::json& v) { Read(v, p.BaseConfig.Options.OverrideUnitLimit); })
        .Custom("SpawnPlayerAlly", [](SpawnPoint& p, const nlohmann::json& v) { Read(v, p.BaseConfig.SpawnPlayerAlly); })
        .Custom("IsConditional", [](SpawnPoint& p, const nlohmann::json& v) { Read(v, p.BaseConfig.IsConditional); })
        .Custom("HideTrackerIfInsideBounds", [](SpawnPoint& p, const nlohmann::json& v) { Read(v, p.BaseConfig.HideTrackerIfInsideBounds); })
        // The level's cutscene the point's first spawn on a device plays (by its index in the level's
        // cutscene handler), remembered under the unique name.
        .Custom("TriggerCutscenes", [](SpawnPoint& p, const nlohmann::json& v) { Read(v, p.BaseConfig.Options.TriggerCutscenes); })
        .Custom("CutsceneUniqueName", [](SpawnPoint& p, const nlohmann::json& v) { Read(v, p.BaseConfig.Options.CutsceneUniqueName); })
        .Custom("CutsceneIndex", [](SpawnPoint& p, const nlohmann::json& v) { Read(v, p.BaseConfig.Options.CutsceneIndex); })
        // The special units' extra references (the outpost tower boss: the spawn point of its tower
        // and the holder of its waypoints), carried to the unit's controller at the spawn.
        .LinkList("AditionalSpawnPoints",
                  [](SpawnPoint& p, const std::vector<Platform::Transform*>& points) {
                      auto& held = p.BaseConfig.AditionalReferences.AditionalSpawnPoints;
                      held.clear();
                      // Strict, unlike the point lists of LevelConfig: each extra spawn point must
                      // be on its object when this list is bound, or the load fails.
                      for (Platform::Transform* t : points) held.emplace_back(PointOn(*t));
                  })
        .LinkList("AditionalObjects",
                  [](SpawnPoint& p, const std::vector<Platform::Transform*>& objects) {
                      auto& held = p.BaseConfig.AditionalReferences.AditionalObjects;
                      held.clear();
                      // Only the object is kept, so nothing is demanded of what it carries. Order
                      // matters to a reader that picks entries by index, and it follows the
                      // template.
                      for (Platform::Transform* t : objects) held.emplace_back(t->GetGameObject());
                  })
        .Custom("AditionalTexts", [](SpawnPoint& p, const nlohmann::json& v) {
            if (!v.is_array()) throw TemplateFieldError("AditionalTexts: a list of texts is expected");
            auto& held = p.BaseConfig.AditionalReferences.AditionalTexts;
            held.clear();
            // Each text is added empty and then read in place, which keeps the order of the
            // template. Empty texts are kept as entries and not skipped.
            for (const auto& text : v) Read(text, held.emplace_back());
        });

    // This kind and the ones after it do not hold a unit to spawn; they refer to a SpawnPoint by
    // link. PointOn makes a link to any other object an error at load.
    ComponentTypeRegistry::Register<SerialSpawnPoint>("SerialSpawnPoint")
        .Link("SpawnPointReference", [](SerialSpawnPoint& k, Platform::Transform& t) { k.SpawnPointReference = PointOn(t); });
    // SpawnChance is bound as it stands: no range is checked here, so limits on it are a matter
    // for the code that uses it.
    ComponentTypeRegistry::Register<ChanceSpawnPoint>("ChanceSpawnPoint")
        .Link("SpawnPointReference", [](ChanceSpawnPoint& k, Platform::Transform& t) { k.SpawnPointReference = PointOn(t); })
        .Field("SpawnChance", &ChanceSpawnPoint::SpawnChance);
    ComponentTypeRegistry::Register<InfinitySpawnPoint>("InfinitySpawnPoint")
        .Link("ThisSpawnPointReference", [](InfinitySpawnPoint& k, Platform::Transform& t) { k.ThisSpawnPointReference = PointOn(t); })
        .Field("Cooldown", &InfinitySpawnPoint::Cooldown);
    // Both links ask only for a spawn point, so a template that swaps them loads without an error.
    // The two names are the only thing that tells the waiting point from the one it waits for.
    ComponentTypeRegistry::Register<OnDeathSpawnPoint>("OnDeathSpawnPoint")
        .Link("ThisSpawnPointReference", [](OnDeathSpawnPoint& k, Platform::Transform& t) { k.ThisSpawnPointReference = PointOn(t); })
        .Link("UnitToWaitDeathSpawnPoint", [](OnDeathSpawnPoint& k, Platform::Transform& t) { k.UnitToWaitDeathSpawnPoint = PointOn(t); })
        .Field("OnlyOnce", &OnDeathSpawnPoint::OnlyOnce);
    // Here too the two links are alike to the loader, and the value HealthToSpawn is taken over
    // without a check of its range.
    ComponentTypeRegistry::Register<OnHealthSpawnPoint>("OnHealthSpawnPoint")
        .Link("SpawnPointReference", [](OnHealthSpawnPoint& k, Platform::Transform& t) { k.SpawnPointReference = PointOn(t); })
        .Link("HeroSpawnPointReference", [](OnHealthSpawnPoint& k, Platform::Transform& t) { k.HeroSpawnPointReference = PointOn(t); })
        .Field("HealthToSpawn", &OnHealthSpawnPoint::HealthToSpawn);
    // The point of the component itself and the point whose health counts are separate links, each
    // of them strict. Neither is worked out from the object the component sits on.
    ComponentTypeRegistry::Register<OnHealthChangeSpawnPoint>("OnHealthChangeSpawnPoint")
        .Link("SpawnPointReferenceThis", [](OnHealthChangeSpawnPoint& k, Platform::Transform& t) { k.SpawnPointReferenceThis = PointOn(t); })
        .Link("SpawnPointReferenceOnHealth",
              [](OnHealthChangeSpawnPoint& k, Platform::Transform& t) { k.SpawnPointReferenceOnHealth = PointOn(t); })
        .Field("IntervalTime", &OnHealthChangeSpawnPoint::IntervalTime);
    // Built like OnDeathSpawnPoint, with the same OnlyOnce setting, but the second link has its
    // own name. A block copied from one kind to the other in a template needs that name changed.
    ComponentTypeRegistry::Register<OnCarrySpawnPoint>("OnCarrySpawnPoint")
        .Link("ThisSpawnPointReference", [](OnCarrySpawnPoint& k, Platform::Transform& t) { k.ThisSpawnPointReference = PointOn(t); })
        .Link("UnitToWaitCarrySpawnPoint", [](OnCarrySpawnPoint& k, Platform::Transform& t) { k.UnitToWaitCarrySpawnPoint = PointOn(t); })
        .Field("OnlyOnce", &OnCarrySpawnPoint::OnlyOnce);
    // The link is strict and must find its spawn point at once. The remaining settings are plain
    // members, and one that the template leaves out keeps the default of the class.
    ComponentTypeRegistry::Register<ObjectiveSpawnPoint>("ObjectiveSpawnPoint")
        .Link("SpawnPointReference", [](ObjectiveSpawnPoint& k, Platform::Transform& t) { k.SpawnPointReference = PointOn(t); })
        .Field("ObjectiveId", &ObjectiveSpawnPoint::ObjectiveId)
        .Field("OnlyOnce", &ObjectiveSpawnPoint::OnlyOnce)
        .Field("OnObjectiveStarted", &ObjectiveSpawnPoint::OnObjectiveStarted)
        .Field("OnObjectiveCompleted", &ObjectiveSpawnPoint::OnObjectiveCompleted)
        .Field("OnlyWhenIsAlive", &ObjectiveSpawnPoint::OnlyWhenIsAlive)
        .Field("TrackerIndex", &ObjectiveSpawnPoint::TrackerIndex);
    // Everything here lands in TriggerTriggerConfig. The radius and the box size are read
    // independently of IsBoxTrigger, so a template may hold both and the flag does not decide
    // which of them is loaded.
    ComponentTypeRegistry::Register<SpawnPointTrigger>("SpawnPointTrigger")
        .Custom("Radius", [](SpawnPointTrigger& k, const nlohmann::json& v) { Read(v, k.TriggerTriggerConfig.Radius); })
        .Custom("IsBoxTrigger", [](SpawnPointTrigger& k, const nlohmann::json& v) { Read(v, k.TriggerTriggerConfig.IsBoxTrigger); })
        .Custom("Size", [](SpawnPointTrigger& k, const nlohmann::json& v) { Read(v, k.TriggerTriggerConfig.Size); })
        .Custom("IsTriggeredByBoss", [](SpawnPointTrigger& k, const nlohmann::json& v) { Read(v, k.TriggerTriggerConfig.IsTriggeredByBoss); })
        .Custom("Specific", [](SpawnPointTrigger& k, const nlohmann::json& v) { Read(v, k.TriggerTriggerConfig.Specific); })
        .Custom("ResetYPosition", [](SpawnPointTrigger& k, const nlohmann::json& v) { Read(v, k.TriggerTriggerConfig.ResetYPosition); })
        .Custom("FramesToSkip", [](SpawnPointTrigger& k, const nlohmann::json& v) { Read(v, k.TriggerTriggerConfig.FramesToSkip); });
    // A soccer level's two goals (trigger areas) and the ball's spawn point.
    ComponentTypeRegistry::Register<Corvane::Level::SoccerReferences>("SoccerReferences")
        .Link("HeroesOwnGoal", [](Corvane::Level::SoccerReferences& r, Platform::Transform& t) { r.HeroesOwnGoal = TriggerOn(t); })
        .Link("BossOwnGoal", [](Corvane::Level::SoccerReferences& r, Platform::Transform& t) { r.BossOwnGoal = TriggerOn(t); })
        .Link("BallSpawnPoint", [](Corvane::Level::SoccerReferences& r, Platform::Transform& t) { r.BallSpawnPoint = PointOn(t); });
    // TriggersHolder takes the whole linked object and does not look for trigger areas on it, so a
    // holder without any still loads. The spawn point link, in contrast, must lead to a spawn
    // point.
    ComponentTypeRegistry::Register<TriggeredSpawnPoint>("TriggeredSpawnPoint")
        .Link("SpawnPointReference", [](TriggeredSpawnPoint& k, Platform::Transform& t) { k.SpawnPointReference = PointOn(t); })
        .Link("TriggersHolder", [](TriggeredSpawnPoint& k, Platform::Transform& t) { k.TriggersHolder = t.GetGameObject(); })
        .Field("CanTriggerMultipleTimes", &TriggeredSpawnPoint::CanTriggerMultipleTimes);
    // These two calls belong to the same registration, so a caller of Register does not have to
    // make them.
    RegisterOptionsAndTraps();
    RegisterUnitExtras();
    // Shares the link names of TriggeredSpawnPoint, with the same strict point and unchecked
    // holder, but takes an interval in place of the flag for repeated triggering.
    ComponentTypeRegistry::Register<TriggerStaySpawnPoint>("TriggerStaySpawnPoint")
        .Link("SpawnPointReference", [](TriggerStaySpawnPoint& k, Platform::Transform& t) { k.SpawnPointReference = PointOn(t); })
        .Link("TriggersHolder", [](TriggerStaySpawnPoint& k, Platform::Transform& t) { k.TriggersHolder = t.GetGameObject(); })
        .Field("Interval", &TriggerStaySpawnPoint::Interval);
}

// Links to components are all lenient in this function, in contrast to the spawn point kinds in
// Register. An option or trap may thus stand before the objects it refers to, and a link that
// finds no component leaves the reference empty instead of stopping the load.
void SpawnerTemplateTypes::RegisterOptionsAndTraps() {
    using Platform::ComponentTypeRegistry;
    ComponentTypeRegistry::Register<KillOnDeathGroupOption>("KillOnDeathGroupOption")
        .Link("ThisSpawnPointReference", [](KillOnDeathGroupOption& o, Platform::Transform& t) { o.ThisSpawnPointReference = LaterComponentOn<SpawnPoint>(t); })
        .LinkList("GroupToWaitDeathSpawnPoint",
                  [](KillOnDeathGroupOption& o, const std::vector<Platform::Transform*>& points) {
                      // The group is rebuilt from the links each time. Four links give four
                      // entries at either binding, and an entry whose point was not there at first
                      // is filled by the second.
                      o.GroupToWaitDeathSpawnPoint.clear();
                      for (Platform::Transform* t : points) o.GroupToWaitDeathSpawnPoint.emplace_back(LaterComponentOn<SpawnPoint>(*t));
                  })
        .Field("OnlyOnce", &KillOnDeathGroupOption::OnlyOnce);
    // The point is found leniently but the three units strictly, because units come from templates
    // loaded beforehand and not from this one. Waiting for a second binding would not help a
    // missing unit, so its name fails at once.
    ComponentTypeRegistry::Register<MinionSpawnPointOption>("MinionSpawnPointOption")
        .Link("SpawnPointReference", [](MinionSpawnPointOption& o, Platform::Transform& t) { o.SpawnPointReference = LaterComponentOn<SpawnPoint>(t); })
        .Custom("SkeletonMinion", [](MinionSpawnPointOption& o, const nlohmann::json& v) { o.SkeletonMinion = UnitTemplateNamed(v); })
        .Custom("DragonMinion", [](MinionSpawnPointOption& o, const nlohmann::json& v) { o.DragonMinion = UnitTemplateNamed(v); })
        .Custom("SquidMinion", [](MinionSpawnPointOption& o, const nlohmann::json& v) { o.SquidMinion = UnitTemplateNamed(v); });
    // The riders need LinkedCustom because their links sit inside records, where Link and LinkList
    // cannot reach them. The other settings are ordinary fields.
    ComponentTypeRegistry::Register<ParentSpawnOption>("ParentSpawnOption")
        .Link("SpawnPointReference", [](ParentSpawnOption& o, Platform::Transform& t) { o.SpawnPointReference = LaterComponentOn<SpawnPoint>(t); })
        .Field("KnockbackVelocityMultiplier", &ParentSpawnOption::KnockbackVelocityMultiplier)
        .Field("KnockbackHeightToSumToCurrentYOfChild", &ParentSpawnOption::KnockbackHeightToSumToCurrentYOfChild)
        .Field("KnockbackDistance", &ParentSpawnOption::KnockbackDistance)
        // Each rider: {"ChildSpawnPoint": {"link": point}, "ControllerToAddAfterParentDies": kind, "PlaceHolderName": part}.
        .LinkedCustom("ChildSpawnPoints", [](ParentSpawnOption& o, const nlohmann::json& v, const Platform::TemplateLinks& links) {
            if (!v.is_array()) throw TemplateFieldError("ChildSpawnPoints: a list of riders is expected");
            // Emptied before reading, so binding the riders again, which the lenient point lookup
            // below relies on, does not double them.
            o.ChildSpawnPoints.clear();
            for (const auto& rider : v) {
                if (!rider.is_object()) throw TemplateFieldError("ChildSpawnPoints: a rider record is expected");
                // The entry is created first and filled through this reference. It stays valid
                // because the list does not grow again until the next rider.
                ChildSpawnPointConfig& child = o.ChildSpawnPoints.emplace_back();
                // The one required part of a rider: a record without a proper link throws in
                // SpawnerLinked, while a linked object without a spawn point leaves none.
                child.ChildSpawnPoint = LaterComponentOn<SpawnPoint>(SpawnerLinked(rider, "ChildSpawnPoint", links));
                // This setting and the next may be left out. A rider that holds only its link
                // becomes an entry with the default controller kind and place holder name.
                if (rider.contains("ControllerToAddAfterParentDies")) Read(rider["ControllerToAddAfterParentDies"], child.ControllerToAddAfterParentDies);
                if (rider.contains("PlaceHolderName")) Read(rider["PlaceHolderName"], child.PlaceHolderName);
            }
        });
    // BossIsForcedTarget and TargetSpawnPoint are loaded independently, so a template can give
    // both. Nothing here decides between them.
    ComponentTypeRegistry::Register<SetForcedTargetSpawnOption>("SetForcedTargetSpawnOption")
        .Link("SpawnPointReference", [](SetForcedTargetSpawnOption& o, Platform::Transform& t) { o.SpawnPointReference = LaterComponentOn<SpawnPoint>(t); })
        .Field("BossIsForcedTarget", &SetForcedTargetSpawnOption::BossIsForcedTarget)
        .Link("TargetSpawnPoint", [](SetForcedTargetSpawnOption& o, Platform::Transform& t) { o.TargetSpawnPoint = LaterComponentOn<SpawnPoint>(t); });
    // The entity and the trigger to listen to are looked up leniently and may stay empty, whereas
    // FireGfx is the linked object itself. The times and the damage are taken as written.
    ComponentTypeRegistry::Register<TriggerDamage>("TriggerDamage")
        .Link("ThisEntity",
              [](TriggerDamage& k, Platform::Transform& t) { k.ThisEntity = LaterComponentOn<Unit::Entity>(t); })
        .Link("TriggerToListenTo", [](TriggerDamage& k, Platform::Transform& t) { k.TriggerToListenTo = LaterComponentOn<SpawnPointTrigger>(t); })
        .Link("FireGfx", [](TriggerDamage& k, Platform::Transform& t) { k.FireGfx = t.GetGameObject(); })
        .Field("TimeFiring", &TriggerDamage::TimeFiring)
        .Field("TimeToNextFire", &TriggerDamage::TimeToNextFire)
        .Field("DefaultDamage", &TriggerDamage::DefaultDamage);
    // ExplosionGfx asks for a handler component on the linked object, unlike FireGfx of
    // TriggerDamage, which keeps the object. An object without that handler leaves the effect
    // empty.
    ComponentTypeRegistry::Register<TriggerExplode>("TriggerExplode")
        .Field("Type", &TriggerExplode::Type)
        .Link("TriggerToListenTo", [](TriggerExplode& k, Platform::Transform& t) { k.TriggerToListenTo = LaterComponentOn<SpawnPointTrigger>(t); })
        .Link("ExplosionGfx", [](TriggerExplode& k, Platform::Transform& t) { k.ExplosionGfx = LaterComponentOn<Gfx::PoolableGFXHandler>(t); })
        .Field("ExplosionDelay", &TriggerExplode::ExplosionDelay)
        .Field("ExplosionRadius", &TriggerExplode::ExplosionRadius)
        .Field("ExplosionDamage", &TriggerExplode::ExplosionDamage)
        .Custom("DamageOptions", [](TriggerExplode& k, const nlohmann::json& v) {
            // The rows below capture this reference. They exist only for the duration of the call,
            // so it cannot outlive the component being filled.
            Unit::DamageOptions& o = k.DamageOptions;
            ReadNamedSettings(v, "DamageOptions",
                              {{"AlwaysKnockback", [&o](const nlohmann::json& x) { Read(x, o.AlwaysKnockback); }},
                               {"KnockbackDistance", [&o](const nlohmann::json& x) { Read(x, o.KnockbackDistance); }},
                               {"KnockbackHeight", [&o](const nlohmann::json& x) { Read(x, o.KnockbackHeight); }},
                               {"CanBeBlocked", [&o](const nlohmann::json& x) { Read(x, o.CanBeBlocked); }},
                               {"IgnoresArmor", [&o](const nlohmann::json& x) { Read(x, o.IgnoresArmor); }},
                               {"CanKill", [&o](const nlohmann::json& x) { Read(x, o.CanKill); }},
                               {"PlayDamageGfx", [&o](const nlohmann::json& x) { Read(x, o.PlayDamageGfx); }}});
        });
    // Constraints and Team belong to the point, while the boss itself is described by a nested
    // record with its own list of accepted names.
    ComponentTypeRegistry::Register<GuildBossSpawnPoint>("GuildBossSpawnPoint")
        .Field("Constraints", &GuildBossSpawnPoint::Constraints)
        .Field("Team", &GuildBossSpawnPoint::Team)
        .Custom("HiredBossInformation", [](GuildBossSpawnPoint& p, const nlohmann::json& v) {
            // The record is filled in place. A template that gives only "BossId" and "Experience"
            // changes those two and leaves the name, unit type and skills as they were.
            AuthoredBossRecord& boss = p.HiredBossInformation;
            ReadNamedSettings(v, "HiredBossInformation",
                              {{"BossId", [&boss](const nlohmann::json& x) { Read(x, boss.BossId); }},
                               {"BossName", [&boss](const nlohmann::json& x) { Read(x, boss.BossName); }},
                               {"UnitType", [&boss](const nlohmann::json& x) { Read(x, boss.UnitType); }},
                               {"Experience", [&boss](const nlohmann::json& x) { Read(x, boss.Experience); }},
                               {"UnlockedActiveSkills", [&boss](const nlohmann::json& x) {
                                    // The full path is written into the message because
                                    // ReadNamedSettings adds no name to an error that a row
                                    // throws.
                                    if (!x.is_array()) throw TemplateFieldError("HiredBossInformation.UnlockedActiveSkills: a list of skill ids is expected");
                                    // A given list replaces the earlier skills completely, and an
                                    // empty list leaves the boss with none. Leaving the setting
                                    // out keeps whatever was there.
                                    boss.UnlockedActiveSkills.clear();
                                    // Ids are stored in the order given, and a repeated id is
                                    // stored again.
                                    for (const auto& id : x) Read(id, boss.UnlockedActiveSkills.emplace_back());
                                }}});
        });
}

// The types of this function work on parts of a unit. Their component links are lenient, so a
// unit's pieces may come in any order within the template.
void SpawnerTemplateTypes::RegisterUnitExtras() {
    using Platform::ComponentTypeRegistry;
    // The engine parts the extras work on: a line to draw a path with, a cutter of the walkable area.
    if (ComponentTypeRegistry::Find("LineRenderer") == nullptr) ComponentTypeRegistry::Register<Platform::LineRenderer>("LineRenderer");
    // Asking the registry first lets a registration made elsewhere under this name stand, and it
    // also makes the step harmless to repeat. The line renderer above follows the same rule.
    if (ComponentTypeRegistry::Find("NavmeshCut") == nullptr) ComponentTypeRegistry::Register<Platform::Pathfinding::NavmeshCut>("NavmeshCut");
    ComponentTypeRegistry::Register<Unit::HideOnDeath>("HideOnDeath").Link("ToHide", [](Unit::HideOnDeath& h, Platform::Transform& t) {
        // Stays empty when the linked object carries no entity at the last binding; no error is
        // raised for it.
        h.ToHide = LaterComponentOn<Unit::Entity>(t);
    });
    ComponentTypeRegistry::Register<Unit::NavMeshCutDisableHack>("NavMeshCutDisableHack")
        .LinkList("NavmeshCut", [](Unit::NavMeshCutDisableHack& h, const std::vector<Platform::Transform*>& cutters) {
            // The list shares its name with the component type it holds. It is rebuilt at each
            // binding, so a cutter found late takes the place of its empty entry.
            h.NavmeshCut.clear();
            for (Platform::Transform* t : cutters) h.NavmeshCut.emplace_back(LaterComponentOn<Platform::Pathfinding::NavmeshCut>(*t));
        });
    // Templates must spell the type and RenderToUse exactly as they stand here, since names are
    // matched as text. Both links may find nothing at first and are bound again later.
    ComponentTypeRegistry::Register<Unit::RanderPath>("RanderPath")
        .Link("RenderToUse",
              [](Unit::RanderPath& r, Platform::Transform& t) { r.RenderToUse = LaterComponentOn<Platform::LineRenderer>(t); })
        .Link("Entity", [](Unit::RanderPath& r, Platform::Transform& t) { r.Entity = LaterComponentOn<Unit::Entity>(t); });
    ComponentTypeRegistry::Register<Unit::ExtraComponents>("ExtraComponents")
        .LinkList("ExtraReferences", [](Unit::ExtraComponents& e, const std::vector<Platform::Transform*>& objects) {
            // Emptied first so that a repeated binding does not list the objects twice. The
            // objects are kept without asking for a component, so each entry is set from the first
            // binding on.
            e.ExtraReferences.clear();
            for (Platform::Transform* t : objects) e.ExtraReferences.emplace_back(t->GetGameObject());
        });
}

}  // namespace Corvane::Gameplay::Level
