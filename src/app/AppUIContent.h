#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "ui/IUIContent.h"

namespace Platform {
class SceneTemplate;
}

namespace Corvane::App {

// The interface's content source: texts from the current language's table, bundles through the asset
// manager, and popup templates as scene templates of bundles, read once and kept for the run. A
// template that is missing or does not load is answered with none and an error in the log, so the
// popup handler stops waiting.
class AppUIContent final : public UI::IUIContent {
public:
    std::optional<std::string> Text(std::string_view key) const override;
    void LoadBundle(const std::string& bundleName, std::function<void()> loaded) override;
    void LoadTemplate(const std::string& bundleName, const std::string& assetName,
                      std::function<void(Platform::GameObject*)> loaded) override;
    // That template goes with the scene it was read in, and is read again in the next scene that asks
    // for it: for a popup a scene asks now and then (a purchase's confirmation), so nothing one scene
    // read of it stays in the next.
    void KeepWithItsScene(const std::string& bundleName, const std::string& assetName);

private:
    // Shared with the loads in flight, which may finish after this source is gone.
    // A template with the dormant instance handed out (its links bound to its own objects); the
    // instance is made again when a scene change took it.
    struct KeptTemplate {
        std::shared_ptr<Platform::SceneTemplate> Template;
        Platform::ObjectRef<Platform::GameObject> Instance;
        // The scene it was read in (its handle).
        int Scene = 0;
        Platform::GameObject* Get();
    };
    std::shared_ptr<std::map<std::string, KeptTemplate>> _templates = std::make_shared<std::map<std::string, KeptTemplate>>();
    // The templates that go with their scene, and the scene-unload subscription that lets them go.
    struct WithTheirScene {
        std::set<std::string> Keys;
        int Subscription = 0;
    };
    std::shared_ptr<WithTheirScene> _withTheirScene = std::make_shared<WithTheirScene>();
};

}  // namespace Corvane::App
