#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "pvp/config/ShopEventData.h"
#include "pvp/team/shop/DefaultShopItemData.h"

namespace Corvane::Localization {
class LocalizeLabel;
}

namespace Corvane::Multiplayer {

// One pack slot of the shop event's item.
struct ConverterShopItemReferences {
    Platform::ObjectRef<Platform::UI::Texture> IconTexture;
    Platform::ObjectRef<Platform::UI::Sprite> ButtonIconTexture;
    Platform::ObjectRef<Localization::LocalizeLabel> ButtonLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> QuantityLabel;
    Platform::ObjectRef<Platform::GameObject> BuyButtonHolder;
    Platform::ObjectRef<Localization::LocalizeLabel> DiscountLabel;
};

// The running shop event: its soul-stone packs for gold, one per authored slot, under the event's
// title and one countdown to its end. Slots beyond the packs are hidden and a pack beyond the slots
// is not shown, so a tap never reaches a pack the item does not show.
//
// Lifetime contract: the countdown holds the item weakly and stops when the item is disabled or goes.
class ConverterShopItem : public Platform::Component {
public:
    Platform::ObjectRef<Localization::LocalizeLabel> NameLocalizeLabel;
    Platform::ObjectRef<Platform::GameObject> CountdownContainer;
    Platform::ObjectRef<Localization::LocalizeLabel> CounterLabelGroup;
    std::vector<ConverterShopItemReferences> References;
    std::vector<ShopItemType> ItemTypes;
    std::vector<int> Ids;
    std::vector<std::string> NameKeys;

    void OnUpdate(const std::vector<DefaultShopItemData>& data, const ShopEventData& eventData);
    // A slot's buy button: the pack it shows; nothing for a slot that shows none.
    void OnBuyButton(int index);
    bool CountdownRunning() const;

    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::TaskHandle _countdownTask;
};

}  // namespace Corvane::Multiplayer
