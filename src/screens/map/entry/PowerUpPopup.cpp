/*
 * Prepares the current boss for a level: the player buys power-ups, equips a potion and picks
 * lucky charms, then plays or cancels. Setup resets the state of the last opening, fills the
 * items, draws the boss and registers the callbacks that Unregister later removes. Purchases
 * reported by the items are paid at once and summed in the spent counters, so that Cancel can give
 * the sums back. Next may first warn about missing potions or charms; InnerNext then hands the
 * chosen charms to the level manager and confirms. Answers that arrive later, from shops, fades or
 * the model spawner, come through weak handles, because the popup may be gone by then.
 */
#include "screens/map/entry/PowerUpPopup.h"

#include <algorithm>
#include <unordered_map>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/util/TextFormat.h"
#include "items/bosses/BossInformation.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/equipment/EquipmentUtil.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/math/Mathf.h"
#include "platform/ui/WidgetTweens.h"
#include "meta/HolderAssetRows.h"
#include "meta/powerups/PowerUpLookup.h"
#include "meta/vip/VIPClientUtil.h"
#include "meta/vip/VIPGUIUtil.h"
#include "player/handler/PlayerHandler.h"
#include "screens/map/entry/HoldButton.h"
#include "screens/map/ingame/ButtonBinding.h"
#include "ui/PopupHandler.h"
#include "player/helpers/PlayerUtil.h"

namespace Corvane::GUI::Panels {

namespace {

// These must match the currency numbers in PowerUpItem.cpp: the item decides by them whether the
// player can pay, and this popup books the price by them.
constexpr int PopupGoldCurrency = 1;
constexpr int PopupRubiesCurrency = 2;

// Without a configuration the limit is 0, so a selected potion is equipped with quantity 0.
int MaxUsablePotions() {
    const auto config = Util::Alias::Get<Configuration::PlayerAndBossConfigurationAsset>();
    return config ? config->MaxUsablePotionsPerLevel : 0;
}

}  // namespace

void PowerUpPopup::Awake() {
    GenericConfirmationPopup::Awake();
    Instance = this;
}

void PowerUpPopup::Start() {
    if (UI::UIButtonEnhanced* next = ButtonNext.Get()) next->LongPress = false;
    ButtonBinding::Bind(ButtonNext, this, [](PowerUpPopup& p) { p.Next(); });
    ButtonBinding::Bind(SkinToggleButton, this, [](PowerUpPopup& p) { p.ToggleSkins(); });
    // The six handlers are given by position: click, hold start and hold stop for increasing, then
    // the same three for decreasing.
    Entry::HoldButton::BindChooser<PowerUpPopup>(LuckyCharmWidget, this,
                                       {&PowerUpPopup::IncreaseLuckCharm, &PowerUpPopup::OnIncrementStart, &PowerUpPopup::OnIncrementStop,
                                        &PowerUpPopup::DecreaseLuckCharm, &PowerUpPopup::OnDecreaseStart, &PowerUpPopup::OnDecreaseStop});
    ButtonBinding::Bind(ConsumablesCloseButton, this, [](PowerUpPopup& p) { p.CloseButtonClicked(); });
}

// Callbacks registered with `this` must be gone before the popup is. Instance is cleared just when
// it still names this popup, since another one may have replaced it in Awake.
void PowerUpPopup::OnDestroy() {
    Unregister();
    _bossWindow.StopListening();
    if (Instance.Get() == this) Instance.Reset();
    GenericConfirmationPopup::OnDestroy();
}

// After cloning, the references must lead to the clone's own objects. The fields that the boss
// view uses are remapped through ViewParts, and the charm widget's labels and buttons one by one,
// so a new reference belongs in one of these places.
void PowerUpPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    for (auto& item : PowerUpItems) item = map.Map(item);
    ButtonNext = map.Map(ButtonNext);
    PowerUpItemsTransform = map.Map(PowerUpItemsTransform);
    ButtonNextTransform = map.Map(ButtonNextTransform);
    LuckyCharmHolder = map.Map(LuckyCharmHolder);
    ConsumablesHolder = map.Map(ConsumablesHolder);
    PotionEquip = map.Map(PotionEquip);
    ConsumablesCloseButton = map.Map(ConsumablesCloseButton);
    PotionsHolder = map.Map(PotionsHolder);
    PotionsGrid = map.Map(PotionsGrid);
    ConsumablePrefab = map.Map(ConsumablePrefab);
    MoreButtonPrefab = map.Map(MoreButtonPrefab);
    BossContainer = map.Map(BossContainer);
    BossContainerBlack = map.Map(BossContainerBlack);
    SkinToggleButton = map.Map(SkinToggleButton);
    ViewParts().RemapReferences(map);
    for (auto& label : LuckyCharmWidget.References.CurrentAmmountLabels) label = map.Map(label);
    LuckyCharmWidget.References.IncreaseQuantityButton = map.Map(LuckyCharmWidget.References.IncreaseQuantityButton);
    LuckyCharmWidget.References.DecreaseQuantityButton = map.Map(LuckyCharmWidget.References.DecreaseQuantityButton);
}

void PowerUpPopup::Setup(Level::Level* levelToBePlayed) {
    // Setup may run again on the same popup; dropping the old registrations first keeps a callback
    // from being registered twice.
    Unregister();
    _bossWindow.Hide(WindowParts());
    _bossWindow.Listen(this, [this] { return WindowParts(); }, [](UI::GenericConfirmationPopup*) { return true; });
    level = levelToBePlayed;
    Entry::PreLevelBossView::FaceViewer(ViewParts());
    // The counters cover a single opening. Were they carried over, Cancel would also give back
    // what an earlier opening had spent.
    HardCurrencySpent = 0;
    SoftCurrencySpent = 0;
    VipPointsEarned = 0;
    SelectedPowerUps.clear();
    _powerUpsMultipliers.clear();
    if (auto* holder = Utils::ConfigAssetHolder::Instance(); holder != nullptr && level != nullptr) {
        // Items are matched to power-ups by type, and a matched item leaves this list. With one
        // Health item and two Health power-ups, the first takes the item and the second is not
        // shown.
        std::vector<PowerUpItem*> unused;
        for (const auto& item : PowerUpItems) {
            if (item.Get() != nullptr) unused.push_back(item.Get());
        }
        for (const auto& powerUp : PowerUps::PowerUpLookup::GetPowerUpWithPrice(*holder, level)) {
            if (!powerUp) continue;
            const auto it = std::find_if(unused.begin(), unused.end(),
                                         [&](const PowerUpItem* item) { return item->Type == powerUp->Type; });
            // A power-up without an item is not offered.
            if (it == unused.end()) continue;
            PowerUpItem* item = *it;
            unused.erase(it);
            // The item gets its power-up before the callbacks are attached, and it is remembered
            // so that Unregister can find it again.
            item->Setup(powerUp.get());
            item->OnBought.Register({this, &PowerUpPopup::OnPowerUpBought});
            item->OnCancel.Register({this, &PowerUpPopup::OnPowerUpCancel});
            _registeredItems.emplace_back(item);
        }
    }
    // Runs after the multipliers were cleared, so the stats start without the bonuses of an
    // earlier opening.
    SelectBoss();
    if (Players::Player* player = Players::PlayerHandler::CurrentPlayer()) {
        Players::Player::Boss* boss = player->CurrentBoss();
        // The current boss is searched for in the player's list because the list holds the owning
        // pointer from which the weak `_boss` is made. A boss that is not in the list gets no
        // registration, so there is none that Unregister could not undo.
        for (const auto& owned : player->Bosses) {
            if (owned.get() != boss || boss == nullptr) continue;
            boss->LuckyCharmChange.Register({this, &PowerUpPopup::BossLuckyCharmChanged});
            _boss = owned;
            break;
        }
    }
    SetupLuckyCharmWidget();
    ConfigureConsumablesOpen();
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // The equipment and the model were drawn above in skin mode; for a boss without skins both modes
    // show the same pieces, so they are not drawn again.
    const bool hasSkins = boss != nullptr && boss->HasAnySkinEquipped();
    Entry::PreLevelBossView::ShowSkinToggle(ViewParts(), hasSkins);
    _isSkin = hasSkins;
    _bossView.UpdateSkinInterface(ViewParts(), true);
    // The slots are remembered as they are registered, so Unregister goes by this list and not by
    // whatever EquipmentSlots holds later.
    for (const auto& ref : EquipmentSlots) {
        if (Lair::Items::EquipSlot* slot = ref.Get()) {
            slot->OnShowTooltip.Register({this, &PowerUpPopup::ItemShowTooltip});
            _tooltipSlots.emplace_back(slot);
        }
    }
}

// ---- boss view ----

Entry::PreLevelBossView::Parts PowerUpPopup::ViewParts() {
    // The order follows the fields of Parts. The bundle is put together for each call, so the view
    // works with the present model and skin mode.
    return {SkinButtons, SkinIconRotations, SkinButtonContainer, SkinButton, BossStatsHandler, BossCenter,
            BossPlaceholder, EquipmentSlots, SkillsSlots, _bossInstance, _isSkin};
}

void PowerUpPopup::SelectBoss() {
    ShowStats();
    UpdateEquippedItemsInterface();
    UpdateEquippedItemsVisual(_isSkin);
    UpdateSkills();
}

// Translates the bought bonuses into the attribute numbers the view expects. Anything but Health
// becomes AttackPower, which holds because OnPowerUpBought stores just these two. A Health
// power-up of 0.25 arrives as Health mapped to 0.25; with no bonus the view gets a null pointer
// instead of an empty map.
void PowerUpPopup::ShowStats() {
    std::unordered_map<int, float> multipliers;
    for (const auto& [stat, multiplier] : _powerUpsMultipliers) {
        const auto index = stat == StatIndex::Health ? Units::Attributes::AttributeIndex::Health : Units::Attributes::AttributeIndex::AttackPower;
        multipliers[static_cast<int>(index)] = multiplier;
    }
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    Entry::PreLevelBossView::ShowStats(ViewParts(), player != nullptr ? player->CurrentBoss() : nullptr, multipliers.empty() ? nullptr : &multipliers);
}

void PowerUpPopup::UpdateEquippedItemsInterface() {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // Without a boss the slots keep what they last showed, unlike the model, which
    // UpdateEquippedItemsVisual removes.
    if (boss == nullptr) return;
    Entry::PreLevelBossView::ShowEquipment(ViewParts(), boss->GetModelEquipsToDisplay(_isSkin), -1);
}

void PowerUpPopup::UpdateEquippedItemsVisual(bool useSkin) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (boss == nullptr) {
        _bossView.DestroyModel(ViewParts());
        return;
    }
    // The spawner reports the model through this callback. If the popup is gone by then, the
    // callback stores nothing and answers false; otherwise the model becomes `_bossInstance`,
    // which later ViewParts calls pass on.
    const Platform::ObjectRef<PowerUpPopup> self(this);
    _bossView.SpawnModel(ViewParts(), *boss, boss->GetModelEquipsToDisplay(useSkin), Entry::PreLevelBossView::PanelRenderQueue(*this),
                         [self](Platform::GameObject* model) {
                             PowerUpPopup* popup = self.Get();
                             if (popup == nullptr) return false;
                             popup->_bossInstance = model;
                             return true;
                         });
}

void PowerUpPopup::UpdateSkills() {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // Without a boss the view gets an empty skill list, so the call is made either way.
    Entry::PreLevelBossView::ShowSkills(ViewParts(), boss != nullptr ? boss->EquippedActiveSkills : std::vector<const Units::ActiveSkillInfo*>{}, 0);
}

void PowerUpPopup::ToggleSkins() {
    // The mode is flipped first, because the button, the slots and the model are all redrawn from
    // it.
    _isSkin = !_isSkin;
    _bossView.UpdateSkinInterface(ViewParts(), false);
    UpdateEquippedItemsInterface();
    UpdateEquippedItemsVisual(_isSkin);
}

void PowerUpPopup::ItemShowTooltip(Lair::Items::ItemSlot* slot) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    if (boss == nullptr || slot == nullptr) return;
    Units::Items::EquipmentUtil::ShowTooltip(*boss, *slot, _isSkin);
}

void PowerUpPopup::SetupLuckyCharmWidget() {
    // Without a level the rate is 0, and the default and maximum amounts are worked out from that
    // same rate.
    const int rate = level != nullptr ? level->LuckyCharmRate : 0;
    VIP::VIPGUIUtil::SetupLuckyCharmWidget(LuckyCharmWidget, rate, VIP::VIPClientUtil::GetDefaultLuckyCharmAmmount(rate), false,
                                           VIP::VIPClientUtil::GetMaximumLuckyCharmForLevel(rate));
}

// The reported amount is not used: the whole widget is set up again from the level's rate, which
// also puts the selection back to the default amount.
void PowerUpPopup::BossLuckyCharmChanged(int) { SetupLuckyCharmWidget(); }

void PowerUpPopup::IncreaseLuckCharm() { VIP::VIPGUIUtil::IncreaseLuckyCharmClicked(LuckyCharmWidget); }

void PowerUpPopup::DecreaseLuckCharm() { VIP::VIPGUIUtil::DecreaseLuckyCharmClicked(LuckyCharmWidget); }

// Undoes the registrations of Setup from the remembered lists, skipping objects destroyed since.
// The lists are emptied afterwards, so it can be called from Setup, from closing and from
// OnDestroy in a row.
void PowerUpPopup::Unregister() {
    for (const auto& ref : _registeredItems) {
        if (PowerUpItem* item = ref.Get()) {
            item->OnBought.Unregister({this, &PowerUpPopup::OnPowerUpBought});
            item->OnCancel.Unregister({this, &PowerUpPopup::OnPowerUpCancel});
        }
    }
    _registeredItems.clear();
    for (const auto& ref : _tooltipSlots) {
        if (Lair::Items::EquipSlot* slot = ref.Get()) slot->OnShowTooltip.Unregister({this, &PowerUpPopup::ItemShowTooltip});
    }
    _tooltipSlots.clear();
    // The boss belongs to the player and may have been released while the popup was open, hence
    // the lock before touching it.
    if (auto boss = _boss.lock()) boss->LuckyCharmChange.Unregister({this, &PowerUpPopup::BossLuckyCharmChanged});
    _boss.reset();
    ConfigureConsumablesClose();
}

// ---- potions ----

int PowerUpPopup::PotionsHolderHeight(int items, int maxPerLine, float cellHeight) {
    // A grid without a line length lays everything out in one row.
    const int perLine = maxPerLine > 0 ? maxPerLine : items + 1;
    // One cell is added for the button behind the potions, and the division rounds up. With 4 per
    // line, 7 potions need (7 + 1 + 3) / 4 = 2 rows and 8 potions need 3. At a cell height of 100,
    // two rows give 200 + 135 = 335.
    const int rows = (items + 1 + perLine - 1) / perLine;
    return Platform::Mathf::RoundToInt(static_cast<float>(rows) * cellHeight) + 135;
}

void PowerUpPopup::ConfigureConsumablesOpen() {
    // The grid is filled once per popup; later calls refresh the existing items, so potions and
    // the extra button are not instantiated again.
    if (!_potionsFilled) {
        _potionsFilled = true;
        _potionScriptableObjects.clear();
        if (auto* holder = Utils::ConfigAssetHolder::Instance()) {
            if (const auto potions = holder->Get<Potions::Slots::Potions>()) {
                // The list keeps bare pointers into the catalogue, which therefore has to stay
                // loaded and unchanged for as long as the popup uses them.
                for (const auto& potion : *potions) _potionScriptableObjects.push_back(&potion);
            }
        }
        Platform::UI::Grid* grid = PotionsGrid.Get();
        if (grid != nullptr && ConsumablePrefab.Get() != nullptr) {
            for (std::size_t i = 0; i < _potionScriptableObjects.size(); ++i) {
                Platform::GameObject* object =
                    Platform::Object::Instantiate(ConsumablePrefab.Get(), &grid->GetGameObject()->GetTransform());
                auto* item = object != nullptr ? object->GetComponent<ConsumableItem>() : nullptr;
                if (item == nullptr) continue;
                // The index is the potion's place in `_potionScriptableObjects`, and
                // PotionSelected looks the potion up by it. Skipping an object without a
                // ConsumableItem does not shift the indices of the others.
                item->SetPotion(*_potionScriptableObjects[i], static_cast<int>(i));
                item->ItemSelected.Register({this, &PowerUpPopup::PotionSelected});
                _potionItems.emplace_back(item);
            }
            // Added after the potions, and not put in `_potionItems`; PotionsHolderHeight counts
            // its cell separately.
            if (MoreButtonPrefab.Get() != nullptr) {
                Platform::Object::Instantiate(MoreButtonPrefab.Get(), &grid->GetGameObject()->GetTransform());
            }
            // Has to wait until the children exist, since it lays out what the grid holds at that
            // moment.
            grid->Reposition();
            if (Platform::UI::Sprite* background = PotionsHolder.Get()) {
                background->SetHeight(PotionsHolderHeight(static_cast<int>(_potionItems.size()), grid->MaxPerLine,
                                                          grid->CellHeight));
            }
        }
    } else {
        for (const auto& ref : _potionItems) {
            ConsumableItem* item = ref.Get();
            if (item == nullptr || item->Item == nullptr) continue;
            item->SetPotion(*item->Item, item->Index());
            // Removing before adding keeps one registration per item, even if this runs twice
            // without ConfigureConsumablesClose in between.
            item->ItemSelected.Unregister({this, &PowerUpPopup::PotionSelected});
            item->ItemSelected.Register({this, &PowerUpPopup::PotionSelected});
        }
    }
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    // A player's record without potions arrives as an empty list: that is the player without one.
    _emptyPotions = player == nullptr || player->PotionsIds.empty();
    ConsumableEquip* slot = PotionEquip.Get();
    // The same flag later makes PotionEquipClicked open the shop rather than the list.
    if (_emptyPotions) {
        if (slot != nullptr) slot->Empty();
        return;
    }
    Players::Player::Boss* boss = player->CurrentBoss();
    if (boss != nullptr && boss->EquipedPotion) {
        const int held = Players::PlayerUtil::GetPotionQuantityByIdFromPlayer(*player, boss->EquipedPotion->Id);
        const auto kind = std::find_if(_potionScriptableObjects.begin(), _potionScriptableObjects.end(),
                                       [&](const Potions::PotionAsset* p) { return p->Infos.Id == boss->EquipedPotion->Id; });
        // A kind the catalogue does not know shows the not-equipped look rather than nothing.
        if (held > 0 && kind != _potionScriptableObjects.end()) {
            // The equipped quantity follows the stock and the limit, and is written back to the
            // boss as well as shown. With a limit of 3, a stock of 7 gives 3 and a stock of 2
            // gives 2.
            boss->EquipedPotion->Quantity = std::min(held, MaxUsablePotions());
            if (slot != nullptr) slot->Equip(**kind, boss->EquipedPotion->Quantity);
            return;
        }
    }
    // Reached with potions in stock but without a boss, without an equipped potion, with none left
    // of the equipped kind, or with an unknown kind.
    if (slot != nullptr) slot->Unequip();
}

// Detaches the callbacks and leaves the items in the grid, where the next ConfigureConsumablesOpen
// picks them up.
void PowerUpPopup::ConfigureConsumablesClose() {
    for (const auto& ref : _potionItems) {
        if (ConsumableItem* item = ref.Get()) item->ItemSelected.Unregister({this, &PowerUpPopup::PotionSelected});
    }
}

// Also called when the player turns down the potion warning in Next. A player without any potion
// goes to the shop, as there is nothing to choose from.
void PowerUpPopup::PotionEquipClicked() {
    if (_emptyPotions) {
        BuyMorePotions();
        return;
    }
    if (Platform::GameObject* holder = ConsumablesHolder.Get()) holder->SetActive(true);
    if (Platform::UI::Sprite* background = PotionsHolder.Get()) {
        // The list is activated before the fade starts, because closing leaves it inactive at
        // alpha 0.
        background->GetGameObject()->SetActive(true);
        Platform::UI::WidgetTweens::Alpha(background, 1.0f, 0.2f);
    }
}

void PowerUpPopup::CloseButtonClicked() {
    Platform::UI::Sprite* background = PotionsHolder.Get();
    if (background == nullptr) {
        if (Platform::GameObject* holder = ConsumablesHolder.Get()) holder->SetActive(false);
        return;
    }
    const Platform::ObjectRef<PowerUpPopup> self(this);
    // The objects are switched off after the fade, not before it, so that the fade can be seen.
    // Without a background there is nothing to fade, and the holder is hidden at once.
    Platform::UI::WidgetTweens::Alpha(background, 0.0f, 0.1f).OnComplete([self] {
        PowerUpPopup* popup = self.Get();
        if (popup == nullptr) return;
        if (Platform::UI::Sprite* list = popup->PotionsHolder.Get()) list->GetGameObject()->SetActive(false);
        if (Platform::GameObject* holder = popup->ConsumablesHolder.Get()) holder->SetActive(false);
    });
}

void PowerUpPopup::PotionSelected(int index, int quantity) {
    if (index < 0 || index >= static_cast<int>(_potionScriptableObjects.size())) return;
    const Potions::PotionAsset& kind = *_potionScriptableObjects[static_cast<std::size_t>(index)];
    // With a limit of 3, a quantity of 5 becomes 3 and -1 becomes 0. The inner max keeps the upper
    // bound from dropping below 0, for which std::clamp has no defined result.
    const int taken = std::clamp(quantity, 0, std::max(MaxUsablePotions(), 0));
    if (ConsumableEquip* slot = PotionEquip.Get()) slot->Equip(kind, taken);
    if (Players::Player* player = Players::PlayerHandler::CurrentPlayer()) {
        if (Players::Player::Boss* boss = player->CurrentBoss()) {
            // Replaces any potion equipped before, so a boss carries one kind at a time.
            boss->EquipedPotion = Units::Items::BossInformation::EquipedPotionInfo{kind.Infos.Id, taken};
        }
    }
    CloseButtonClicked();
}

void PowerUpPopup::BuyMorePotions() {
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) return;
    const Platform::ObjectRef<PowerUpPopup> self(this);
    // Whether something was bought does not matter here: the shop is closed, and closing and
    // opening the consumables reads the stock again and ends the empty state if potions have
    // arrived.
    popups->OpenConsumablePopup([self](bool, UI::GenericConfirmationPopup* shop) {
        if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(shop);
        if (PowerUpPopup* popup = self.Get()) {
            popup->ConfigureConsumablesClose();
            popup->ConfigureConsumablesOpen();
        }
    });
}

// ---- purchases ----

void PowerUpPopup::OnPowerUpBought(const PowerUps::PowerUpAsset* powerUp) {
    // Takes the price right away. The item has checked the purse before reporting, so it is not
    // checked here again.
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (powerUp == nullptr || player == nullptr) return;
    if (powerUp->CurrencyType == PopupRubiesCurrency) {
        const int points = VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(powerUp->Price);
        // The first amount is gold and the second rubies; a negative one takes from the player.
        // The VIP points earned by the purchase go in the last argument.
        player->GiveCurrencies(0, -powerUp->Price, 0, 0, 0, "", true, false, points);
        HardCurrencySpent += powerUp->Price;
        VipPointsEarned += points;
    } else if (powerUp->CurrencyType == PopupGoldCurrency) {
        player->GiveCurrencies(-powerUp->Price, 0, 0, 0, 0, "", true, false);
        SoftCurrencySpent += powerUp->Price;
    }
    // This entry marks the purchase as booked, and OnPowerUpCancel refunds nothing without it.
    SelectedPowerUps.push_back(powerUp);
    // Health and attack bonuses change the displayed stats; other types are booked without a
    // multiplier.
    if (powerUp->Type == PowerUps::PowerUpType::Health) _powerUpsMultipliers[StatIndex::Health] = powerUp->Multiplier;
    if (powerUp->Type == PowerUps::PowerUpType::AttackPower) _powerUpsMultipliers[StatIndex::AttackPower] = powerUp->Multiplier;
    // Listeners are called after the booking, so they find the counters and SelectedPowerUps up to
    // date.
    PowerUpBought.Call(powerUp);
    ShowStats();
}

void PowerUpPopup::OnPowerUpCancel(const PowerUps::PowerUpAsset* powerUp) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (powerUp == nullptr || player == nullptr) return;
    const auto it = std::find(SelectedPowerUps.begin(), SelectedPowerUps.end(), powerUp);
    // Only a booked purchase is given back.
    if (it == SelectedPowerUps.end()) return;
    // One entry is removed per cancellation, so a repeated report for the same purchase finds
    // nothing and pays nothing.
    SelectedPowerUps.erase(it);
    if (powerUp->CurrencyType == PopupRubiesCurrency) {
        // The points come from the same price by the same conversion as at the purchase, so a ruby
        // price of 30 bought and cancelled leaves both counters where they were.
        const int points = VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(powerUp->Price);
        player->GiveCurrencies(0, powerUp->Price, 0, 0, 0, "", false, false, -points);
        HardCurrencySpent -= powerUp->Price;
        VipPointsEarned -= points;
    } else if (powerUp->CurrencyType == PopupGoldCurrency) {
        player->GiveCurrencies(powerUp->Price, 0, 0, 0, 0, "", false, false);
        SoftCurrencySpent -= powerUp->Price;
    }
    if (powerUp->Type == PowerUps::PowerUpType::Health) _powerUpsMultipliers.erase(StatIndex::Health);
    if (powerUp->Type == PowerUps::PowerUpType::AttackPower) _powerUpsMultipliers.erase(StatIndex::AttackPower);
    PowerUpCancel.Call(powerUp);
    ShowStats();
}

// ---- play and cancel ----

PowerUpPopup::NextWarning PowerUpPopup::WarningFor(bool potionsShort, bool luckyCharmShort) {
    // The combined case has to be tested first, or a player short of both would be told about
    // potions alone.
    if (potionsShort && luckyCharmShort) {
        return {"NoPotionOrLuckCharmWarningPopupTitle", "NoPotionOrLuckCharmWarningPopupDescription"};
    }
    if (potionsShort) return {"NoPotionWarningPopupTitle", "NoPotionWarningPopupDescription"};
    if (luckyCharmShort) return {"NoLuckCharmWarningPopupTitle", "NoLuckCharmWarningPopupDescription"};
    // An empty title key tells Next to go on without asking.
    return {};
}

bool PowerUpPopup::PotionsShort() const {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    // No boss or no equipped potion counts as short whatever the limit is. Otherwise the quantity
    // decides: with a limit of 3, two equipped potions are short and three are not.
    if (boss == nullptr || !boss->EquipedPotion) return true;
    return boss->EquipedPotion->Quantity < MaxUsablePotions();
}

bool PowerUpPopup::LuckyCharmShort() const {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const Players::Player::Boss* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    const int held = boss != nullptr ? boss->LuckyCharm() : 0;
    // Short means that the boss holds less than one step of the selector and nothing is selected.
    // At a rate of 5, holding 3 with 0 selected is short; holding 5 is not, even with 0 selected,
    // since the player could have added some.
    return held < LuckyCharmWidget.LuckyCharmChangeRate && LuckyCharmWidget.CurrentSelectedLuckyCharm == 0;
}

void PowerUpPopup::Next() {
    // A running tutorial skips the warnings, so no extra popup comes between its steps. The hook
    // may be unset, hence the first test.
    if (TutorialRunning && TutorialRunning()) {
        InnerNext();
        return;
    }
    const bool potions = PotionsShort();
    const bool charms = LuckyCharmShort();
    const NextWarning warning = WarningFor(potions, charms);
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (warning.TitleKey.empty() || popups == nullptr) {
        InnerNext();
        return;
    }
    const Platform::ObjectRef<PowerUpPopup> self(this);
    popups->OpenConfirmPopup(
        [self, potions, charms](bool confirmed, UI::GenericConfirmationPopup* popup) {
            if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
            PowerUpPopup* powerUps = self.Get();
            if (powerUps == nullptr) return;
            if (confirmed) {
                powerUps->InnerNext();
                return;
            }
            // Refusing means the player wants to stock up: the potion list or shop opens, and the
            // charm refill too if charms were short.
            if (potions) powerUps->PotionEquipClicked();
            if (charms) VIP::VIPGUIUtil::ShowLuckyCharmRefillPopup();
        },
        Localization::LocalizationUtil::MainText(warning.TitleKey),
        Util::TextFormat::FormatValues(Localization::LocalizationUtil::MainText(warning.DescriptionKey), MaxUsablePotions()), "GenericConfirm",
        "VIPRefillButton");
}

void PowerUpPopup::InnerNext() {
    // Stored ahead of Confirm, so that whatever reacts to the confirmation already finds the
    // chosen amount.
    Level::LevelManager::LuckyCharmAmmountSelected = LuckyCharmWidget.CurrentSelectedLuckyCharm;
    Confirm();
}

void PowerUpPopup::Cancel() {
    // The refund belongs to the call that makes the popup report. If it had already confirmed or
    // cancelled, or if the base class did not report now, nothing is given back; otherwise a
    // second Cancel or one after Confirm would return money.
    const bool reportedBefore = HasReported();
    GenericConfirmationPopup::Cancel();
    if (reportedBefore || !HasReported()) return;
    // Exactly what this opening took goes back: the VIP points each ruby purchase added, rather than
    // the points of the ruby total, which may round differently.
    if (Players::Player* player = Players::PlayerHandler::CurrentPlayer()) {
        player->GiveCurrencies(SoftCurrencySpent, HardCurrencySpent, 0, 0, 0, "", false, false, -VipPointsEarned);
    }
    // With the counters at zero, the same sums cannot be given back again.
    SoftCurrencySpent = 0;
    HardCurrencySpent = 0;
    VipPointsEarned = 0;
}

void PowerUpPopup::OpenBossWindow() { _bossWindow.Open(WindowParts()); }

void PowerUpPopup::CloseBossWindow() { _bossWindow.Close(WindowParts()); }

// The boss window waits until the base class has finished opening the popup.
void PowerUpPopup::FinishOpeningPanel() {
    GenericConfirmationPopup::FinishOpeningPanel();
    OpenBossWindow();
}

void PowerUpPopup::StartClosingPanel() {
    GenericConfirmationPopup::StartClosingPanel();
    CloseBossWindow();
    _bossWindow.StopListening();
    // Ends a count still running from a held charm button, which would otherwise go on changing
    // the selection while the popup closes.
    Entry::LuckyCharmHoldCounter::Stop(*this, _incrementCoroutine);
    // Closes a potion list left open. Its fade may outlast the popup, which the weak handle in the
    // callback allows for.
    CloseButtonClicked();
    Unregister();
    Entry::PreLevelBossView::HideTooltips(ViewParts());
}

}  // namespace Corvane::GUI::Panels
