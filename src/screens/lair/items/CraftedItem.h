#pragma once

#include <string>
#include <vector>

#include "items/EquipmentElement.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"

namespace Platform {
class GameObject;
class ParticleSystem;
}  // namespace Platform

namespace Corvane::Units::Items {
class EquipmentConfig;
}

namespace Corvane::Lair::Items {

// The crafting screen's preview of the recipe: its icon, quality frame, rank badge and element icon,
// with a glow and particles once the alloy is complete, coloured by the alloy's element.
class CraftedItem : public Platform::Component {
public:
    // What the preview shows.
    std::string IconSprite;
    std::string FrameSprite;
    std::string RankSprite;
    float RankAlpha = 0.0f;
    bool ElementShown = false;
    std::string ElementSprite;
    float GlowScale = 0.0f;
    Platform::Color GlowColor{1, 1, 1, 1};
    // The root of the preview's particle effects (authored); those under it are collected once.
    Platform::ObjectRef<Platform::GameObject> Particles;

    void Awake() override;
    // None empties the preview.
    void Set(const Units::Items::EquipmentConfig* recipe);
    void ShowGlow(bool show);
    void SetElement(Units::Items::EquipmentElement element, Platform::Color spriteColor, Platform::Color gfxColor);

private:
    const std::vector<Platform::ObjectRef<Platform::ParticleSystem>>& Effects();

    std::vector<Platform::ObjectRef<Platform::ParticleSystem>> _particles;
    bool _collected = false;
};

}  // namespace Corvane::Lair::Items
