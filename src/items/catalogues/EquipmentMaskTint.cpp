/*
 * Copies the colours of a mask onto a material, using the material's own properties to decide
 * which colours to write.
 */
#include "items/catalogues/EquipmentMaskTint.h"

#include "platform/render/Material.h"

namespace Corvane::Units::Items {

void EquipmentMaskTint::Apply(const EquipmentColorMask& mask, Platform::Material& material) {
    // "_RedColor" stands for all three: blue and green are written without a check of their own.
    if (material.HasProperty("_RedColor")) {
        material.SetColor("_RedColor", mask.RedMaskColor);
        material.SetColor("_BlueColor", mask.BlueMaskColor);
        material.SetColor("_GreenColor", mask.GreenMaskColor);
    }
    if (material.HasProperty("_AlphaColor")) material.SetColor("_AlphaColor", mask.AlphaMaskColor);
    if (material.HasProperty("_ScrollingColor")) material.SetColor("_ScrollingColor", mask.ScrollingColor);
}

}  // namespace Corvane::Units::Items
