#pragma once

#include <string>

#include "items/minerals/MineralAsset.h"
#include "screens/lair/items/MineralTooltip.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ITouchReceiver.h"

namespace Corvane::UI {
class UIDragDropItemEnhanced;
}

namespace Corvane::Lair::Items {

class CraftPanel;

// One entry of the crafting screen's mineral or rune list: a mineral with the copies still free to
// place (owned minus placed). A tap sends a copy flying into the slot the placement order picks, a
// drag carries one onto a slot; entries are reused across filters and keep their last mineral while
// hidden.
class CraftMaterial : public Platform::Component, public Platform::UI::ITouchReceiver {
public:
    using MineralAsset = Minerals::MineralAsset;

    // A tapped mineral is flying to a slot; shared by every entry, so a second tap waits.
    static inline bool IsTweening = false;

    const MineralAsset* Mineral = nullptr;
    int Count = 0;
    bool Shown = false;
    // What the entry shows.
    std::string IconSprite;
    std::string FrameSprite;
    std::string RankSprite;  // empty: hidden
    std::string CountText;
    bool CounterShown = true;
    bool Gray = false;

    void Awake() override;
    void OnDestroy() override;
    // A finger resting on it shows the mineral's tooltip until it lifts or slides off.
    void OnLongPress(bool pressed, bool released) override;
    void Set(const MineralAsset* mineral, int count);
    void Remove();
    void Sum(int value);
    // A dragged or flying copy shows no count.
    void ShowCounter(bool show);
    void OnClick() override;

    bool DragValidation() const;
    void DragStart(UI::UIDragDropItemEnhanced* clone);
    void DragRelease(UI::UIDragDropItemEnhanced* clone, Platform::GameObject* surface);

private:
    Platform::ObjectRef<Followers::Tooltip::TooltipFollower> _tooltip;
};

}  // namespace Corvane::Lair::Items
