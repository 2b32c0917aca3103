/*
 * Runs the shop panel from opening to closing. StartOpeningPanel has Setup fill the sections from
 * pooled items, jumps to a section, and registers the panel and its back action; closing undoes
 * those registrations. Each Populate method draws items through Take, whose per-pool index counts
 * the items used in this build, and Setup hides the rest. The highlighted filter changes through
 * SelectFilter alone, reached from a filter press or from the strip's movement. Transitions are
 * locked while the panel opens or closes and released when it finishes.
 */
#include "pvp/team/shop/MultiplayerShopPanel.h"

#include "core/registry/Alias.h"
#include "core/util/TimeUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "player/handler/PlayerHandler.h"
#include "pvp/config/ConfigAssetRows.h"
#include "pvp/config/MultiplayerShopEventAsset.h"
#include "pvp/match/MultiplayerGameplayUtil.h"
#include "pvp/team/inventory/IFormationBoard.h"
#include "pvp/config/ShopCageAsset.h"
#include "pvp/team/shop/ConverterShopItem.h"
#include "pvp/team/shop/DefaultShopItem.h"
#include "pvp/team/shop/IMultiplayerShopServices.h"
#include "pvp/team/shop/OfferShopItem.h"
#include "ui/CVUIBackButton.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/widgets/UICenterScrollView.h"

namespace Corvane::Multiplayer {

namespace {

using Platform::Tweening::TransformTweens;

// Caches the asset on first use and may still return null, which callers treat as a shop without
// cages.
const ShopCageAsset* Cages() {
    if (!Util::Alias::Get<ShopCageAsset>()) Util::Alias::Cache<ShopCageAsset>();
    return Util::Alias::Get<ShopCageAsset>().get();
}

// The counterpart of the date check in DefaultShopItem, with the same answer when there is no
// player or no multiplayer data: the cage can be collected.
bool FreeCageCollectable() {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    return player == nullptr || !player->MultiplayerData ||
           !Utils::TimeUtil::CompareDateWithServerDate(player->MultiplayerData->LastFreeChestCollected);
}

constexpr int BackKey = static_cast<int>(UI::CVUIPanelType::Multiplayer_Shop);

}  // namespace

void MultiplayerShopPanel::Awake() {
    if (Platform::UI::ScrollView* view = ScrollView.Get()) {
        Platform::ObjectRef<MultiplayerShopPanel> self(this);
        // Remembers the view actually subscribed to, so that OnDestroy unsubscribes from that one
        // even if ScrollView has been pointed elsewhere since.
        _listened = view;
        // The highlight follows the strip at the drag's end and through every frame it coasts on.
        _dragSubscription = view->OnDragFinished.Subscribe([self] {
            if (MultiplayerShopPanel* panel = self.Get()) panel->OnMomentumMove();
        });
        _momentumSubscription = view->OnMomentumMove.Subscribe([self] {
            if (MultiplayerShopPanel* panel = self.Get()) panel->OnMomentumMove();
        });
    }
}

void MultiplayerShopPanel::OnDestroy() {
    if (Platform::UI::ScrollView* view = _listened.Get()) {
        view->OnDragFinished.Unsubscribe(_dragSubscription);
        view->OnMomentumMove.Unsubscribe(_momentumSubscription);
    }
    // Clears the shared pointer only if it is this panel's; another shop panel may have registered
    // itself in the meantime.
    if (MultiplayerShopGUIUtil::ShopPanelCached == this) MultiplayerShopGUIUtil::ShopPanelCached = nullptr;
    // A shop destroyed while open leaves no back action of its own behind.
    if (_backActionPushed) UI::CVUIBackButton::RemoveCustomAction(BackKey);
    // Cleared together with the removal, so the flag stays true exactly while this panel's action
    // is registered.
    _backActionPushed = false;
    BasePanel::OnDestroy();
}

void MultiplayerShopPanel::StartOpeningPanel() {
    GetGameObject()->SetActive(true);
    // Has to come before the jump below: OnFilterItem counts a section's active items to decide
    // how to scroll, and FreeChestCachedTransform is set during the fill.
    Setup();
    const FilterType section =
        MultiplayerShopGUIUtil::PreSelectedFilter == FilterType::NONE ? MultiplayerShopGUIUtil::DEFAULT_FILTER : MultiplayerShopGUIUtil::PreSelectedFilter;
    OnFilterItem(section);
    // The preselection serves one opening. It is copied into section first and then reset, so the
    // next opening uses the default unless a section is chosen again.
    MultiplayerShopGUIUtil::PreSelectedFilter = FilterType::NONE;
    // Overrides the scroll just made by OnFilterItem: with a free cage waiting, the strip centres
    // on that cage instead of the start of the section, and the filter highlight stays on the
    // section.
    if (section == FilterType::CHESTS && FreeCageCollectable()) {
        if (Platform::GameObject* freeCage = FreeChestCachedTransform.Get()) CenterOn(*freeCage, true);
    }
    MultiplayerShopGUIUtil::ShopPanelCached = this;
    // The team choice screen's model camera goes behind the shop, and comes back as it closes.
    MultiplayerGameplayUtil::ChangeCameraDepth(1, 0.1f);
    BasePanel::StartOpeningPanel();
    Platform::ObjectRef<MultiplayerShopPanel> self(this);
    // Opening again without a close in between would otherwise add a second action under the same
    // key.
    if (_backActionPushed) UI::CVUIBackButton::RemoveCustomAction(BackKey);
    UI::CVUIBackButton::AddCustomAction(BackKey, [self] {
        if (MultiplayerShopPanel* panel = self.Get()) panel->CustomBack();
    });
    _backActionPushed = true;
    SetLockTransition(true);
    const IMultiplayerShopServices* services = IMultiplayerShopServices::Current;
    // Remembered for FinishClosingPanel, which compares it with the state at closing. With no
    // services it counts as played, so that visit triggers nothing.
    _hasAlreadyPlayedShopTutorial = services == nullptr || services->FreeChestTutorialPlayed();
}

void MultiplayerShopPanel::FinishOpeningPanel() {
    BasePanel::FinishOpeningPanel();
    // Releases the lock taken in StartOpeningPanel; StartClosingPanel and FinishClosingPanel form
    // the same pair.
    SetLockTransition(false);
}

void MultiplayerShopPanel::StartClosingPanel() {
    if (MultiplayerShopGUIUtil::ShopPanelCached == this) MultiplayerShopGUIUtil::ShopPanelCached = nullptr;
    // Closed by its own close button the action would stay on the back button's stack; closed by
    // back, the button has already taken it off (and removing finds none of this key then).
    if (_backActionPushed) UI::CVUIBackButton::RemoveCustomAction(BackKey);
    _backActionPushed = false;
    MultiplayerGameplayUtil::ChangeCameraDepth(3, 0.1f);
    BasePanel::StartClosingPanel();
    SetLockTransition(true);
}

void MultiplayerShopPanel::FinishClosingPanel() {
    BasePanel::FinishClosingPanel();
    SetLockTransition(false);
    GetGameObject()->SetActive(false);
    // The free cage's tutorial finished during this visit hands the lair back its boss figure.
    const IMultiplayerShopServices* services = IMultiplayerShopServices::Current;
    // Both halves are needed: not played at opening and played now. A player who had finished the
    // tutorial before, or leaves without finishing it, gets no blink.
    if (!_hasAlreadyPlayedShopTutorial && services != nullptr && services->FreeChestTutorialPlayed()) {
        if (IFormationBoard* board = IFormationBoard::Current) board->ShowBossAndBlink();
    }
}

void MultiplayerShopPanel::CustomBack() { ClosePanel(); }

// Touches the state machine only in the three states listed below; in another state, or with none,
// the call changes nothing. The state is looked up at each call, not remembered from the call that
// locked.
void MultiplayerShopPanel::SetLockTransition(bool value) {
    const UI::CVUIState* state = UI::CVUIState::CurrentState();
    if (state == nullptr) return;
    using UI::CVUIPanelType;
    if (state->Type != CVUIPanelType::Multiplayer_ChooseTeamState && state->Type != CVUIPanelType::Multiplayer_HomeState &&
        state->Type != CVUIPanelType::Multiplayer_InventoryState) {
        return;
    }
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) machine->LockTransitions = value;
}

// Counts from the catalogues, not from the items built, so it can be asked before Setup has run. A
// missing source counts as 0: 3 cages, 4 ruby packs and 1 offer give 3 + 4 + 1 + 2 = 10.
int MultiplayerShopPanel::GetItemsAmount() const {
    const ShopCageAsset* cages = Cages();
    const IMultiplayerShopServices* services = IMultiplayerShopServices::Current;
    const int cageCount = cages != nullptr ? static_cast<int>(cages->ShopCages.size()) : 0;
    const int rubyPacks = services != nullptr ? static_cast<int>(services->OrderedRubyPacks().size()) : 0;
    const int offers = services != nullptr ? static_cast<int>(services->MultiplayerOffers().size()) : 0;
    return cageCount + rubyPacks + offers + 2;
}

void MultiplayerShopPanel::Setup() {
    // Every opening refills the items: a build kept from an earlier visit would show that visit's
    // league prices and stopped countdowns.
    _defaultItemsIndex = 0;
    _converterItemsIndex = 0;
    _offerItemsIndex = 0;
    ++_builds;
    // Cages and ruby packs share the default pool and its index, so the order of these calls
    // decides which pooled item each one gets. With 3 cages and the free cage in slots 0 to 3, the
    // first ruby pack takes slot 4.
    PopulateOfferItems();
    PopulateEventItems();
    PopulateChestItems();
    PopulateCurrencyItems();
    // Each index now equals the number of items its pool gave out. Items from there on are left
    // over from a fuller opening: with 8 pooled and 5 used, slots 5 to 7 are hidden but kept for
    // later.
    for (std::size_t i = static_cast<std::size_t>(_defaultItemsIndex); i < _defaultShopItems.size(); ++i) {
        if (DefaultShopItem* item = _defaultShopItems[i].Get()) item->GetGameObject()->SetActive(false);
    }
    for (std::size_t i = static_cast<std::size_t>(_offerItemsIndex); i < _offerShopItems.size(); ++i) {
        if (OfferShopItem* item = _offerShopItems[i].Get()) item->GetGameObject()->SetActive(false);
    }
    for (std::size_t i = static_cast<std::size_t>(_converterItemsIndex); i < _converterShopItems.size(); ++i) {
        if (ConverterShopItem* item = _converterShopItems[i].Get()) item->GetGameObject()->SetActive(false);
    }
    // The outer table is laid out after the sections have been filled and the leftovers hidden,
    // and only then does the view return to its start.
    if (Platform::UI::Table* all = AllTableGroup.Get()) all->Reposition();
    if (Platform::UI::ScrollView* view = ScrollView.Get()) view->ResetPosition();
}

// Gives out the pool's next item for a section, reusing the one at index or cloning the template
// if there is none. It returns null, with the index unmoved, when the section has no table, the
// template is gone or the copy lacks a T; callers skip that entry. When created is passed, it
// tells whether the item is new.
template <class T>
T* MultiplayerShopPanel::Take(std::vector<Platform::ObjectRef<T>>& pool, int& index,
                              const Platform::ObjectRef<Platform::GameObject>& itemTemplate, FilterType section, bool* created) {
    FilterReferences* filter = GetFilterByType(section);
    Platform::UI::Table* table = filter != nullptr ? filter->TableGroup.Get() : nullptr;
    if (table == nullptr) return nullptr;
    const auto at = static_cast<std::size_t>(index);
    // A slot inside the pool can still be empty, because the references don't keep destroyed items
    // alive. Such a slot is filled with a new copy below, so the positions after it stay the same.
    T* item = at < pool.size() ? pool[at].Get() : nullptr;
    if (created != nullptr) *created = false;
    if (item == nullptr) {
        Platform::GameObject* original = itemTemplate.Get();
        if (original == nullptr) return nullptr;
        Platform::GameObject* copy = Platform::Object::Instantiate(original, table->GetTransform());
        item = copy->GetComponent<T>();
        if (item == nullptr) return nullptr;
        if (at < pool.size()) {
            pool[at] = item;
        } else {
            pool.emplace_back(item);
        }
        if (created != nullptr) *created = true;
    }
    // A reused item may last have served another section of the same pool, so it is moved under
    // this section's table and switched back on.
    item->GetTransform()->SetParent(table->GetTransform());
    item->GetGameObject()->SetActive(true);
    // Advanced only on success, so the index never counts a slot that holds no usable item.
    ++index;
    return item;
}

void MultiplayerShopPanel::HideButton(FilterType type) {
    if (FilterReferences* filter = GetFilterByType(type)) {
        if (Platform::GameObject* button = filter->Button.Get()) button->SetActive(false);
    }
}

void MultiplayerShopPanel::Relay(FilterType type) {
    if (FilterReferences* filter = GetFilterByType(type)) {
        if (Platform::UI::Table* table = filter->TableGroup.Get()) table->Reposition();
    }
}

// With no services installed the list is empty, which ends the same way as having no offers: the
// section's filter button is hidden.
void MultiplayerShopPanel::PopulateOfferItems() {
    const IMultiplayerShopServices* services = IMultiplayerShopServices::Current;
    const auto offers = services != nullptr ? services->MultiplayerOffers() : std::vector<IMultiplayerShopServices::Offer>{};
    for (const auto& offer : offers) {
        if (OfferShopItem* item = Take(_offerShopItems, _offerItemsIndex, OfferItemTemplate, FilterType::OFFERS)) {
            MultiplayerShopGUIUtil::SetupOfferItem(*item, offer);
        }
    }
    if (offers.empty()) {
        HideButton(FilterType::OFFERS);
    } else {
        Relay(FilterType::OFFERS);
    }
}

void MultiplayerShopPanel::PopulateEventItems() {
    const ShopEventData* event = GetShopEventDataByType(0);
    const auto packs = MultiplayerShopGUIUtil::GetOrderedSoulStonePacks();
    // The section needs both a running event and something to sell in it; lacking either, no item
    // is taken and Setup hides one kept from an earlier opening.
    if (event == nullptr || packs.empty()) {
        HideButton(FilterType::EVENTS);
        return;
    }
    // One item shows all the packs, so this pool is asked for a single item however many packs
    // there are.
    if (ConverterShopItem* item = Take(_converterShopItems, _converterItemsIndex, ConverterItemTemplate, FilterType::EVENTS)) {
        MultiplayerShopGUIUtil::SetupSoulStonePackItem(*item, packs, *event);
    }
    Relay(FilterType::EVENTS);
}

void MultiplayerShopPanel::PopulateChestItems() {
    const ShopCageAsset* cages = Cages();
    if (cages == nullptr) {
        HideButton(FilterType::CHESTS);
        return;
    }
    for (const ShopCageData& cage : cages->ShopCages) {
        if (DefaultShopItem* item = Take(_defaultShopItems, _defaultItemsIndex, DefaultItemTemplate, FilterType::CHESTS)) {
            MultiplayerShopGUIUtil::SetupCageItem(*item, cage);
        }
    }
    bool created = false;
    // The free cage is taken after the paid ones, so it gets the slot following them. Its object
    // is remembered because StartOpeningPanel centres on it when it can be collected.
    if (DefaultShopItem* item = Take(_defaultShopItems, _defaultItemsIndex, DefaultItemTemplate, FilterType::CHESTS, &created)) {
        MultiplayerShopGUIUtil::SetupFreeCageItem(*item, cages->FreeCage);
        if (created || !FreeChestCachedTransform) FreeChestCachedTransform = item->GetGameObject();
    }
    if (cages->ShopCages.empty()) {
        HideButton(FilterType::CHESTS);
    } else {
        Relay(FilterType::CHESTS);
    }
}

void MultiplayerShopPanel::PopulateCurrencyItems() {
    const IMultiplayerShopServices* services = IMultiplayerShopServices::Current;
    const auto packs = services != nullptr ? services->OrderedRubyPacks() : std::vector<IMultiplayerShopServices::RubyPack>{};
    for (const auto& pack : packs) {
        // Continues in the default pool where the cages stopped; resetting the index here would
        // take the cages' items away from their section.
        if (DefaultShopItem* item = Take(_defaultShopItems, _defaultItemsIndex, DefaultItemTemplate, FilterType::HARD_CURRENCY)) {
            MultiplayerShopGUIUtil::SetupRubyPackItem(*item, pack);
        }
    }
    if (packs.empty()) {
        HideButton(FilterType::HARD_CURRENCY);
    } else {
        Relay(FilterType::HARD_CURRENCY);
    }
}

// Finds the configured event of a type that the player holds and that has not ended, or null. Both
// sources must agree: the player's data says that the event is held, and the asset supplies its
// title and end date.
const ShopEventData* MultiplayerShopPanel::GetShopEventDataByType(int shopEventType) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr || !player->MultiplayerData || !player->MultiplayerData->ShopEvents) return nullptr;
    bool held = false;
    for (const auto& event : *player->MultiplayerData->ShopEvents) {
        // Entries in the player's list can be null and are passed over.
        if (event && static_cast<int>(event->ShopEventType) == shopEventType) held = true;
    }
    if (!held) return nullptr;
    if (!Util::Alias::Get<MultiplayerShopEventAsset>()) Util::Alias::Cache<MultiplayerShopEventAsset>();
    const auto asset = Util::Alias::Get<MultiplayerShopEventAsset>();
    if (!asset) return nullptr;
    for (const ShopEventData& event : asset->ShopEvents) {
        if (event.ShopEventType != shopEventType) continue;
        // An event whose end date can't be read is skipped like one that is over, and the search
        // goes on, so a later entry of the same type can still be chosen.
        const std::optional<Platform::DateTime> end = event.EndDate.TryToDateTime();
        // The result points into the asset's own list and is not a copy; PopulateEventItems uses
        // it within the same call.
        if (end && !Utils::TimeUtil::CompareEndDateWithServerDate(*end)) return &event;
    }
    return nullptr;
}

// The first entry of that type wins. Callers must allow for null, since a section need not have
// been authored.
FilterReferences* MultiplayerShopPanel::GetFilterByType(FilterType type) {
    for (FilterReferences& filter : FiltersReferences) {
        if (filter.Type == type) return &filter;
    }
    return nullptr;
}

void MultiplayerShopPanel::CenterOn(Platform::GameObject& target, bool centre) {
    _jumpTarget = &target;
    _jumpCentred = centre;
    // A spring carries the strip there; a finger's drag afterwards coasts on from wherever it lets go.
    if (centre) {
        UI::UICenterScrollView::CenterOn(&target.GetTransform(), ScrollView.Get());
    } else {
        UI::UICenterScrollView::CenterOnLeft(&target.GetTransform(), ScrollView.Get());
    }
}

// Scrolls to a section and highlights its filter. A section with exactly one active item is
// centred on that item; with none or several, the table's left edge is the target. Without a table
// nothing scrolls, but the filter is still selected.
void MultiplayerShopPanel::OnFilterItem(FilterType filterType) {
    if (FilterReferences* filter = GetFilterByType(filterType)) {
        if (Platform::UI::Table* table = filter->TableGroup.Get()) {
            Platform::Transform* tableTransform = table->GetTransform();
            int active = 0;
            Platform::Transform* only = nullptr;
            for (std::size_t i = 0; i < tableTransform->ChildCount(); ++i) {
                Platform::Transform* child = tableTransform->GetChild(i);
                if (child->GetGameObject()->ActiveSelf()) {
                    ++active;
                    // Holds the last active child seen, which is the only one just when the count
                    // ends at 1; it is not used otherwise.
                    only = child;
                }
            }
            if (active == 1) {
                CenterOn(*only->GetGameObject(), true);
            } else {
                CenterOn(*table->GetGameObject(), false);
            }
        }
    }
    SelectFilter(filterType);
}

void MultiplayerShopPanel::SelectFilter(FilterType filterType) {
    // Needed because OnMomentumMove calls this on every frame the strip coasts; without it the
    // scale tweens would restart each time.
    if (filterType == CurrentFilter) return;
    // The old button is shrunk before CurrentFilter changes, as that field is the only record of
    // which button is enlarged.
    if (CurrentFilter != FilterType::NONE) {
        if (FilterReferences* previous = GetFilterByType(CurrentFilter)) {
            if (Platform::GameObject* button = previous->Button.Get()) TransformTweens::Scale(&button->GetTransform(), 1.0f, 0.05f).SetLink(button);
        }
    }
    CurrentFilter = filterType;
    if (FilterReferences* next = GetFilterByType(filterType)) {
        if (Platform::GameObject* button = next->Button.Get()) TransformTweens::Scale(&button->GetTransform(), 1.2f, 0.05f).SetLink(button);
    }
}

void MultiplayerShopPanel::OnMomentumMove() {
    Platform::UI::ScrollView* view = ScrollView.Get();
    if (view == nullptr) return;
    // The window's middle, not the strip's own position: the strip carries the sections with it.
    const float middle = view->WindowMiddle().x;
    // Stays NONE if no filled section starts at or before the middle, and SelectFilter then
    // shrinks the old button without enlarging another.
    FilterType candidate = FilterType::NONE;
    for (auto it = FiltersReferences.rbegin(); it != FiltersReferences.rend(); ++it) {
        Platform::UI::Table* table = it->TableGroup.Get();
        if (table == nullptr) continue;
        bool hasItems = false;
        Platform::Transform* tableTransform = table->GetTransform();
        // Pooled items stay under their table while hidden, so having children is not enough; one
        // of them must be active.
        for (std::size_t i = 0; i < tableTransform->ChildCount(); ++i) hasItems = hasItems || tableTransform->GetChild(i)->GetGameObject()->ActiveSelf();
        // Later matches overwrite earlier ones and the walk runs backwards, so among the sections
        // that qualify the one nearest the front of the list is kept.
        if (hasItems && table->GetTransform()->Position().x <= middle) candidate = it->Type;
    }
    SelectFilter(candidate);
}

void MultiplayerShopPanel::RemapReferences(const Platform::CloneMap& map) {
    ScrollView = map.Map(ScrollView);
    AllTableGroup = map.Map(AllTableGroup);
    for (FilterReferences& filter : FiltersReferences) {
        filter.Button = map.Map(filter.Button);
        filter.TableGroup = map.Map(filter.TableGroup);
    }
    DefaultItemTemplate = map.Map(DefaultItemTemplate);
    ConverterItemTemplate = map.Map(ConverterItemTemplate);
    OfferItemTemplate = map.Map(OfferItemTemplate);
    // From here on, what belongs to the original is dropped instead of mapped: its pooled items
    // would otherwise be refilled and moved by both panels. The clone builds its own on its first
    // Setup.
    FreeChestCachedTransform = {};
    _defaultShopItems.clear();
    _converterShopItems.clear();
    _offerShopItems.clear();
    _defaultItemsIndex = _converterItemsIndex = _offerItemsIndex = 0;
    // With no view and no subscription ids carried over, destroying the clone before it has
    // subscribed can't remove the original's listeners.
    _listened = {};
    _dragSubscription = 0;
    _momentumSubscription = 0;
}

}  // namespace Corvane::Multiplayer
