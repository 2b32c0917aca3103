#pragma once

#include "core/collections/Callback.h"
#include "meta/shop/PotionAsset.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::Panels {

// One potion kind of the power-up popup's chooser, with the quantity the player holds; a kind held
// none of cannot be chosen. Choosing it raises ItemSelected with its place and that quantity.
class ConsumableItem : public Platform::Component {
public:
    Callback<int, int> ItemSelected{1, false};
    int Quantity = 0;
    Platform::ObjectRef<Platform::UI::Label> QuantityLabel;
    Platform::ObjectRef<Platform::UI::Sprite> BackgroundSprite;
    Platform::ObjectRef<Platform::GameObject> Highlight;
    // The kind shown; the holder's own catalogue entry.
    const Potions::PotionAsset* Item = nullptr;

    int Index() const { return _index; }

    void SetPotion(const Potions::PotionAsset& item, int index);
    void UpdatePotion();
    void ShowHighlight(bool show);
    void OnClickItem();
    virtual void OnItemSelected(int index, int quantity) { ItemSelected.Call(index, quantity); }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    // Its button chooses it.
    void Start() override;

private:
    void Show();

    int _index = 0;
    Platform::ObjectRef<UI::UIButtonEnhanced> _button;
};

}  // namespace Corvane::GUI::Panels
