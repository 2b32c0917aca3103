#pragma once

#include <map>
#include <memory>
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

private:
    // Shared with the loads in flight, which may finish after this source is gone.
    // A template with the dormant instance handed out (its links bound to its own objects); the
    // instance is made again when a scene change took it.
    struct KeptTemplate {
        std::shared_ptr<Platform::SceneTemplate> Template;
        Platform::ObjectRef<Platform::GameObject> Instance;
        Platform::GameObject* Get();
    };
    std::shared_ptr<std::map<std::string, KeptTemplate>> _templates = std::make_shared<std::map<std::string, KeptTemplate>>();
};

}  // namespace Corvane::App
