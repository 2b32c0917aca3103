#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::Units::Items {

// The item catalogue; its entries are filled out by the item code.
class ItemCollectionAsset {
};

inline void from_json(const nlohmann::json& j, ItemCollectionAsset&) {
    Platform::Json::RequireObject(j, "ItemCollectionAsset");
}

}  // namespace Corvane::Units::Items
