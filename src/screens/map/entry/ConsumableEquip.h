#pragma once

#include <string>

#include "meta/shop/PotionAsset.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Corvane::GUI::Panels {

enum class ConsumableType : int { Potion = 0 };

// The potion slot of the power-up popup: the potion the current boss takes into the level with its
// quantity, the not-equipped look, or the empty look of a player without potions. A click opens the
// popup's potion chooser.
class ConsumableEquip : public Platform::Component {
public:
    ConsumableType Type = ConsumableType::Potion;
    Platform::ObjectRef<Platform::UI::Sprite> Sprite;
    Platform::ObjectRef<Platform::UI::Label> QuantityLabel;
    Platform::ObjectRef<Platform::GameObject> LabelHolder;
    Platform::ObjectRef<Platform::GameObject> LabelBackgroundHolder;
    std::string EmptySpriteName;
    std::string NotEquipedSpriteName;

    void Equip(const Potions::PotionAsset& consumable, int quantity);
    void Unequip();
    void Empty();
    void Click();
    // A button on the slot's object clicks it.
    void Start() override;

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void ShowLabels(bool shown);
};

}  // namespace Corvane::GUI::Panels
