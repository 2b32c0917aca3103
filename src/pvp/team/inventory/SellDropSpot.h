#pragma once

#include <optional>

#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "pvp/team/inventory/GenericItemRendererDropSpot.h"

namespace Corvane::Localization {
class LabelGroup;
}

namespace Corvane::Multiplayer {

// The sell area: hidden off its place until a drag of an inventory card, it peeks in while the
// drag runs (showing the card's price) and comes fully in while the card is over it.
class SellDropSpot : public GenericItemRendererDropSpot {
public:
    Platform::ObjectRef<Platform::Transform> Visuals;
    Platform::ObjectRef<Platform::UI::Widget> Instructions;
    Platform::ObjectRef<Localization::LabelGroup> SellValue;
    // From the shown place to the hidden one.
    Platform::Vector3 Translation;

    void Awake() override;

    bool ValidateDrop(ItemRenderer* dragged) override;
    void Focus(ItemRenderer* dragged) override;
    void Unfocus(ItemRenderer* dragged) override;
    void Over(ItemRenderer* dragged) override;
    void Out(ItemRenderer* dragged) override;
    void Drop(ItemRenderer* dragged) override;

    // The card's sell price at the configuration's rates; 0 for a kind that is not sold.
    static int PriceOf(const ItemRenderer& dragged);
    const std::optional<Platform::Vector3>& FinalPosition() const { return _finalPosition; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void MoveTo(Platform::Vector3 position);

    // Taken at the first focus, from wherever the screen placed the spot.
    std::optional<Platform::Vector3> _finalPosition;
};

}  // namespace Corvane::Multiplayer
