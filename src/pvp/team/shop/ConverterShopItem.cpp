/*
 * Fills the shop event's item from a list of packs. OnUpdate writes each pack into the slot at the
 * same position and keeps its id and type in parallel lists, which OnBuyButton later reads by slot
 * index to start the purchase. The countdown to the event's end uses DefaultShopItem's helper but
 * runs on this item's own task handle, which OnUpdate replaces and OnDisable and OnDestroy stop.
 */
#include "pvp/team/shop/ConverterShopItem.h"

#include <algorithm>

#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "core/util/TimeUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/text/Format.h"
#include "platform/time/TimeSpan.h"
#include "pvp/team/chests/ChestGUIUtil.h"
#include "pvp/team/shop/DefaultShopItem.h"

namespace Corvane::Multiplayer {

void ConverterShopItem::OnUpdate(const std::vector<DefaultShopItemData>& data, const ShopEventData& eventData) {
    // The shorter list decides: 5 packs on 3 slots show 3, while 2 packs on 3 slots show 2 and
    // hide the last slot. The lists below get exactly this length, which OnBuyButton checks
    // against.
    const std::size_t shown = std::min(data.size(), References.size());
    ItemTypes.assign(shown, ShopItemType::SOUL_STONES);
    Ids.assign(shown, 0);
    NameKeys.assign(shown, std::string());
    if (Localization::LocalizeLabel* title = NameLocalizeLabel.Get()) title->SetLabelKey(eventData.NameKey);
    const std::optional<Platform::DateTime> end = eventData.EndDate.TryToDateTime();
    // An end date that can't be read counts as 0 ticks, and one already past is raised to 0 below,
    // so the countdown gets no negative time. Fractions are cut: 2.9 seconds left become 2.
    const std::int64_t ticks = end ? (*end - Utils::TimeUtil::ServerNow()).Ticks() : 0;
    const int seconds = static_cast<int>(std::max<std::int64_t>(ticks / Platform::TimeSpan::TicksPerSecond, 0));
    // Shown before the countdown starts, because the countdown's callback is what hides it again.
    if (Platform::GameObject* countdown = CountdownContainer.Get()) countdown->SetActive(true);
    Platform::ObjectRef<ConverterShopItem> self(this);
    DefaultShopItem::StartCountdown(_countdownTask, seconds, CounterLabelGroup.Get(), [self] {
        if (ConverterShopItem* item = self.Get()) {
            if (Platform::GameObject* countdown = item->CountdownContainer.Get()) countdown->SetActive(false);
        }
    });
    for (std::size_t i = 0; i < References.size(); ++i) {
        ConverterShopItemReferences& slot = References[i];
        if (Platform::GameObject* button = slot.BuyButtonHolder.Get()) button->SetActive(i < shown);
        if (Platform::UI::Texture* picture = slot.IconTexture.Get()) picture->GetGameObject()->SetActive(i < shown);
        // Slots past the packs are only hidden; going on would read data and the parallel lists
        // beyond their end.
        if (i >= shown) continue;
        const DefaultShopItemData& pack = data[i];
        Ids[i] = pack.Id;
        NameKeys[i] = pack.NameKey;
        ItemTypes[i] = pack.ItemType;
        if (Localization::LocalizeLabel* discount = slot.DiscountLabel.Get()) {
            discount->SetLabelValue(Platform::Format::General(pack.DiscountAmmount * 100.0f),
                                    Localization::LocalizationUtil::GetLocalizedText("FormatPercentageExtra"));
            discount->GetGameObject()->SetActive(pack.DiscountAmmount > 0.0f);
        }
        if (Platform::UI::Sprite* icon = slot.ButtonIconTexture.Get()) {
            icon->SpriteName = std::string(MultiplayerShopGUIUtil::CurrencyTextureByType(pack.CurrencyType));
            icon->AtlasName = ChestGUIUtil::CHEST_ICONS_ASSETBUNDLE_NAME;
        }
        if (Localization::LocalizeLabel* price = slot.ButtonLabel.Get()) price->SetLabelValue(Platform::Format::General(pack.Price));
        if (Localization::LocalizeLabel* quantity = slot.QuantityLabel.Get()) quantity->SetLabelValue(std::to_string(pack.Quantity), "x{0}");
        if (Platform::UI::Texture* picture = slot.IconTexture.Get()) picture->TextureName = pack.ItemTextureName;
    }
}

void ConverterShopItem::OnBuyButton(int index) {
    // The lists are empty until the first OnUpdate, so a press before then is dropped like one on
    // a hidden slot.
    if (index < 0 || static_cast<std::size_t>(index) >= Ids.size()) return;
    MultiplayerShopGUIUtil::OnBuyButton(Ids[static_cast<std::size_t>(index)], ItemTypes[static_cast<std::size_t>(index)], nullptr);
}

bool ConverterShopItem::CountdownRunning() const { return !_countdownTask.IsNone() && _countdownTask.IsRunning(); }

void ConverterShopItem::OnDisable() { ChestGUIUtil::StopCountdownTask(_countdownTask); }

void ConverterShopItem::OnDestroy() { ChestGUIUtil::StopCountdownTask(_countdownTask); }

void ConverterShopItem::RemapReferences(const Platform::CloneMap& map) {
    NameLocalizeLabel = map.Map(NameLocalizeLabel);
    CountdownContainer = map.Map(CountdownContainer);
    CounterLabelGroup = map.Map(CounterLabelGroup);
    for (auto& slot : References) {
        slot.IconTexture = map.Map(slot.IconTexture);
        slot.ButtonIconTexture = map.Map(slot.ButtonIconTexture);
        slot.ButtonLabel = map.Map(slot.ButtonLabel);
        slot.QuantityLabel = map.Map(slot.QuantityLabel);
        slot.BuyButtonHolder = map.Map(slot.BuyButtonHolder);
        slot.DiscountLabel = map.Map(slot.DiscountLabel);
    }
    // Drops any handle copied from the original without stopping its task, so the clone can't end
    // the original's countdown.
    _countdownTask = {};
}

}  // namespace Corvane::Multiplayer
