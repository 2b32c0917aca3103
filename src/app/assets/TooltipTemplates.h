#pragma once

#include <functional>
#include <string>

namespace Platform {
class GameObject;
}

namespace Corvane::Assets {

// Tooltip templates read out of a bundle on demand (the multiplayer tooltips): the bundle is loaded with
// its dependencies, the named template read and an inactive instance handed over. Each template read is
// kept for the run, so its instance's links stay bound.
class TooltipTemplates {
public:
    // A failure (bundle, missing or unreadable template) is logged and never calls back.
    static void Load(const std::string& bundle, const std::string& asset, std::function<void(Platform::GameObject*)> arrived);
    static void Release();
};

}  // namespace Corvane::Assets
