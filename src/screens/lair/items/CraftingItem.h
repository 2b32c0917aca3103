#pragma once

#include <string>

#include <vector>

#include "items/minerals/MineralAsset.h"
#include "screens/lair/items/MineralTooltip.h"
#include "platform/math/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ITouchReceiver.h"

namespace Platform {
class ParticleSystem;
}

namespace Corvane::UI {
class UIDragDropItemEnhanced;
}

namespace Corvane::Lair::Items {

// One alloy slot of the crafting screen as the finger sees it: it shows what the panel placed at its
// index and lets the mineral be dragged out again, or sends it back to its list on a double tap. The
// alloy itself is the panel's; a slot only reports to it, so a slot whose panel is gone does nothing.
class CraftingItem : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    using MineralAsset = Minerals::MineralAsset;

    int SlotIndex = 0;
    // What the slot shows.
    const MineralAsset* Mineral = nullptr;
    bool Locked = true;
    // The lock picture's sprite name (authored).
    std::string ItemLocked = "Item-Locked";
    std::string LockSprite;
    std::string IconSprite;
    std::string FrameSprite;
    std::string RankSprite;  // "Empty" when no badge
    // The glow behind a placed mineral: the glowing path's fill and the glow's scale, 0 to 1, and
    // their colours.
    float PathFill = 0.0f;
    float GlowScale = 0.0f;
    Platform::Color PathColor{1, 1, 1, 1};
    Platform::Color GlowColor{1, 1, 1, 1};
    // The root of the slot's particle effects (authored); those under it are collected once.
    Platform::ObjectRef<Platform::GameObject> Particles;

    void Awake() override;
    void OnDestroy() override;
    // A finger resting on it shows the mineral's tooltip until it lifts or slides off.
    void OnLongPress(bool pressed, bool released) override;

    void SetSlot(bool locked, int index);
    // Shows the mineral; the panel decides whether it counts in the alloy.
    void Show(const MineralAsset* mineral);

    // A placed mineral glows in and the effects play; an emptied slot's glow fades out and they stop.
    void ShowGlow(bool show);
    // The slot takes the colours of an element: path and glow in `spriteColor`, the effects' start
    // colour `gfxColor`; at once, or over 0.2 s.
    void SetElement(Platform::Color spriteColor, Platform::Color gfxColor, bool instant);

    void DragStart(UI::UIDragDropItemEnhanced* clone);
    void DragRelease(UI::UIDragDropItemEnhanced* clone, Platform::GameObject* surface);
    bool DragValidation() const;
    void OnDoubleClick() override;

private:
    Platform::ObjectRef<Followers::Tooltip::TooltipFollower> _tooltip;
    const std::vector<Platform::ObjectRef<Platform::ParticleSystem>>& Effects();
    void KillGlowTweens();
    void KillColorTweens();

    std::vector<Platform::ObjectRef<Platform::ParticleSystem>> _particles;
    bool _particlesCollected = false;
    // The copy of the drag in progress, with the mineral it carries.
    Platform::ObjectRef<Platform::GameObject> _clone;
    const MineralAsset* _dragged = nullptr;
};

}  // namespace Corvane::Lair::Items
