#pragma once

#include "ui/IUIContent.h"

namespace Corvane::App {

// The interface's content source: texts from the current language's table, bundles through the asset
// manager. Popup templates from bundles wait for the scene-template format; until then a request for
// one is answered with no template and an error in the log.
class AppUIContent final : public UI::IUIContent {
public:
    std::optional<std::string> Text(std::string_view key) const override;
    void LoadBundle(const std::string& bundleName, std::function<void()> loaded) override;
    void LoadTemplate(const std::string& bundleName, const std::string& assetName,
                      std::function<void(Platform::GameObject*)> loaded) override;
};

}  // namespace Corvane::App
