#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Platform {
class GameObject;
}

namespace Corvane::Units::Items {

// Where model dressing gets its bundles, piece models and animation controllers. Every request
// answers in a later frame, at most once, and never after it was withdrawn. The asset layer installs
// the implementation in Current.
class IModelAssetSource {
public:
    virtual ~IModelAssetSource() = default;

    // Asks for the bundles with their dependencies; `done` runs once all have arrived. Returns the
    // request's handle (never 0).
    virtual int RequestBundles(const std::vector<std::string>& bundles, std::function<void()> done) = 0;
    // Instantiates the named model of a bundle; `done` receives the new object, which the caller then
    // owns, or null when the asset is missing.
    virtual int LoadModel(const std::string& bundle, const std::string& asset, std::function<void(Platform::GameObject*)> done) = 0;
    // Loads an animation controller; `done` says whether it was found.
    virtual int LoadController(const std::string& bundle, const std::string& asset, std::function<void(bool)> done) = 0;
    // Withdraws a request: its `done` never runs.
    virtual void Cancel(int handle) = 0;

    static inline IModelAssetSource* Current = nullptr;
};

}  // namespace Corvane::Units::Items
