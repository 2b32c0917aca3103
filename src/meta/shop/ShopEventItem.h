#pragma once

#include "platform/assets/AssetJson.h"

namespace Corvane::ShopEvent {

// One group of the event shop: the playthrough it belongs to. Its currency and equipment entries are
// read by the mystery shop, which is not built.
class ShopEventItem {
public:
    int PlaythroughIndex{};
};

inline void from_json(const nlohmann::json& j, ShopEventItem& a) {
    Platform::Json::RequireObject(j, "ShopEventItem");
    Platform::Json::Read(j, "PlaythroughIndex", a.PlaythroughIndex);
}

}  // namespace Corvane::ShopEvent
