#pragma once

#include <functional>
#include <memory>
#include <string>

#include "items/EquipmentSource.h"
#include "items/EquipmentTier.h"
#include "items/UnitClassNew.h"
#include "platform/assets/AssetJson.h"
#include "platform/ui/UIAtlas.h"

namespace Corvane::Meta {

// One equipment icon atlas: the class, tier and source of the equipment it draws (the set index too,
// for guild equipment) and its asset name in the class's bundle. Its atlas is cached once loaded.
class ItemIconAtlas {
public:
    using AtlasCallback = std::function<void(const std::shared_ptr<Platform::UI::UIAtlas>& atlas)>;

    Units::UnitClassNew Class = Units::UnitClassNew::None;
    Units::Items::EquipmentTier Tier = Units::Items::EquipmentTier::None;
    Units::Items::EquipmentSource Source = Units::Items::EquipmentSource::Campaign;
    int SetIndex = -1;
    std::string AtlasPath;

    ItemIconAtlas() = default;
    // A copy is a new entry: it caches on its own, and loads for the original never reach it.
    ItemIconAtlas(const ItemIconAtlas& other);
    ItemIconAtlas& operator=(const ItemIconAtlas& other);

    // Loads from the bundle of its class, as the registry's atlas manager names it; a load that
    // completes after the entry is gone reaches only the callback.
    void GetAtlas(AtlasCallback callback);
    void ClearReference() { _atlas.reset(); }
    const std::shared_ptr<Platform::UI::UIAtlas>& Cached() const { return _atlas; }

private:
    friend class AtlasManagerAsset;
    std::shared_ptr<Platform::UI::UIAtlas> _atlas;
    std::shared_ptr<char> _alive = std::make_shared<char>();
};

inline void from_json(const nlohmann::json& j, ItemIconAtlas& a) {
    Platform::Json::RequireObject(j, "ItemIconAtlas");
    Platform::Json::Read(j, "Class", a.Class);
    Platform::Json::Read(j, "Tier", a.Tier);
    Platform::Json::Read(j, "Source", a.Source);
    Platform::Json::Read(j, "SetIndex", a.SetIndex);
    Platform::Json::Read(j, "AtlasPath", a.AtlasPath);
}

}  // namespace Corvane::Meta
