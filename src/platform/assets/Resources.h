#pragma once

#include "platform/assets/AssetLoader.h"

#include <string_view>

namespace Platform {

// Built-in resources: assets that ship inside the application rather than in a bundle, looked up by
// a path such as "Misc/ErrorConfig" under the content folder's "Resources".
class Resources {
public:
    static constexpr std::string_view Folder = "Resources";

    template <class T>
    static AssetResult<T> Load(std::string_view path) {
        return AssetLoader::Load<T>(Folder, path);
    }

    static bool Exists(std::string_view path) { return AssetLoader::Exists(Folder, path); }
};

}  // namespace Platform
