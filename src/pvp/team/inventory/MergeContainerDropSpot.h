#pragma once

#include "platform/engine/ObjectRef.h"
#include "pvp/team/inventory/GenericItemRendererDropSpot.h"

namespace Corvane::Localization {
class LabelGroup;
}

namespace Corvane::Multiplayer {

// The area that merges a minion into the selected one, or applies an upgrade box to it, showing
// the cost while a drag it takes runs. Its hit area (the touch area of its object) is live only
// while it is focused, so it catches nothing between drags.
class MergeContainerDropSpot : public GenericItemRendererDropSpot {
public:
    Platform::ObjectRef<Platform::Transform> Visuals;
    Platform::ObjectRef<Platform::UI::Widget> Instructions;
    Platform::ObjectRef<Localization::LabelGroup> UpgradeValue;
    // Its own widget, the one on its object unless the screen names another.
    Platform::ObjectRef<Platform::UI::Widget> MyUiWidget;

    // On a notched screen its right edge is tied this far from the screen's.
    static constexpr int NotchedScreenRightOffset = 305;
    void FixAnchorForNewIOSResolution();

    void Awake() override;

    bool ValidateDrop(ItemRenderer* dragged) override;
    void Focus(ItemRenderer* dragged) override;
    void Unfocus(ItemRenderer* dragged) override;
    void Over(ItemRenderer* dragged) override;
    void Out(ItemRenderer* dragged) override;
    void Drop(ItemRenderer* dragged) override;

    // The soul stones merging the card into the selected minion costs (1 when it cannot tell).
    static int CostOf(const ItemRenderer& dragged);

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void SetHitArea(bool enabled);
};

}  // namespace Corvane::Multiplayer
