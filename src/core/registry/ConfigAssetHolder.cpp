#include "core/registry/ConfigAssetHolder.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogSink.h"

namespace Corvane::Utils {

void ConfigAssetHolder::Awake() {
    Platform::Object::DontDestroyOnLoad(GetGameObject());
    _sceneLoadedSubscription = Platform::SceneManager::SceneLoaded.Subscribe([this](Platform::Scene&) { OnSceneLoaded(); });
}

void ConfigAssetHolder::OnDestroy() {
    if (_sceneLoadedSubscription != 0) Platform::SceneManager::SceneLoaded.Unsubscribe(_sceneLoadedSubscription);
    _sceneLoadedSubscription = 0;
    SingletonComponent<ConfigAssetHolder>::OnDestroy();
}

void ConfigAssetHolder::OnSceneLoaded() {
    for (auto action : _sceneLoadedActions) action();
}

void ConfigAssetHolder::RegisterSceneLoadedAction(void (*action)()) {
    if (action != nullptr) _sceneLoadedActions.push_back(action);
}

bool ConfigAssetHolder::AddAuthored(std::type_index key, std::string_view typeName, std::string_view name,
                                    bool required, bool (*load)(ConfigAssetHolder&, std::string_view)) {
    for (const AuthoredRow& row : _authored) {
        if (row.Key == key) {
            Platform::Debug::LogError("ConfigAssetHolder: " + std::string(typeName) +
                                      " is registered twice; the second is ignored");
            return false;
        }
    }
    _authored.push_back(AuthoredRow{key, std::string(typeName), std::string(name), required, load});
    return true;
}

void ConfigAssetHolder::ForgetRegistrations() {
    _authored.clear();
    _sceneLoadedActions.clear();
}

bool ConfigAssetHolder::LoadAuthored(std::string_view folder) {
    bool ok = true;
    for (std::size_t i = 0; i < _authored.size(); ++i) {
        const AuthoredRow& row = _authored[i];
        if (!row.Required && !Platform::AssetLoader::Exists(folder, row.Name)) continue;
        ok = row.Load(*this, folder) && ok;
    }
    return ok;
}

}  // namespace Corvane::Utils
