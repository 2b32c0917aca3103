#pragma once

#include "items/catalogues/EquipmentColorMask.h"

namespace Platform {
class Material;
}

namespace Corvane::Units::Items {

// A piece's colour mask on one material: the red, blue and green mask colours where the material has
// "_RedColor", the alpha and scrolling colours where it has theirs; a material without them is left
// alone, as the engine would ignore the writes.
class EquipmentMaskTint {
public:
    static void Apply(const EquipmentColorMask& mask, Platform::Material& material);
};

}  // namespace Corvane::Units::Items
