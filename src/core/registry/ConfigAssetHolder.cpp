/*
 * Puts one holder in charge for the run and fills its slots from the authored folder as it wakes.
 * The rows and scene-loaded actions are static, so they outlive any holder and must be registered
 * before a holder wakes to count in that fill.
 */
#include "core/registry/ConfigAssetHolder.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/LogSink.h"

namespace Corvane::Utils {

void ConfigAssetHolder::Awake() {
    // One holder serves the run: a scene's holder built while another lives (the one a session
    // already filled) leaves it in charge and goes with its scene, filling nothing.
    for (ConfigAssetHolder* other : Platform::Object::FindObjectsOfType<ConfigAssetHolder>()) {
        // A holder that stands aside is passed over, so a newcomer defers only to one that is in
        // charge.
        if (other == this || other->_standsAside) continue;
        _standsAside = true;
        MockupInstance(other);
        return;
    }
    Platform::Object::DontDestroyOnLoad(GetGameObject());
    _sceneLoadedSubscription = Platform::SceneManager::SceneLoaded.Subscribe([this](Platform::Scene&) { OnSceneLoaded(); });
    if (!AuthoredFolder.empty() && !LoadAuthored(AuthoredFolder)) {
        Platform::Debug::LogError("ConfigAssetHolder: some authored assets of \"" + AuthoredFolder + "\" did not load");
    }
}

void ConfigAssetHolder::OnDestroy() {
    if (_sceneLoadedSubscription != 0) Platform::SceneManager::SceneLoaded.Unsubscribe(_sceneLoadedSubscription);
    _sceneLoadedSubscription = 0;
    // A holder that stood aside never took charge, so its going must not run the base class's
    // teardown.
    if (_standsAside) return;
    SingletonComponent<ConfigAssetHolder>::OnDestroy();
}

void ConfigAssetHolder::OnSceneLoaded() {
    for (auto action : _sceneLoadedActions) action();
}

void ConfigAssetHolder::RegisterSceneLoadedAction(void (*action)()) {
    if (action != nullptr) _sceneLoadedActions.push_back(action);
}

void ConfigAssetHolder::ForgetRegistrations() {
    _authored.Clear();
    _sceneLoadedActions.clear();
}

bool ConfigAssetHolder::LoadAuthored(std::string_view folder) {
    bool ok = true;
    for (std::size_t i = 0; i < _authored.Size(); ++i) {
        const AuthoredRow& row = _authored[i];
        if (!row.Required && !Platform::AssetLoader::Exists(folder, row.Name)) continue;
        // Load stands before ok so that it still runs after an earlier failure, and one pass
        // reports every bad row.
        ok = row.Load(*this, folder) && ok;
    }
    return ok;
}

}  // namespace Corvane::Utils
