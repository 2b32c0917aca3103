#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Table.h"
#include "pvp/config/ShopEventData.h"
#include "pvp/shop/MultiplayerShopGUIUtil.h"
#include "ui/BasePanel.h"

namespace Corvane::Multiplayer {

class ConverterShopItem;
class DefaultShopItem;
class OfferShopItem;

// One section of the shop as it is authored: its filter button and the table of its items.
struct FilterReferences {
    FilterType Type = FilterType::NONE;
    Platform::ObjectRef<Platform::GameObject> Button;
    Platform::ObjectRef<Platform::UI::Table> TableGroup;
};

// The mode's shop: one strip of sections side by side (the mode's offers, the running shop event's
// soul-stone packs, the cages with the day's free cage, the ruby packs), a filter button per section
// that jumps to it, and the button of the section under the middle of the view highlighted after a
// drag. Its items are kept in pools for the life of the scene and refilled at every opening, so prices
// and countdowns are never those of an earlier visit; surplus items are hidden.
//
// Lifetime contract: the panel is the shop's open panel (MultiplayerShopGUIUtil::ShopPanelCached)
// from the start of its opening to the start of its closing, and listens to its scroll view's drag
// end while it lives.
class MultiplayerShopPanel : public UI::BasePanel, public IMultiplayerShopSections {
public:
    Platform::ObjectRef<Platform::UI::ScrollView> ScrollView;
    Platform::ObjectRef<Platform::UI::Table> AllTableGroup;
    std::vector<FilterReferences> FiltersReferences;
    Platform::ObjectRef<Platform::GameObject> DefaultItemTemplate;
    Platform::ObjectRef<Platform::GameObject> ConverterItemTemplate;
    Platform::ObjectRef<Platform::GameObject> OfferItemTemplate;
    Platform::ObjectRef<Platform::GameObject> FreeChestCachedTransform;

    // The highlighted section, shared by every shop and kept across openings.
    static inline FilterType CurrentFilter = FilterType::NONE;

    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;
    void FinishClosingPanel() override;

    void Setup();
    void OnFilterItem(FilterType filterType) override;
    void CustomBack();
    // After a drag: the lowest-index section with items whose table stands at or left of the middle
    // of the view is highlighted (none when no section qualifies).
    void OnMomentumMove();

    // The shop event running now for the type, by the player's list and the catalogue; none when the
    // player's list lacks it or the catalogue's has ended on the server clock.
    static const ShopEventData* GetShopEventDataByType(int shopEventType);

    const std::vector<Platform::ObjectRef<DefaultShopItem>>& DefaultItems() const { return _defaultShopItems; }
    const std::vector<Platform::ObjectRef<ConverterShopItem>>& ConverterItems() const { return _converterShopItems; }
    const std::vector<Platform::ObjectRef<OfferShopItem>>& OfferItems() const { return _offerShopItems; }
    // What the last jump brought into view: a section's only item (centred) or its table (to the left).
    Platform::GameObject* JumpTarget() const { return _jumpTarget.Get(); }
    bool JumpCentred() const { return _jumpCentred; }
    int Builds() const { return _builds; }

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void SetLockTransition(bool value);
    int GetItemsAmount() const;
    void PopulateOfferItems();
    void PopulateEventItems();
    void PopulateChestItems();
    void PopulateCurrencyItems();
    FilterReferences* GetFilterByType(FilterType type);
    void SelectFilter(FilterType filterType);
    void CenterOn(Platform::GameObject& target, bool centre);
    void HideButton(FilterType type);
    void Relay(FilterType type);
    template <class T>
    T* Take(std::vector<Platform::ObjectRef<T>>& pool, int& index, const Platform::ObjectRef<Platform::GameObject>& itemTemplate,
            FilterType section, bool* created = nullptr);

    std::vector<Platform::ObjectRef<DefaultShopItem>> _defaultShopItems;
    std::vector<Platform::ObjectRef<ConverterShopItem>> _converterShopItems;
    std::vector<Platform::ObjectRef<OfferShopItem>> _offerShopItems;
    int _defaultItemsIndex = 0;
    int _converterItemsIndex = 0;
    int _offerItemsIndex = 0;
    bool _hasAlreadyPlayedShopTutorial = false;
    // Whether this panel's back action is on the back button's stack (from opening until closing).
    bool _backActionPushed = false;
    Platform::ObjectRef<Platform::GameObject> _jumpTarget;
    bool _jumpCentred = false;
    int _builds = 0;
    int _dragSubscription = 0;
    int _momentumSubscription = 0;
    Platform::ObjectRef<Platform::UI::ScrollView> _listened;
};

}  // namespace Corvane::Multiplayer
