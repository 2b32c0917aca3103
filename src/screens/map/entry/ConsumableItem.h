#pragma once

#include "core/collections/Callback.h"
#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "meta/shop/PotionAsset.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::Panels {

// One potion kind of the power-up popup's chooser, with the quantity the player holds; a kind held
// none of cannot be chosen. Choosing it raises ItemSelected with its place and that quantity. Holding
// it shows the kind's tooltip; it keeps at most one, and takes it along when it is destroyed.
class ConsumableItem : public Platform::Component {
public:
    Callback<int, int> ItemSelected{1, false};
    int Quantity = 0;
    Platform::Vector3 TooltipPosition;
    Platform::ObjectRef<Platform::UI::Label> QuantityLabel;
    Platform::ObjectRef<Platform::UI::Sprite> BackgroundSprite;
    Platform::ObjectRef<Platform::GameObject> Highlight;
    // The kind shown; the holder's own catalogue entry.
    const Potions::PotionAsset* Item = nullptr;

    int Index() const { return _index; }

    void SetPotion(const Potions::PotionAsset& item, int index);
    void UpdatePotion();
    // The item stands for the player's goblins instead: the label shows how many it holds.
    void UpdateGoblin();
    void ShowHighlight(bool show);
    void OnClickItem();
    // The kind's shop name, description and kind, next to the item; nothing while one shows.
    void ShowTooltip();
    void HideTooltip();
    Followers::Tooltip::TooltipFollower* Tooltip() const { return _tooltip.Get(); }
    virtual void OnItemSelected(int index, int quantity) { ItemSelected.Call(index, quantity); }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    // Its button chooses it.
    void Start() override;
    void OnDestroy() override;

private:
    void Show();

    int _index = 0;
    Platform::ObjectRef<UI::UIButtonEnhanced> _button;
    Platform::ObjectRef<Followers::Tooltip::TooltipFollower> _tooltip;
};

}  // namespace Corvane::GUI::Panels
