#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/HeadlessBossModels.h"
#include "game/HeadlessBossSkillServices.h"
#include "platform/engine/Component.h"
#include "platform/pathfinding/PathFinder.h"

namespace Platform {
class GameObject;
class SceneTemplate;
}  // namespace Platform
namespace Corvane::Gameplay::Unit {
class Entity;
}

namespace Corvane::Game {

// Loads the current level's content into the level scene on its first frame: enters the level's
// interface tree, builds the walking grid from the level's "World" asset, makes
// the unit templates its spawner names available, and hands the spawner template to the level's
// scene component, which sets the level up (the first level's scene, with InitialTutorialSceneConfig
// in its place, plays on an instance of the spawner kept under the loader's object). The content lives in the level's spawner folder
// (Level.SpawnersAssetBundleName): the spawner template (Level.SpawnersHolderName), the unit
// templates and text assets (the gzip world grid cache, "<name>.bytes") by the names the spawner
// gives, and "World", the walking grid:
//
//   { "Walkable": ["....", "..#.", ...] }
//
// (the walking grid is one unit a cell, centred on the origin, '#' not walkable). A missing or bad
// asset is logged and the level is not set up. The level's bosses wear the headless models of a
// source of the level's own, installed over the game's for the level's life (so the level's model
// requests go with it), and without boss skill services of the game's own their skills
// bake their events from those models and show through the level presentation. What boss skills
// show or launch by template id (effects, weapon models, bombs, projectiles) is the boss content's, listed in
// "boss/templates/Templates":
//
//   { "Templates": [ { "UniqueId": 7620, "Template": "ArcherBomb" }, ... ] }
//
// each a scene template of that folder (the Warrior's bait totem among them); a missing list or
// template is logged and only the skills that need it go without (the level is set up). The units
// a boss skill summons are that folder's unit templates by the name the skill gives ("DragonMinion"),
// which the boss skill services load when the skill bakes.
//
// Lifetime contract: the walking grid and templates stay until the next scene has loaded and the
// level scene has released the level (its units leave the grids first, and the world grid goes with
// the level's services); a second level load replaces them.
class LevelSceneLoader : public Platform::Component {
public:
    static constexpr std::string_view WorldAsset = "World";
    static constexpr std::string_view SkillTemplatesFolder = "boss/templates";
    static constexpr std::string_view SkillTemplatesAsset = "Templates";

    void Start() override;

    // Releases the grids and the unit templates of the last level (a no-op without one).
    static void ReleaseLevelContent();
    static bool HasLevelContent() { return _finder != nullptr; }
    // A template of the game's own folders that a level uses (the skill bar's): kept until the level's
    // content is released, when its prototype goes with the rest.
    static void KeepWithLevel(std::shared_ptr<Platform::SceneTemplate> kept) { _keptWithLevel.push_back(std::move(kept)); }

private:
    static bool LoadWorld(std::string_view folder);
    static Gameplay::Unit::Entity* UnitTemplate(std::string_view name);
    // A text asset of the level's folder ("<name>.bytes"), read each time it is asked for.
    static std::shared_ptr<const std::string> TextAssetBytes(std::string_view name);
    // Any template of the level's folder by name (effects, projectiles, bombs, units), loaded once.
    static Platform::GameObject* TemplateObject(std::string_view name);
    static void LoadBossSkillTemplates();

    // The boss models of a level, over the game's source while the level lives.
    static inline HeadlessBossModels _models;
    // The skills of those bosses bake their events from those models.
    static inline HeadlessBossSkillServices _skillServices;
    // The templates those services hand out, for the level.
    static inline std::vector<std::shared_ptr<Platform::SceneTemplate>> _skillTemplates;
    static inline std::vector<std::shared_ptr<Platform::SceneTemplate>> _keptWithLevel;
    static inline std::unique_ptr<Platform::Pathfinding::PathFinder> _finder;
    static inline std::string _folder;
    static inline std::map<std::string, std::shared_ptr<Platform::SceneTemplate>, std::less<>> _units;
    static inline int _sceneLoadedSubscription = 0;
};

}  // namespace Corvane::Game
