/*
 * Holds the definition of a mineral fragment as plain data and fills it from a JSON object.
 */
#pragma once

#include "items/EquipmentElement.h"
#include "items/EquipmentSource.h"
#include "items/EquipmentTier.h"
#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Minerals {

// A rune fragment and the mineral it belongs to.
class MineralFragmentAsset {
public:
    int Id{};
    // The Id of a MineralAsset, held as a number rather than a pointer;
    // CraftingUtil::GetMineralFragmentByMineralId searches by it.
    int MineralId{};
    std::string Name{};
    std::string Description{};
    std::string IconSpriteName{};
    Units::Items::EquipmentElement Element = Units::Items::EquipmentElement::Regular;
    Units::Items::EquipmentTier Tier = Units::Items::EquipmentTier::None;
    Units::Items::EquipmentSource Source = Units::Items::EquipmentSource::Campaign;
    // Drops only while its element is the week's element.
    bool OnlyDropsIfWeeklyElement{};
};

// nlohmann::json finds this function through the argument's namespace, so it must stay beside the
// class. The keys are part of the stored format, and a new field needs its own line here or it
// keeps its default.
inline void from_json(const nlohmann::json& j, MineralFragmentAsset& a) {
    Platform::Json::RequireObject(j, "MineralFragmentAsset");
    Platform::Json::Read(j, "Id", a.Id);
    Platform::Json::Read(j, "Name", a.Name);
    Platform::Json::Read(j, "MineralId", a.MineralId);
    Platform::Json::Read(j, "Description", a.Description);
    Platform::Json::Read(j, "IconSpriteName", a.IconSpriteName);
    Platform::Json::Read(j, "Element", a.Element);
    Platform::Json::Read(j, "Tier", a.Tier);
    Platform::Json::Read(j, "Source", a.Source);
    Platform::Json::Read(j, "OnlyDropsIfWeeklyElement", a.OnlyDropsIfWeeklyElement);
}

}  // namespace Corvane::Minerals
