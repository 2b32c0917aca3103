#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Social {

// The news board.
class NewsAsset {
};

inline void from_json(const nlohmann::json& j, NewsAsset&) {
    Platform::Json::RequireObject(j, "NewsAsset");
}

}  // namespace Corvane::Social
