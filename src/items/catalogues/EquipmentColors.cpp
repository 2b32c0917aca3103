/*
 * Stores and looks up the colours of a piece by element. A linear search through the element list
 * yields a position, and that position then indexes both the mask list and the GFX colour list, so
 * the three lists have to stay in the same order.
 */
#include "items/catalogues/EquipmentColors.h"

namespace Corvane::Units::Items {

int EquipmentColors::IndexOf(EquipmentElement element) const {
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        if (_elements[i] == element) return static_cast<int>(i);
    }
    return -1;
}

const EquipmentColorMask* EquipmentColors::GetColorMask(EquipmentElement element) const {
    const int i = IndexOf(element);
    // The lists are read from JSON separately, so an element that is found can still lie past the
    // end of this one.
    if (i < 0 || static_cast<std::size_t>(i) >= _masks.size()) return nullptr;
    // This points into the vector, so appending through AddColorMask can leave it dangling.
    return &_masks[static_cast<std::size_t>(i)];
}

const EquipmentGFXColorMask* EquipmentColors::GetGFXColors(EquipmentElement element) const {
    const int i = IndexOf(element);
    if (i < 0 || static_cast<std::size_t>(i) >= _gfxColors.size()) return nullptr;
    return &_gfxColors[static_cast<std::size_t>(i)];
}

void EquipmentColors::AddColorMask(EquipmentElement element, const EquipmentColorMask& mask,
                                   const EquipmentGFXColorMask& gfxColors) {
    const int i = IndexOf(element);
    if (i >= 0 && static_cast<std::size_t>(i) < _masks.size() && static_cast<std::size_t>(i) < _gfxColors.size()) {
        _masks[static_cast<std::size_t>(i)] = mask;
        _gfxColors[static_cast<std::size_t>(i)] = gfxColors;
        return;
    }
    _elements.push_back(element);
    _masks.push_back(mask);
    _gfxColors.push_back(gfxColors);
}

}  // namespace Corvane::Units::Items
