/*
 * Builds an inactive scene instance for each request from templates kept in one static map. A
 * request goes through the bundle load first, even for a template already kept; the asset is read
 * and parsed when the map has no entry for it. Load fills the map and Release empties it.
 */
#include "app/assets/TooltipTemplates.h"

#include <map>
#include <memory>

#include "app/assets/CVAssetManager.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"

namespace Corvane::Assets {

namespace {

std::map<std::string, std::shared_ptr<Platform::SceneTemplate>>& Read() {
    static std::map<std::string, std::shared_ptr<Platform::SceneTemplate>> templates;
    return templates;
}

}  // namespace

void TooltipTemplates::Load(const std::string& bundle, const std::string& asset,
                            std::function<void(Platform::GameObject*)> arrived) {
    // The names and the callback are captured by value, so they outlive this call if the bundle
    // arrives later.
    CVAssetManager::LoadAssetBundle(bundle, [bundle, asset, arrived = std::move(arrived)](LoadedBundle loaded) {
        auto fail = [&](const std::string& why) {
            Platform::Debug::LogError("TooltipTemplates: " + bundle + "/" + asset + ": " + why);
        };
        if (!loaded) return fail("the bundle did not load");
        const std::string key = bundle + "/" + asset;
        auto found = Read().find(key);
        if (found == Read().end()) {
            auto json = loaded->ReadJson(asset);
            if (!json) return fail(json.Error);
            auto result = Platform::SceneTemplate::Parse(*json.Asset, asset);
            if (!result) return fail(result.Error);
            // Stored after a successful parse, so a failed asset leaves no entry and the next
            // request tries it again.
            found = Read().emplace(key, std::move(result.Asset)).first;
        }
        Platform::GameObject* instance = found->second->Instantiate();
        instance->SetActive(false);
        if (arrived) arrived(instance);
    });
}

void TooltipTemplates::Release() { Read().clear(); }

}  // namespace Corvane::Assets
