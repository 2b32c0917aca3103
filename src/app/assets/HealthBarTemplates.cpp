/*
 * Turns a bar type into an inactive bar ready for cloning: the unit configuration gives the path
 * for the type, the health bar bundle gives the JSON at that path, and the parsed template is
 * instantiated. Templates and instances sit in one map keyed by path, which Load fills and Release
 * empties. Load needs CVAssetManager::HealthBarsBundle open even for a template it has already
 * read. A pointer obtained from Load must not be used after Release.
 */
#include "app/assets/HealthBarTemplates.h"

#include <map>
#include <memory>
#include <string>

#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "items/config/UnitConfigurationAsset.h"
#include "level/presentation/EntityHealthBar.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/log/LogSink.h"

namespace Corvane::Assets {

using Gameplay::UI::InGame::HealthBar::EntityHealthBar;
using Gameplay::UI::InGame::HealthBar::HealthBarType;

namespace {

// A read template and the inactive instance the pools clone: an instance, because its links to the
// bar's parts are bound there; it goes with its scene and is made again when asked for later.
struct LoadedTemplate {
    std::shared_ptr<Platform::SceneTemplate> Template;
    Platform::ObjectRef<Platform::GameObject> Instance;
};

std::map<std::string, LoadedTemplate>& Loaded() {
    static std::map<std::string, LoadedTemplate> templates;
    return templates;
}

}  // namespace

namespace {

// Caches the configuration only when the first Get finds none; the result can still be null, which
// Load checks.
auto UnitConfig() {
    auto config = Util::Alias::Get<Configuration::UnitConfigurationAsset>();
    if (config == nullptr) {
        Util::Alias::Cache<Configuration::UnitConfigurationAsset>();
        config = Util::Alias::Get<Configuration::UnitConfigurationAsset>();
    }
    return config;
}

}  // namespace

bool HealthBarTemplates::Colors(Platform::Color& enemy, Platform::Color& allied) {
    // The configuration the start-up cached; a set-up before it keeps the colours held, unlogged.
    const auto config = Util::Alias::Get<Configuration::UnitConfigurationAsset>();
    if (config == nullptr) return false;
    enemy = config->HealthBarEnemyColor;
    allied = config->HealthBarAlliedColor;
    return true;
}

EntityHealthBar* HealthBarTemplates::Load(HealthBarType type) {
    const int key = static_cast<int>(type);
    // Returns nullptr so that a failing step of Load can log and leave in one statement.
    auto fail = [key](const std::string& why) {
        Platform::Debug::LogError("HealthBarTemplates: bar type " + std::to_string(key) + ": " + why);
        return nullptr;
    };
    const Platform::AssetBundle* bundle = CVAssetManager::HealthBarsBundle.get();
    if (bundle == nullptr) return fail("the health bar bundle is not open");
    const auto config = UnitConfig();
    if (config == nullptr) return fail("no unit configuration");
    const std::string* path = nullptr;
    // The first entry for the type wins, and types that share a path share one template and one
    // instance.
    for (const auto& entry : config->HealthBarPaths) {
        if (entry.Type == key) {
            path = &entry.Path;
            break;
        }
    }
    if (path == nullptr) return fail("no template path in the unit configuration");
    auto& loaded = Loaded();
    auto found = loaded.find(*path);
    // Only a template that was read and parsed enters the map, so after a failure the next call
    // tries the bundle again.
    if (found == loaded.end()) {
        auto json = bundle->ReadJson(*path);
        if (!json) return fail(json.Error);
        auto result = Platform::SceneTemplate::Parse(*json.Asset, *path);
        if (!result) return fail(result.Error);
        found = loaded.emplace(*path, LoadedTemplate{std::move(result.Asset), {}}).first;
    }
    LoadedTemplate& entry = found->second;
    // Null on first use and after the instance went with its scene; the kept template then makes a
    // new one without parsing again.
    if (entry.Instance.Get() == nullptr) {
        Platform::GameObject* instance = entry.Template->Instantiate();
        instance->SetActive(false);
        entry.Instance = instance;
    }
    EntityHealthBar* bar = entry.Instance->GetComponent<EntityHealthBar>();
    if (bar == nullptr) return fail("the template " + *path + " holds no EntityHealthBar");
    return bar;
}

void HealthBarTemplates::Release() {
    for (auto& [path, entry] : Loaded()) {
        // Destroying comes before the clear because the map holds the references that lead to the
        // instances.
        if (Platform::GameObject* instance = entry.Instance.Get(); instance != nullptr && !instance->IsDestroyPending()) Platform::Object::DestroyImmediate(instance);
    }
    Loaded().clear();
}

}  // namespace Corvane::Assets
