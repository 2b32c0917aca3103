#pragma once

#include "items/EquipmentSource.h"
#include "meta/shop/BaseBooster.h"

namespace Corvane::Booster {

// A booster of the shop (every dynamic kind lives among them).
class ShopBooster : public BaseBooster {
public:
    const char* ClassName() const override { return "ShopBooster"; }
    int OriginalPrice = 0;
    int InitialOriginalPrice = 0;
    int GuaranteedEpicQuantity = 0;
    bool CanBeBought = false;
    Units::Items::EquipmentSource Source{};

    // A copy that shares nothing with this booster: its info record, texts and lists are its own.
    ShopBooster Clone() const { return *this; }
};

inline void from_json(const nlohmann::json& j, ShopBooster& a) {
    Platform::Json::RequireObject(j, "ShopBooster");
    ReadBaseBooster(j, a);
    Platform::Json::Read(j, "OriginalPrice", a.OriginalPrice);
    Platform::Json::Read(j, "InitialOriginalPrice", a.InitialOriginalPrice);
    Platform::Json::Read(j, "GuaranteedEpicQuantity", a.GuaranteedEpicQuantity);
    Platform::Json::Read(j, "CanBeBought", a.CanBeBought);
    Platform::Json::Read(j, "Source", a.Source);
}

}  // namespace Corvane::Booster
