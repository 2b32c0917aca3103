#pragma once

#include <string>

#include "items/minerals/MineralAsset.h"
#include "platform/engine/Component.h"
#include "platform/ui/ITouchReceiver.h"

namespace Corvane::Lair::Items {

class CraftPanel;

// One entry of the crafting screen's mineral or rune list: a mineral with the copies still free to
// place (owned minus placed). A tap sends a copy flying into the slot the placement order picks;
// entries are reused across filters and keep their last mineral while hidden.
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
    bool Gray = false;

    void Set(const MineralAsset* mineral, int count);
    void Remove();
    void Sum(int value);
    void OnClick() override;
};

}  // namespace Corvane::Lair::Items
