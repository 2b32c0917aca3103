/*
 * Answers the interface's text lookups and turns JSON scene templates of bundles into dormant
 * objects that popups are made from. The first load of a template reads and parses it and stores
 * it under "bundle/asset"; later loads find that entry and hand out its instance again. Every
 * answer comes through the asset manager's callback, which shares the template map with this
 * object. Keys marked to go with their scene are dropped from the map when that scene unloads, so
 * the next load reads them afresh.
 */
#include "app/AppUIContent.h"

#include "app/assets/CVAssetManager.h"
#include "app/localization/LocalizationUtil.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogSink.h"

namespace Corvane::App {

namespace {

// Hears the next scene unloads for the templates that go with their scene; asked anew at each such
// read, since an engine reset forgets the scenes' subscribers. The handler holds what it reads, so it
// never reaches a source that has gone.
template <class Templates, class Kept>
void WatchScenes(const std::shared_ptr<Templates>& templates, const std::shared_ptr<Kept>& kept) {
    // Dropping the previous subscription first leaves one handler, however many marked templates
    // are read; that one handler walks all marked keys.
    Platform::SceneManager::SceneUnloaded.Unsubscribe(kept->Subscription);
    kept->Subscription = Platform::SceneManager::SceneUnloaded.Subscribe([templates, kept](Platform::Scene& scene) {
        for (const std::string& key : kept->Keys) {
            auto it = templates->find(key);
            // A marked template read in another scene than the one unloading keeps its entry.
            if (it != templates->end() && it->second.Scene == scene.Handle()) templates->erase(it);
        }
    });
}

}  // namespace

// None means no table or no such key; a key whose text is empty still gives that empty text.
std::optional<std::string> AppUIContent::Text(std::string_view key) const {
    const auto& table = Localization::LocalizationUtil::Main;
    if (!table) return std::nullopt;
    auto it = table->Data.find(std::string(key));
    if (it == table->Data.end()) return std::nullopt;
    return it->second;
}

Platform::GameObject* AppUIContent::KeptTemplate::Get() {
    Platform::GameObject* instance = Instance.Get();
    // An instance already marked for destruction counts as gone, since handing it out would give
    // the caller an object about to vanish.
    if (instance == nullptr || instance->IsDestroyPending()) {
        instance = Template->Instantiate(nullptr);
        instance->SetActive(false);
        Instance = instance;
    }
    return instance;
}

void AppUIContent::LoadBundle(const std::string& bundleName, std::function<void()> loaded) {
    Assets::CVAssetManager::LoadAssetBundle(bundleName, [loaded](Assets::LoadedBundle) {
        if (loaded) loaded();
    });
}

// The callback gets null when the bundle, the JSON or the parsing fails, so a caller must check
// what it receives.
void AppUIContent::LoadTemplate(const std::string& bundleName, const std::string& assetName,
                                std::function<void(Platform::GameObject*)> loaded) {
    const std::string key = bundleName + "/" + assetName;
    if (_templates->count(key) > 0) {
        // Known already: answered in a later frame like every load, through the bundle's pump.
        Assets::CVAssetManager::LoadAssetBundle(bundleName, [templates = _templates, key, loaded](Assets::LoadedBundle) {
            // Looked up again by key because a scene unload may have erased the entry while the
            // load was under way.
            auto it = templates->find(key);
            if (loaded) loaded(it != templates->end() ? it->second.Get() : nullptr);
        });
        return;
    }
    Assets::CVAssetManager::LoadAssetBundle(bundleName, [templates = _templates, withScene = _withTheirScene, key, bundleName, assetName, loaded](Assets::LoadedBundle bundle) {
        Platform::GameObject* prototype = nullptr;
        if (bundle == nullptr) {
            Platform::Debug::LogError("Popup template '" + assetName + "': bundle '" + bundleName + "' did not open");
        } else {
            const auto json = bundle->ReadJson(assetName);
            if (!json) {
                Platform::Debug::LogError("Popup template '" + assetName + "' of bundle '" + bundleName + "': " + json.Error);
            } else {
                auto parsed = Platform::SceneTemplate::Parse(*json.Asset, key);
                if (!parsed) {
                    Platform::Debug::LogError(parsed.Error);
                } else {
                    // Two first loads of one key can both arrive here. The second replaces the
                    // template, but Get still returns the instance already made if it is alive.
                    KeptTemplate& kept = (*templates)[key];
                    kept.Template = parsed.Asset;
                    // This is the scene active when the load finishes, which may differ from the
                    // one that asked.
                    kept.Scene = Platform::SceneManager::GetActiveScene().Handle();
                    if (withScene->Keys.count(key) > 0) WatchScenes(templates, withScene);
                    prototype = kept.Get();
                }
            }
        }
        if (loaded) loaded(prototype);
    });
}

// Mark a template before it is loaded: the scene watch is set up only by a read that finds its key
// in this set.
void AppUIContent::KeepWithItsScene(const std::string& bundleName, const std::string& assetName) {
    _withTheirScene->Keys.insert(bundleName + "/" + assetName);
}

}  // namespace Corvane::App
