#pragma once

#include <string>
#include <string_view>

#include "platform/assets/AssetResult.h"

namespace Platform {

// A text asset of the content folder kept as raw bytes: "<root>/<folder>/<name>.bytes", as bundles
// keep theirs (a gzip world grid cache, for instance).
class TextAsset {
public:
    // The file's bytes; a name that could reach outside the content folder or a file that cannot be
    // read is an error naming the asset.
    static AssetResult<std::string> Read(std::string_view folder, std::string_view name);
};

}  // namespace Platform
