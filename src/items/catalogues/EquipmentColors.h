#pragma once

#include <vector>

#include "items/EquipmentElement.h"
#include "items/catalogues/EquipmentColorMask.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Units::Items {

// The colour masks of a piece per element, as three parallel lists: entry i of each belongs to the
// same element.
class EquipmentColors {
public:
    const EquipmentColorMask* GetColorMask(EquipmentElement element) const;
    const EquipmentGFXColorMask* GetGFXColors(EquipmentElement element) const;
    // Replaces the entry of the element, or appends one.
    void AddColorMask(EquipmentElement element, const EquipmentColorMask& mask, const EquipmentGFXColorMask& gfxColors);

    const std::vector<EquipmentElement>& GetAllElements() const { return _elements; }
    const std::vector<EquipmentColorMask>& GetAllColorMasks() const { return _masks; }
    const std::vector<EquipmentGFXColorMask>& GetAllGfxColors() const { return _gfxColors; }

    friend void from_json(const nlohmann::json& j, EquipmentColors& a) {
        Platform::Json::RequireObject(j, "EquipmentColors");
        Platform::Json::Read(j, "_elements", a._elements);
        Platform::Json::Read(j, "_masks", a._masks);
        Platform::Json::Read(j, "_gfxColors", a._gfxColors);
    }

private:
    int IndexOf(EquipmentElement element) const;

    std::vector<EquipmentElement> _elements;
    std::vector<EquipmentColorMask> _masks;
    std::vector<EquipmentGFXColorMask> _gfxColors;
};

}  // namespace Corvane::Units::Items
