#include "app/AppUIContent.h"

#include "app/assets/CVAssetManager.h"
#include "app/localization/LocalizationUtil.h"
#include "platform/log/LogSink.h"

namespace Corvane::App {

std::optional<std::string> AppUIContent::Text(std::string_view key) const {
    const auto& table = Localization::LocalizationUtil::Main;
    if (!table) return std::nullopt;
    auto it = table->Data.find(std::string(key));
    if (it == table->Data.end()) return std::nullopt;
    return it->second;
}

void AppUIContent::LoadBundle(const std::string& bundleName, std::function<void()> loaded) {
    Assets::CVAssetManager::LoadAssetBundle(bundleName, [loaded](Assets::LoadedBundle) {
        if (loaded) loaded();
    });
}

void AppUIContent::LoadTemplate(const std::string& bundleName, const std::string& assetName,
                                std::function<void(Platform::GameObject*)> loaded) {
    Platform::Debug::LogError("Popup template '" + assetName + "' of bundle '" + bundleName +
                              "': bundle templates are not available yet");
    // Answered with nothing, so the popup handler stops waiting instead of blocking every state change.
    if (loaded) loaded(nullptr);
}

}  // namespace Corvane::App
