#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {
class GameObject;
}

namespace Corvane::UI {

// What the interface needs of the content layer above it (the asset manager and the localised texts),
// installed by the composition root. Loads call back a frame or more later; a load that fails is the
// asset manager's to report (with its retry popups) and never calls back.
class IUIContent {
public:
    virtual ~IUIContent() = default;

    // The text of a key of the current language's main table; nothing while no table is loaded or
    // when the table lacks the key.
    virtual std::optional<std::string> Text(std::string_view key) const = 0;
    // A bundle with its dependencies; `loaded` runs once it is in memory.
    virtual void LoadBundle(const std::string& bundleName, std::function<void()> loaded) = 0;
    // The template object named `assetName` of a bundle.
    virtual void LoadTemplate(const std::string& bundleName, const std::string& assetName,
                              std::function<void(Platform::GameObject*)> loaded) = 0;
};

// The installed content source; none in tests that do not install one (texts then read as absent and
// loads never arrive).
class UIContent {
public:
    static IUIContent* Get() { return _content; }
    static void Install(IUIContent* content) { _content = content; }
    // The key's text, or the empty text.
    static std::string TextOrEmpty(std::string_view key) {
        if (_content == nullptr) return {};
        auto text = _content->Text(key);
        return text ? *text : std::string();
    }

private:
    static inline IUIContent* _content = nullptr;
};

}  // namespace Corvane::UI
