/*
 * Brings a level's content into its scene and takes it out again. Start clears the last level's
 * content, builds the walking grid, publishes the template and text lookups, installs the boss
 * models and skill services, and then hands the spawner to the scene component. That order
 * matters, because the spawner's names are resolved through lookups that read _folder. The state
 * is static, so one level's content exists at a time and ReleaseLevelContent can run from the
 * scene-loaded event after the loader itself is gone.
 */
#include "game/LevelSceneLoader.h"

#include <map>
#include <string>
#include <vector>

#include "level/flow/projectiles/BossProjectileTemplates.h"
#include "level/flow/scene/GameplaySceneConfig.h"
#include "level/flow/scene/InitialTutorialSceneConfig.h"
#include "level/flow/scene/LevelManager.h"
#include "level/flow/scene/SpawnerTemplateTypes.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/assets/TextAsset.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/pathfinding/PathFinder.h"
#include "ui/CVUIStateHolder.h"
#include "units/core/Entity.h"
#include "units/npc/archetypes/NpcTemplateTypes.h"

namespace Corvane::Game {

namespace {

void LogError(const std::string& message) { Platform::Debug::LogError("LevelSceneLoader: " + message); }

}  // namespace

void LevelSceneLoader::Start() {
    UI::CVUIStateHolder::Setup();
    // Clears first, so that a level entered right after another does not find its cached units,
    // and the old scene-loaded subscription cannot release the new content.
    ReleaseLevelContent();
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    auto* scene = GetGameObject()->GetComponent<Level::GameplaySceneConfig>();
    auto* tutorial = GetGameObject()->GetComponent<Level::InitialTutorialSceneConfig>();
    // Past this test at least one of the two components exists, which is why a null scene below
    // means that tutorial can be used.
    if (level == nullptr || (scene == nullptr && tutorial == nullptr)) {
        LogError(level == nullptr ? "no level is being entered" : "the level scene has no scene component");
        return;
    }
    const std::string folder = level->SpawnersAssetBundleName;
    // A bad grid ends the load before any lookup or service is installed.
    if (!LoadWorld(folder)) return;
    // Set before the lookups are published, since UnitTemplate, TemplateObject and TextAssetBytes
    // read their folder from here.
    _folder = folder;
    Gameplay::Level::SpawnerTemplateTypes::UnitTemplates = &LevelSceneLoader::UnitTemplate;
    Gameplay::Level::SpawnerTemplateTypes::TextAssets = &LevelSceneLoader::TextAssetBytes;
    Gameplay::Unit::Npc::NpcTemplateTypes::Templates = &LevelSceneLoader::TemplateObject;
    _models.Install();
    _skillServices.Install();
    LoadBossSkillTemplates();
    auto spawner = Platform::SceneTemplate::Load(folder, level->SpawnersHolderName);
    if (spawner && scene == nullptr) {
        // The first level's scene plays on the loaded spawner itself, which goes with the scene's object.
        Platform::GameObject* loaded = spawner.Asset->Instantiate();
        loaded->GetTransform().SetParent(&GetGameObject()->GetTransform(), false);
        tutorial->SpawnerLoaded(*loaded);
    } else if (spawner) {
        // The scene copies what it is given; the loaded copy goes at once.
        Platform::GameObject* loaded = spawner.Asset->Instantiate();
        scene->SpawnerLoaded(*loaded);
        Platform::Object::Destroy(loaded);
    } else {
        LogError(spawner.Error);
    }
    // The content goes after the next load, once the level scene (which heard of the load first) has
    // released the level and its units have left the grids.
    _sceneLoadedSubscription = Platform::SceneManager::SceneLoaded.Subscribe([](Platform::Scene&) { ReleaseLevelContent(); });
}

// Checks the whole grid before a finder is made, so a false return leaves _finder as it was.
bool LevelSceneLoader::LoadWorld(std::string_view folder) {
    auto document = Platform::AssetLoader::ReadJson(folder, WorldAsset);
    if (!document) {
        LogError(document.Error);
        return false;
    }
    const nlohmann::json& world = *document.Asset;
    // Only the walking grid: the world grid (its size and cells) comes from the level's gzip cache.
    const auto rows = world.is_object() ? world.find("Walkable") : world.end();
    if (!world.is_object() || rows == world.end() || !rows->is_array() || rows->empty()) {
        LogError(std::string(folder) + "/World: Walkable (rows of cells) is expected");
        return false;
    }
    std::vector<std::string> lines;
    std::size_t width = 0;
    for (const auto& row : *rows) {
        // Empty rows are refused too, so the width is at least 1 once the loop ends.
        if (!row.is_string() || row.get_ref<const std::string&>().empty()) {
            LogError(std::string(folder) + "/World: every Walkable row is a text of cells");
            return false;
        }
        lines.push_back(row.get<std::string>());
        width = std::max(width, lines.back().size());
    }
    // Bounds the cell count and keeps the casts to int below in range.
    if (width > 1024 || lines.size() > 1024) {
        LogError(std::string(folder) + "/World: the walking grid is larger than 1024 cells a side");
        return false;
    }
    _finder = std::make_unique<Platform::Pathfinding::PathFinder>();
    _finder->MakeActive();
    auto& graph = _finder->AddGridGraph(static_cast<int>(width), static_cast<int>(lines.size()), 1.0f, Platform::Vector3::zero);
    for (std::size_t z = 0; z < lines.size(); ++z) {
        for (std::size_t x = 0; x < width; ++x) {
            // The first row is z = 0 and the first character x = 0. With the rows "...." and
            // "..#." the cell x = 2, z = 1 is blocked. Rows may differ in length: beside a row of
            // 4, a row of 3 is blocked at x = 3.
            graph.SetWalkable(static_cast<int>(x), static_cast<int>(z), x < lines[z].size() && lines[z][x] != '#');
        }
    }
    // The engine is given a raw pointer while _finder stays the owner, so the service has to be
    // removed before _finder is reset.
    Platform::Engine::AddService(_finder.get());
    return true;
}

// Fills both the skill services and the projectile templates from one list. A bad list or entry is
// logged and passed over, and Start goes on.
void LevelSceneLoader::LoadBossSkillTemplates() {
    auto document = Platform::AssetLoader::ReadJson(SkillTemplatesFolder, SkillTemplatesAsset);
    if (!document) {
        LogError(document.Error);
        return;
    }
    const nlohmann::json& list = *document.Asset;
    const auto entries = list.is_object() ? list.find("Templates") : list.end();
    if (!list.is_object() || entries == list.end() || !entries->is_array()) {
        LogError(std::string(SkillTemplatesFolder) + "/Templates: a list \"Templates\" of UniqueId and Template is expected");
        return;
    }
    // Several ids may name one template (a template of several projectiles): it loads once.
    std::map<std::string, Platform::GameObject*, std::less<>> loadedByName;
    for (const auto& entry : *entries) {
        const auto id = entry.is_object() ? entry.find("UniqueId") : entry.end();
        const auto name = entry.is_object() ? entry.find("Template") : entry.end();
        // The object test stands first so that the iterators are read only when they belong to an
        // entry with fields. An id written as 7620.0 or as text is refused.
        if (!entry.is_object() || id == entry.end() || !id->is_number_integer() || name == entry.end() || !name->is_string()) {
            LogError(std::string(SkillTemplatesFolder) + "/Templates: an entry without a whole UniqueId and a Template name");
            continue;
        }
        const std::string& templateName = name->get_ref<const std::string&>();
        auto known = loadedByName.find(templateName);
        // If ids 1 and 2 both name "ArcherBomb", the first loads it and the second finds its
        // prototype here, so both ids share one object. A name that failed is not remembered, so
        // the next entry with it tries again.
        if (known == loadedByName.end()) {
            auto loaded = Platform::SceneTemplate::Load(SkillTemplatesFolder, templateName);
            if (!loaded) {
                LogError(loaded.Error);
                continue;
            }
            // The prototype is read before the asset is moved into _skillTemplates, which then
            // keeps it alive for the level.
            known = loadedByName.emplace(templateName, loaded.Asset->Prototype()).first;
            _skillTemplates.push_back(std::move(loaded.Asset));
        }
        if (Platform::GameObject* prototype = known->second) {
            _skillServices.AddTemplate(id->get<int>(), *prototype);
            Gameplay::Level::BossProjectileTemplates::Add(id->get<int>(), *prototype);
        }
    }
}

std::shared_ptr<const std::string> LevelSceneLoader::TextAssetBytes(std::string_view name) {
    auto loaded = Platform::TextAsset::Read(_folder, name);
    if (!loaded) {
        LogError(loaded.Error);
        return nullptr;
    }
    return loaded.Asset;
}

// Null either when the template cannot be loaded or when its root has no Entity.
Gameplay::Unit::Entity* LevelSceneLoader::UnitTemplate(std::string_view name) {
    Platform::GameObject* prototype = TemplateObject(name);
    return prototype != nullptr ? prototype->GetComponent<Gameplay::Unit::Entity>() : nullptr;
}

// Hands out the prototype itself, shared by all who ask for that name and owned by _units, so the
// pointer ends with ReleaseLevelContent. A failed load is not cached and is tried again on the
// next request.
Platform::GameObject* LevelSceneLoader::TemplateObject(std::string_view name) {
    auto found = _units.find(name);
    if (found == _units.end()) {
        auto loaded = Platform::SceneTemplate::Load(_folder, name);
        if (!loaded) {
            LogError(loaded.Error);
            return nullptr;
        }
        found = _units.emplace(std::string(name), std::move(loaded.Asset)).first;
    }
    return found->second->Prototype();
}

void LevelSceneLoader::ReleaseLevelContent() {
    // An id of 0 means that nothing is subscribed.
    if (_sceneLoadedSubscription != 0) {
        Platform::SceneManager::SceneLoaded.Unsubscribe(_sceneLoadedSubscription);
        _sceneLoadedSubscription = 0;
    }
    // The lookups are withdrawn before _units is cleared, so they cannot be used to fill the map
    // again for a level that has gone.
    if (Gameplay::Level::SpawnerTemplateTypes::UnitTemplates) Gameplay::Level::SpawnerTemplateTypes::UnitTemplates = {};
    if (Gameplay::Level::SpawnerTemplateTypes::TextAssets) Gameplay::Level::SpawnerTemplateTypes::TextAssets = {};
    if (Gameplay::Unit::Npc::NpcTemplateTypes::Templates) Gameplay::Unit::Npc::NpcTemplateTypes::Templates = {};
    _units.clear();
    _models.Uninstall();
    _skillServices.Uninstall();
    // The services and the projectile list hold prototypes owned by _skillTemplates, so both are
    // emptied before that owner lets go.
    _skillServices.ClearTemplates();
    Gameplay::Level::BossProjectileTemplates::Clear();
    _skillTemplates.clear();
    _keptWithLevel.clear();
    if (_finder != nullptr) {
        // Taken out of the engine first, which would otherwise be left holding a destroyed finder.
        Platform::Engine::RemoveService(_finder.get());
        _finder.reset();
    }
    _folder.clear();
}

}  // namespace Corvane::Game
