/*
 * Turns content folders into live scenes. Register ties scene names to builders; when the scene
 * manager runs one, Build reads the folder's root list, gets each template through TemplateOf and
 * instantiates it, and the lair then receives its extra screens. Two maps outlive a scene load:
 * the templates already read and the roots that are kept. Both last until Release, and the raw
 * template pointers handed out depend on the first.
 */
#include "game/GameScenes.h"

#include <map>
#include <memory>

#include "game/AchievementScreens.h"
#include "game/ArenaScene.h"
#include "game/GuildRaidMapScreen.h"
#include "game/InitialTutorialScene.h"
#include "game/LevelResultPanels.h"
#include "game/LevelScene.h"
#include "game/NewsBoardScreen.h"
#include "game/RankedScreens.h"
#include "game/SocialScreens.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/physics/LayerMask.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"

namespace Corvane::Game {

namespace {

// Relative to the asset loader's content root, and put before every folder that TemplateOf and
// Build read.
constexpr std::string_view ScenesFolder = "scenes";

// Read once for the run: a template keeps its dormant prototype across scene loads.
std::map<std::string, std::shared_ptr<Platform::SceneTemplate>, std::less<>>& Loaded() {
    // A function-local static is constructed at first use, so it does not depend on the order in
    // which other statics are set up.
    static std::map<std::string, std::shared_ptr<Platform::SceneTemplate>, std::less<>> loaded;
    return loaded;
}

// Finds a template in the cache or loads it. An entry with a slash replaces the folder: folder
// "lair" with entry "common/PopupHandler" gives path "scenes/common", name "PopupHandler" and key
// "scenes/common/PopupHandler", so every scene naming it shares one template. The folder then
// serves only the error text. A failed load is not cached, so the next request tries again.
const Platform::SceneTemplate* TemplateOf(std::string_view folder, std::string_view entry) {
    std::string path = std::string(ScenesFolder) + "/" + std::string(folder);
    std::string name(entry);
    if (const auto slash = name.rfind('/'); slash != std::string::npos) {
        path = std::string(ScenesFolder) + "/" + name.substr(0, slash);
        name = name.substr(slash + 1);
    }
    const std::string key = path + "/" + name;
    if (auto it = Loaded().find(key); it != Loaded().end()) return it->second.get();
    auto result = Platform::SceneTemplate::Load(path, name);
    if (!result.Asset) {
        Platform::Debug::LogError("scene '" + std::string(folder) + "': " + result.Error);
        return nullptr;
    }
    // The raw pointer is taken before the move, which leaves result.Asset empty; the map's shared
    // pointer then keeps the template alive.
    auto* loaded = result.Asset.get();
    Loaded().emplace(key, std::move(result.Asset));
    return loaded;
}

// The roots that live across scene loads, by template.
std::map<std::string, Platform::ObjectRef<Platform::GameObject>, std::less<>>& Kept() {
    static std::map<std::string, Platform::ObjectRef<Platform::GameObject>, std::less<>> kept;
    return kept;
}

// Drops Build's result, since a scene builder returns nothing and Build has already logged the
// reason for a failure.
void BuildInto(std::string_view folder) { GameScenes::Build(folder); }

// Looks at direct children only and returns the first match. A null parent gives null, so the
// result of a Find can be passed in unchecked.
Platform::GameObject* ChildNamed(Platform::GameObject* parent, std::string_view name) {
    if (parent == nullptr) return nullptr;
    Platform::Transform& transform = parent->GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        Platform::GameObject* child = transform.GetChild(i)->GetGameObject();
        if (child->Name() == name) return child;
    }
    return nullptr;
}

// The lair's social, news, ranked and guild raid screens are templates of their own, placed under the
// lair's root state as its substates (a link of one template cannot name another's objects).
void AddSocialScreens() {
    // This works only after the lair's roots are instantiated, because the state holder it
    // searches for is one of them.
    Platform::GameObject* lair = ChildNamed(Platform::GameObject::Find("UIStateHolder"), "Lair");
    auto* state = lair != nullptr ? lair->GetComponent<UI::CVUIState>() : nullptr;
    if (state == nullptr) {
        Platform::Debug::LogError("scene 'lair': no Lair state to add the social screens to");
        return;
    }
    SocialScreens::BuildInLair(state);
    NewsBoardScreen::BuildInLair(state);
    RankedScreens::BuildInLair(state);
    GuildRaidMapScreen::BuildInLair(state);
}

}  // namespace

void GameScenes::NameProjectLayers() {
    auto table = Platform::AssetLoader::ReadJson("engine", "layers");
    if (!table.Asset) {
        Platform::Debug::LogError("the project's layer names: " + table.Error);
        return;
    }
    const nlohmann::json& document = *table.Asset;
    // The checks run from left to right: indexing a const JSON object by a key it lacks is
    // undefined, so contains must come before the index.
    bool allNamed = document.is_object() && document.contains("Layers") && document["Layers"].is_array();
    if (allNamed) {
        for (const nlohmann::json& entry : document["Layers"]) {
            // One entry that is malformed or whose name has no layer yet is enough to load the
            // whole table, so the search stops there. An empty list leaves allNamed true and loads
            // nothing.
            if (!entry.is_object() || !entry.contains("Name") || !entry["Name"].is_string() ||
                Platform::LayerMask::NameToLayer(entry["Name"].get<std::string>()) < 0) {
                allNamed = false;
                break;
            }
        }
    }
    if (!allNamed) Platform::LayerMask::LoadTable(document.dump());
}

// Builds the roots in list order and stops at the first bad one. Roots placed before it stay in
// the scene, so false can mean a partly built scene.
bool GameScenes::Build(std::string_view folder) {
    // Done before any template is instantiated, so that layer names resolve for the objects about
    // to be made.
    NameProjectLayers();
    auto list = Platform::AssetLoader::ReadJson(std::string(ScenesFolder) + "/" + std::string(folder), "Scene");
    if (!list.Asset) {
        Platform::Debug::LogError("scene '" + std::string(folder) + "': " + list.Error);
        return false;
    }
    const nlohmann::json& document = *list.Asset;
    if (!document.is_object() || !document.contains("roots") || !document["roots"].is_array()) {
        Platform::Debug::LogError("scene '" + std::string(folder) + "': its Scene list has no \"roots\" list");
        return false;
    }
    for (const nlohmann::json& root : document["roots"]) {
        std::string name;
        bool kept = false;
        if (root.is_string()) {
            name = root.get<std::string>();
        } else if (root.is_object() && root.contains("template") && root["template"].is_string()) {
            name = root["template"].get<std::string>();
            kept = root.value("kept", false);
        } else {
            Platform::Debug::LogError("scene '" + std::string(folder) + "': a root is neither a template name nor {\"template\": name}");
            return false;
        }
        const Platform::SceneTemplate* sceneTemplate = TemplateOf(folder, name);
        if (sceneTemplate == nullptr) return false;
        // Indexing inserts an empty reference for a name not met before, so the first build of a
        // kept root falls through to Instantiate. The reference is bound into the map, so the
        // assignment after DontDestroyOnLoad is what the next build sees.
        auto& keptInstance = Kept()[sceneTemplate->Name()];
        // Skips only this root; the rest of the list is still built. Without it, returning to a
        // scene would add a second copy of a root that survived the load.
        if (kept && keptInstance.Get() != nullptr) continue;
        Platform::GameObject* instance = sceneTemplate->Instantiate();
        // A scene's objects carry the names its layout gives them.
        instance->SetName(sceneTemplate->Prototype()->Name());
        if (kept) {
            // A kept root is the run's, whichever scene loads next.
            Platform::Object::DontDestroyOnLoad(instance);
            keptInstance = instance;
        }
    }
    // Both lair additions follow the loop because they attach to objects the roots bring. A
    // missing Lair state is logged but does not make Build return false.
    if (folder == "lair") AddSocialScreens();
    if (folder == "lair") AchievementScreens::BuildInLair();
    return true;
}

const Platform::SceneTemplate* GameScenes::Template(std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return TemplateOf(path, path);
    // The whole path goes in as the entry, and TemplateOf splits it again: "common/SimplePopup"
    // gives folder "scenes/common" and name "SimplePopup". A path without a slash serves as both
    // folder and name.
    return TemplateOf(path.substr(0, slash), path);
}

Platform::GameObject* GameScenes::PlaceRoot(std::string_view path) {
    const Platform::SceneTemplate* sceneTemplate = Template(path);
    if (sceneTemplate == nullptr) return nullptr;
    Platform::GameObject* instance = sceneTemplate->Instantiate();
    instance->SetName(sceneTemplate->Prototype()->Name());
    return instance;
}

// Pointers from Template must not be used after this unless something else holds the template.
// Kept instances are forgotten, not destroyed here, so the next Build makes its kept roots anew.
void GameScenes::Release() {
    Loaded().clear();
    Kept().clear();
}

void GameScenes::Register() {
    using Platform::SceneManager;
    SceneManager::RegisterSceneBuilder(std::string(BootScene), [](Platform::Scene&) { BuildInto("boot"); });
    SceneManager::RegisterSceneBuilder(UI::CVUIStateMachine::LoadingSceneName, [](Platform::Scene&) {});
    SceneManager::RegisterSceneBuilder(std::string(CharacterSelectionScene), [](Platform::Scene&) { BuildInto("characterselection"); });
    // All six stage names lead to the same folder, so a stage differs in its scene name and not in
    // the content built here.
    for (std::string_view lair : LairStageScenes) SceneManager::RegisterSceneBuilder(std::string(lair), [](Platform::Scene&) { BuildInto("lair"); });
    SceneManager::RegisterSceneBuilder(std::string(MultiplayerLairScene), [](Platform::Scene&) { BuildInto("multiplayerlair"); });
    // The first level's world with the tutorial's pieces, and the menus' popups and roots.
    SceneManager::RegisterSceneBuilder(std::string(InitialTutorialScene), [](Platform::Scene&) {
        Game::InitialTutorialScene::Build();
        // The display is placed only after the content roots were built in full.
        if (GameScenes::Build("initialtutorial")) Game::InitialTutorialScene::PlaceDisplay();
    });
    // The arena of the player-against-player battles.
    ArenaScene::Register();
    // The level scene with its end-of-level panels and the popups of the menus.
    SceneManager::RegisterSceneBuilder(std::string(LevelScene::SceneName), [](Platform::Scene&) {
        LevelScene::Build();
        // The order matters: the level's world comes first, then the panels are bound, and the
        // "game" content is read only if binding succeeded. The cutscene and pause panels go under
        // substates, so they wait until the content is built.
        if (!LevelResultPanels::Bind() || !GameScenes::Build("game")) return;
        if (!LevelScene::PlaceCutscenePanel()) Platform::Debug::LogError("scene 'game': no cutscene panel under the cutscene substate");
        if (!LevelScene::PlacePausePanel()) Platform::Debug::LogError("scene 'game': no pause panel under the pause substate");
    });
}

}  // namespace Corvane::Game
