/*
 * Runs the shop's booster panel: the list, the selection with its quantity and price, the
 * purchase, and a preview of the equipment a booster may hold. Opening loads the dummies bundle,
 * then the boosters; OnBoostersLoaded builds the items and selects one, which writes the price and
 * starts the preview. AdjustModels builds the models one after another behind an overlay and hands
 * them to Rotate. The counters _openings and _rebuilds mark callbacks of an earlier opening or
 * rebuild as outdated. A purchase locks the stepper until the reward or the refusal comes back.
 */
#include "meta/shop/ShopBoostersPanel.h"

#include <algorithm>
#include <cstdint>

#include "app/localization/LocalizationUtil.h"
#include "core/collections/EnumCache.h"
#include "core/util/TextFormat.h"
#include "items/ItemCollectionAsset.h"
#include "items/ItemsConfig.h"
#include "items/bosses/BossInformation.h"
#include "items/bosses/BossModelSpawner.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/formulas/ValuesUtil.h"
#include "meta/events/TimedEventUtil.h"
#include "meta/shop/IShopChestPopups.h"
#include "meta/shop/QuantityHold.h"
#include "meta/shop/ShopItemBooster.h"
#include "meta/shop/ShopUtil.h"
#include "meta/shop/ShopWidgets.h"
#include "meta/shop/StaticShopBooster.h"
#include "meta/vip/VIPClientUtil.h"
#include "net/service/PlayerService.h"
#include "net/service/RequestServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "core/util/LayerUtil.h"
#include "items/catalogues/EquipmentMaskTint.h"
#include "items/equipment/IModelAssetSource.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "ui/GuiSoundType.h"
#include "platform/audio/AudioManager.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/tween/Tweens.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/BoosterUtil.h"
#include "player/platform/CVAnalytics.h"
#include "ui/EventBaloonBase.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::GUI::Panels {

namespace {

using Localization::LocalizationUtil;
using Shop::ShopWidgets;
using Units::Items::EquipmentConfig;
using EquipmentSets = std::vector<std::vector<const EquipmentConfig*>>;

constexpr float OverlayFade = 0.1f;
// A move takes MoveDuration, 1 second of these 4, so the models stand still again before the next
// turn.
constexpr float RotationInterval = 4.0f;
constexpr float MoveDuration = 1.0f;
constexpr const char* ModelLayer = "UI";
constexpr int ModelRenderQueue = 3020;
// The background's colour follows the selected booster's rarity in this time.
constexpr float ParticleColorDuration = 0.2f;

void ResetScroll(const Platform::ObjectRef<Platform::UI::ScrollView>& view) {
    if (Platform::UI::ScrollView* scroll = view.Get()) scroll->ResetPosition();
}

// Null when there is no handler or the handler holds no player, so callers have to check the
// result.
Players::Player* CurrentPlayer() {
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr && handler->Player ? handler->Player.get() : nullptr;
}

// Brings a 64-bit product back into the int range: 3,000,000,000 becomes 2,147,483,647 instead of
// wrapping to a negative price.
int Clamped(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)); }

// The one set of a lone weapon becomes a dummy; any other set dresses a boss model.
bool IsWeaponSet(const std::vector<const EquipmentConfig*>& set) {
    // The size is tested first, so front() is not reached on an empty set.
    return set.size() == 1 && set.front()->Slot == Units::Items::EquipmentSlot::Weapon;
}

// Each weapon alone, the other visible pieces together.
void AddSplit(EquipmentSets& sets, const std::vector<const EquipmentConfig*>& pieces) {
    // Collected apart and added last, whatever the order of the pieces: two weapons and three
    // other visible pieces give three sets, the two weapons first and then the three pieces
    // together. Null pieces and those of invisible slots are dropped.
    std::vector<const EquipmentConfig*> dressed;
    for (const EquipmentConfig* piece : pieces) {
        if (piece == nullptr || !EquipmentConfig::IsVisibleSlot(piece->Slot)) continue;
        if (piece->Slot == Units::Items::EquipmentSlot::Weapon) {
            sets.push_back({piece});
        } else {
            dressed.push_back(piece);
        }
    }
    if (!dressed.empty()) sets.push_back(std::move(dressed));
}

}  // namespace

void ShopBoostersPanel::SetPreSelectBooster(int boosterId) {
    // A negative id is only logged and still stored. An id that matches no booster leaves the
    // first item selected once the list is loaded.
    if (boosterId < 0) Platform::Debug::Log("boosterId in preselectbooster is less than 0.");
    _preSelectedBooster = boosterId;
}

ShopItemBooster* ShopBoostersPanel::SelectedBooster() const { return _selectedBooster.Get(); }

void ShopBoostersPanel::Awake() {
    UI::BasePanel::Awake();
}

void ShopBoostersPanel::OnDestroy() {
    // One flag stands for both listeners, though the event listener joins only in
    // OnBoostersLoaded. Unregister may therefore be called for a listener that was not added yet.
    if (_listening) {
        LocalizationUtil::OnLanguageChanged.Unregister({this, &ShopBoostersPanel::UpdateBoosterInformations});
        Events::TimedEventUtil::OnEventChange.Unregister({this, &ShopBoostersPanel::SetupEventMultiplierLabel});
        _listening = false;
    }
    // The balloon keeps its own list of listeners, so this registration has its own flag and is
    // taken back separately.
    if (_registeredToEventTimerEnd) {
        if (UI::EventBaloonBase* balloon = EventBaloon.Get()) {
            balloon->OnTimerEnded.Unregister({this, &ShopBoostersPanel::OnEventTimerEnded});
        }
        _registeredToEventTimerEnd = false;
    }
    _overlayTweener.Kill();
    UI::BasePanel::OnDestroy();
}

// Opening and closing.

void ShopBoostersPanel::StartOpeningPanel() {
    UI::BasePanel::StartOpeningPanel();
    ShopWidgets::Show(ModelLight.Get(), false);
    if (Platform::UI::Sprite* overlay = ModelOverlaySprite.Get()) {
        // A closing fade that is still running would go on writing the alpha set below. The opaque
        // overlay then covers the preview until FinishRebuild fades it out.
        _overlayTweener.Kill();
        ShopWidgets::Show(overlay->GetGameObject(), true);
        overlay->SetAlpha(1.0f);
    }
    // The flag keeps the listener from being added twice when the panel opens again without having
    // closed.
    if (!_listening) {
        LocalizationUtil::OnLanguageChanged.Register({this, &ShopBoostersPanel::UpdateBoosterInformations});
        _listening = true;
    }
}

void ShopBoostersPanel::FinishOpeningPanel() {
    UI::BasePanel::FinishOpeningPanel();
    // Closing raises the counter too. If this opening is number 1 and the panel closes before the
    // bundle arrives, the counter stands at 2, and the callback that remembered 1 gives up.
    const int opening = ++_openings;
    auto fill = [self = Platform::ObjectRef<ShopBoostersPanel>(this), opening] {
        ShopBoostersPanel* panel = self.Get();
        // A bundle that arrives after the panel went, or for an earlier opening, fills nothing.
        if (panel == nullptr || panel->_openings != opening) return;
        Shop::ShopUtil::GetBoosters(
            [panel](const Shop::ShopUtil::BoosterList& boosters) { panel->OnBoostersLoaded(boosters); });
    };
    // Without a content service the list is filled at once; the weapon dummies are then missing
    // from the preview, as SpawnWeaponDummy needs the same service.
    if (UI::IUIContent* content = UI::UIContent::Get()) {
        content->LoadBundle(DummiesBundle, std::move(fill));
    } else {
        fill();
    }
}

void ShopBoostersPanel::StartClosingPanel() {
    UI::BasePanel::StartClosingPanel();
    // Outdates a bundle load that this opening is still waiting for.
    ++_openings;
    StopHold();
    StopPreview();
    if (Platform::UI::Sprite* overlay = ModelOverlaySprite.Get()) {
        _overlayTweener.Kill();
        ShopWidgets::Show(overlay->GetGameObject(), true);
        Platform::ObjectRef<ShopBoostersPanel> self(this);
        // The background and the models are hidden only when the overlay is opaque, so they do not
        // vanish in plain sight. The callback goes through a reference because the panel may be
        // gone when the fade ends.
        _overlayTweener = Platform::UI::WidgetTweens::Alpha(overlay, 1.0f, OverlayFade).OnComplete([self] {
            ShopBoostersPanel* panel = self.Get();
            if (panel == nullptr) return;
            ShopWidgets::Show(panel->BackgroundGFX.Get(), false);
            ShopWidgets::Show(panel->ModelHolder.Get(), false);
        });
    }
    _preSelectedBooster = 0;
    // Forgets which models stand, so that at the next opening a booster of any kind other than
    // LevelStatic counts as changed. The rebuild this brings is also the step that shows
    // ModelHolder again after the closing hid it.
    _previousBoosterType = POCO::BoosterType::LevelStatic;
    _previousBoosterId = 0;
    if (_listening) {
        LocalizationUtil::OnLanguageChanged.Unregister({this, &ShopBoostersPanel::UpdateBoosterInformations});
        Events::TimedEventUtil::OnEventChange.Unregister({this, &ShopBoostersPanel::SetupEventMultiplierLabel});
        _listening = false;
    }
}

void ShopBoostersPanel::OnBoostersLoaded(const std::vector<std::shared_ptr<Booster::BaseBooster>>& boosters) {
    for (auto it = _boosterItems.rbegin(); it != _boosterItems.rend(); ++it) {
        if (ShopItemBooster* item = it->Get()) Platform::Object::Destroy(item->GetGameObject());
    }
    _boosterItems.clear();
    // The old items are on their way out, so the selection must not point at one of them when
    // SelectBooster compares and unselects.
    _selectedBooster = {};
    Platform::GameObject* prefab = BoosterItemPrefab.Get();
    Platform::UI::Grid* grid = BoosterGrid.Get();
    int index = 0;
    for (std::size_t i = 0; i < boosters.size(); ++i) {
        if (prefab == nullptr || grid == nullptr) break;
        Platform::GameObject* entry = Platform::Object::Instantiate(prefab, grid->GetTransform());
        ShopWidgets::Show(entry, true);
        ShopItemBooster* item = entry != nullptr ? entry->GetComponent<ShopItemBooster>() : nullptr;
        // An entry without the item component is left out of the list, so positions in
        // _boosterItems can differ from positions in boosters.
        if (item == nullptr) continue;
        item->Setup(boosters[i], this);
        // Takes the position the item is about to get in _boosterItems, not i: if the preselected
        // booster is third but one entry before it was skipped, the index is 1. Of several
        // boosters with the same id the last one wins.
        if (boosters[i]->Infos.Id == _preSelectedBooster) index = static_cast<int>(_boosterItems.size());
        _boosterItems.emplace_back(item);
    }
    // Without a match the index is still 0, so the first item is selected.
    if (!_boosterItems.empty()) SelectBooster(_boosterItems[static_cast<std::size_t>(index)].Get());
    if (grid != nullptr) grid->Reposition();
    ResetScroll(BoosterScrollview);
    SetupEventMultiplierLabel();
    // Removed before it is added, so a list loaded again leaves one registration and not two.
    Events::TimedEventUtil::OnEventChange.Unregister({this, &ShopBoostersPanel::SetupEventMultiplierLabel});
    Events::TimedEventUtil::OnEventChange.Register({this, &ShopBoostersPanel::SetupEventMultiplierLabel});
    if (!_listening) {
        LocalizationUtil::OnLanguageChanged.Register({this, &ShopBoostersPanel::UpdateBoosterInformations});
        _listening = true;
    }
}

// Selection and quantity.

void ShopBoostersPanel::SelectBooster(ShopItemBooster* booster) {
    // Selecting the same item again changes nothing, so the chosen quantity and the running
    // preview are kept.
    if (booster == nullptr || !booster->Booster || booster == _selectedBooster.Get()) return;
    if (ShopItemBooster* previous = _selectedBooster.Get()) previous->Unselect();
    _selectedBooster = Platform::ObjectRef<ShopItemBooster>(booster);
    booster->Select();
    const Shop::ShopItemInfo& info = booster->Booster->Infos;
    AdjustBackgroundParticlesColor(booster->Booster->Rarity);
    ShopWidgets::Write(SelectedBoosterDescription, info.GetDescription());
    ResetScroll(SelectedBoosterDescriptionScrollview);
    // The hard price alone decides the currency: a booster with 20 hard and 500 soft is sold for
    // 20 hard. Price label, funds check and booking all read this flag, so it must be set before
    // ValidateCount runs.
    _selectedBoosterIsSoftCurrency = info.PriceHard == 0;
    ShopWidgets::Show(PriceSoftIcon.Get(), _selectedBoosterIsSoftCurrency);
    ShopWidgets::Show(PriceHardIcon.Get(), !_selectedBoosterIsSoftCurrency);
    ShopWidgets::Show(VipPointsHolder.Get(), !_selectedBoosterIsSoftCurrency);
    // The zero is only a start value: the clamp in ValidateCount brings it into range, and the
    // same call writes price, VIP points and buttons for the new booster.
    _count = 0;
    ValidateCount();
    AdjustModelsNow(booster);
}

void ShopBoostersPanel::ValidateCount() {
    // Runs first because the callers change the count without looking at the bounds; labels,
    // buttons and listeners below then see a count in range.
    _count = std::clamp(_count, MinCount, MaxCount);
    ShopWidgets::Write(CountLabel, std::to_string(_count));
    const ShopItemBooster* selected = _selectedBooster.Get();
    if (selected != nullptr && selected->Booster) {
        const Shop::ShopItemInfo& info = selected->Booster->Infos;
        // The product is made in 64 bits and clamped, so a high price times the count stops at the
        // int limit. The VIP points come from this total before the VIP bonus: 30 hard times 4
        // gives the points for 120, whatever the bonus leaves to pay.
        const int total = Clamped(static_cast<std::int64_t>(_selectedBoosterIsSoftCurrency ? info.PriceSoft : info.PriceHard) * _count);
        ShopWidgets::Write(PriceLabel, std::to_string(Units::Items::ValuesUtil::GetBoosterPriceWithVipBonus(total)));
        ShopWidgets::Write(VipPointsLabel,
              std::to_string(_selectedBoosterIsSoftCurrency ? 0 : VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(total)));
    }
    ShopWidgets::React(DecreaseButton, _count != MinCount);
    ShopWidgets::React(IncreaseButton, _count != MaxCount);
    // Called on every validation, so listeners also hear of a count that did not change.
    OnQuantityChange.Call(_count);
}

void ShopBoostersPanel::Increment() {
    if (!_canIncrement || _selectedBooster.Get() == nullptr) return;
    // May go one past MaxCount for a moment; ValidateCount takes it back before anything is shown.
    ++_count;
    ValidateCount();
}

void ShopBoostersPanel::Decrement() {
    if (!_canIncrement || _selectedBooster.Get() == nullptr) return;
    --_count;
    ValidateCount();
}

void ShopBoostersPanel::IncrementStart() { StartHold(1); }
void ShopBoostersPanel::IncrementStop() { StopHold(); }
void ShopBoostersPanel::DecrementStart() { StartHold(-1); }
void ShopBoostersPanel::DecrementStop() { StopHold(); }

void ShopBoostersPanel::StartHold(int step) {
    if (!_canIncrement || _selectedBooster.Get() == nullptr) return;
    // One hold at a time: both buttons share the one task.
    StopHold();
    // The task holds references to _count and _counterInterval and calls back into this panel, so
    // it is started on the panel itself and not on the job manager, as it must not outlive it.
    _repeatTask = StartCoroutine(
        Shop::QuantityHold::Run(_count, step, MinCount, MaxCount, CounterInterval, _counterInterval, [this] { ValidateCount(); }));
}

void ShopBoostersPanel::StopHold() {
    // Often called with no hold running, for instance by StartHold before the first one; the
    // handle is empty then.
    StopCoroutine(_repeatTask);
    _repeatTask = {};
}


// Buying.

int ShopBoostersPanel::SelectedUnitPrice() const {
    const ShopItemBooster* selected = _selectedBooster.Get();
    if (selected == nullptr || !selected->Booster) return 0;
    const Shop::ShopItemInfo& info = selected->Booster->Infos;
    return Units::Items::ValuesUtil::GetBoosterPriceWithVipBonus(_selectedBoosterIsSoftCurrency ? info.PriceSoft : info.PriceHard);
}

void ShopBoostersPanel::BuyBooster() {
    // One purchase at a time: a second tap while the first is outstanding buys nothing.
    if (_buying || _selectedBooster.Get() == nullptr) return;
    InnerBuyBooster();
}

void ShopBoostersPanel::InnerBuyBooster() {
    Players::Player* player = CurrentPlayer();
    if (player == nullptr) {
        Platform::Debug::LogError("ShopBoostersPanel: no player to buy for");
        return;
    }
    // Made in 64 bits, since a unit price times the count may pass the int range. A balance equal
    // to the price is enough.
    const std::int64_t needed = static_cast<std::int64_t>(SelectedUnitPrice()) * _count;
    const std::int64_t held = _selectedBoosterIsSoftCurrency ? player->SoftCurrency() : player->HardCurrency();
    if (held >= needed) {
        ConfirmPurchase();
        return;
    }
    UI::PopupHandler* popups = UI::PopupHandler::Instance();
    if (popups == nullptr) return;
    // Whatever the player answers, the popup is just closed; the purchase is not tried again from
    // here.
    const auto closeIt = [](bool, UI::GenericConfirmationPopup* popup) {
        if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(popup);
    };
    if (_selectedBoosterIsSoftCurrency) {
        popups->OpenGoldPopup(closeIt, LocalizationUtil::GetLocalizedText("BuyBoostersPopupNoGold"));
    } else {
        popups->OpenRubiesPopup(closeIt, LocalizationUtil::GetLocalizedText("BuyBoostersPopupNoRuby"));
    }
}

void ShopBoostersPanel::ConfirmPurchase() {
    Players::Player* player = CurrentPlayer();
    Units::Items::BossInformation* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    const ShopItemBooster* selected = _selectedBooster.Get();
    if (boss == nullptr || service == nullptr || selected == nullptr) {
        Platform::Debug::LogError("ShopBoostersPanel: no boss or player service to buy a booster with");
        return;
    }
    // Both flags are set before the request goes out. If the answer came back during the call and
    // the flags were set after it, the panel would stay locked.
    _canIncrement = false;
    _buying = true;
    // A hold still running would change _count while the purchase is outstanding, and
    // ProcessRewards reads _count for the booking.
    StopHold();
    service->BuyBooster(player->Id, boss->Id, selected->Booster->Infos.Id, _count,
                        {this, [this](const std::shared_ptr<POCO::RewardInfo>& reward) { ProcessRewards(reward); }},
                        {this, &ShopBoostersPanel::OnPurchaseRefused});
}

void ShopBoostersPanel::OnPurchaseRefused(Network::Service::BusinessErrors error) {
    // The refusal frees the controls; the player still sees the pipeline's own popup for it.
    _canIncrement = true;
    _buying = false;
    if (auto* popups = Network::Service::RequestServices::ErrorPopups) popups->ShowBusinessErrorPopupAndQuit(error);
}

void ShopBoostersPanel::ProcessRewards(const std::shared_ptr<POCO::RewardInfo>& rewardInfo) { ProcessRewards(rewardInfo, nullptr); }

void ShopBoostersPanel::ProcessRewards(const std::shared_ptr<POCO::RewardInfo>& rewardInfo, std::function<void()> popupCallback) {
    // The lock is released before the first early return, so an answer without a reward cannot
    // leave the panel blocked.
    _canIncrement = true;
    _buying = false;
    if (!rewardInfo) return;
    // Listeners get the reward before the player handler has processed it.
    OnChestsBought.Call(rewardInfo);
    Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    const ShopItemBooster* selected = _selectedBooster.Get();
    if (handler == nullptr || selected == nullptr || !selected->Booster) return;
    // What was bought is settled now: a later selection or stepper change must not alter the booking.
    const Shop::ShopItemInfo info = selected->Booster->Infos;
    const bool soft = _selectedBoosterIsSoftCurrency;
    const int count = _count;
    handler->ProcessRewardInfos(
        rewardInfo, SourceKey, false,
        // It books and shows what was bought without the panel, which may be gone by then.
        [rewardInfo, info, soft, count, popupCallback = std::move(popupCallback)] {
            Analytics::CVAnalytics::CustomEvent("Shop - General", "Boosters", info.Name, Network::Service::CVAnalyticsEventType::Design, true);
            if (Players::Player* player = CurrentPlayer()) {
                // The amounts are computed with the same steps as in ValidateCount: first the
                // clamped total, then the VIP bonus on the whole total. The booking thus follows
                // the price label and not the unit price used for the funds check.
                if (soft) {
                    const int price = Units::Items::ValuesUtil::GetBoosterPriceWithVipBonus(
                        Clamped(static_cast<std::int64_t>(info.PriceSoft) * count));
                    player->GiveCurrencies(-price, 0, 0, 0, 0, SourceKey, true, false);
                } else {
                    const int total = Clamped(static_cast<std::int64_t>(info.PriceHard) * count);
                    const int points = VIP::VIPClientUtil::ConvertHardCurrencyToVipPoints(total);
                    const int price = Units::Items::ValuesUtil::GetBoosterPriceWithVipBonus(total);
                    // Costs are passed as negative amounts. If the bonus turns a total of 120 into
                    // 108, the player loses 108 hard currency but gets the VIP points for 120.
                    player->GiveCurrencies(0, -price, 0, 0, 0, SourceKey, true, false, points);
                }
            }
            Analytics::CVAnalytics::CustomEvent("Shop - General", "BoosterCurrencies", soft ? "SoftCurrency" : "HardCurrency",
                                                Network::Service::CVAnalyticsEventType::Design, true);
            // The one-argument overload passes no callback, and calling an empty std::function
            // throws, so the call is wrapped in a test.
            auto closed = [popupCallback] {
                if (popupCallback) popupCallback();
            };
            if (Shop::IShopChestPopups* popups = Shop::IShopChestPopups::Current) {
                popups->OpenChestPopup(rewardInfo, std::move(closed));
            } else {
                closed();
            }
        });
}

// Texts and the event balloon.

void ShopBoostersPanel::UpdateBoosterInformations() {
    const ShopItemBooster* selected = _selectedBooster.Get();
    // The listener is added when the panel starts to open, before an item is selected, so a
    // language change can arrive with nothing to update.
    if (selected == nullptr || !selected->Booster) return;
    ShopWidgets::Write(SelectedBoosterDescription, selected->Booster->Infos.GetDescription());
    ResetScroll(SelectedBoosterDescriptionScrollview);
}

void ShopBoostersPanel::SetupEventMultiplierLabel() {
    UI::EventBaloonBase* balloon = EventBaloon.Get();
    if (balloon == nullptr) return;
    const auto event = Events::TimedEventUtil::GetCurrentOrNextEvent();
    // Only a double-loot event has a balloon here; with another event, or none, a balloon already
    // shown fades out.
    if (!event || event->EventType != POCO::Misc::TimedEventType::DoubleLoot) {
        balloon->Fadeout();
        return;
    }
    balloon->Setup(event->Id);
    // This method runs at every event change, and the flag keeps the end-of-timer listener from
    // being added each time.
    if (!_registeredToEventTimerEnd) {
        balloon->OnTimerEnded.Register({this, &ShopBoostersPanel::OnEventTimerEnded});
        _registeredToEventTimerEnd = true;
    }
}

void ShopBoostersPanel::OnEventTimerEnded() {
    // Clearing the flag lets the later refresh register again, in case another double-loot event
    // follows.
    _registeredToEventTimerEnd = false;
    if (UI::EventBaloonBase* balloon = EventBaloon.Get()) {
        balloon->OnTimerEnded.Unregister({this, &ShopBoostersPanel::OnEventTimerEnded});
    }
    // If the timer ends again within the wait, the earlier refresh is dropped and the second
    // starts anew.
    StopCoroutine(_balloonTask);
    _balloonTask = StartCoroutine(RefreshBalloonLater());
}

Platform::Task ShopBoostersPanel::RefreshBalloonLater() {
    co_yield Platform::WaitForSeconds{1.0f};
    SetupEventMultiplierLabel();
}

// The preview.

int ShopBoostersPanel::ColorIndexOf(Units::Items::ItemRarity rarity) {
    switch (rarity) {
    case Units::Items::ItemRarity::Rare: return 1;
    case Units::Items::ItemRarity::Epic: return 2;
    case Units::Items::ItemRarity::Legendary: return 3;
    default: return 0;
    }
}

void ShopBoostersPanel::AdjustBackgroundParticlesColor(Units::Items::ItemRarity rarity) {
    _backgroundColorIndex = ColorIndexOf(rarity);
    // Found once, with the panel's references in place (a template links them after creation).
    if (!_backgroundParticlesFound) {
        _backgroundParticlesFound = true;
        if (Platform::GameObject* background = BackgroundGFX.Get()) {
            for (Platform::ParticleSystem* system : background->GetComponentsInChildren<Platform::ParticleSystem>(true)) {
                _backgroundParticles.emplace_back(system);
            }
        }
        // Tweeners and particle systems are matched by position, so the two lists must keep the
        // same length.
        _backgroundTweeners.resize(_backgroundParticles.size());
    }
    // With too few colours configured the particles keep the colour they have.
    if (static_cast<std::size_t>(_backgroundColorIndex) >= BackgroundGFXColors.size()) return;
    const Platform::Color color = BackgroundGFXColors[static_cast<std::size_t>(_backgroundColorIndex)];
    for (std::size_t i = 0; i < _backgroundParticles.size(); ++i) TweenParticleColor(_backgroundParticles[i].Get(), color, i);
}

void ShopBoostersPanel::TweenParticleColor(Platform::ParticleSystem* system, const Platform::Color& color, std::size_t index) {
    if (index >= _backgroundTweeners.size()) return;
    // Killed even when the system is gone, and always before a new tween starts; otherwise a quick
    // change of selection would leave two tweens writing one colour.
    _backgroundTweeners[index].Kill();
    if (system == nullptr) return;
    Platform::ObjectRef<Platform::ParticleSystem> held(system);
    // Only red, green and blue move. A system with a start alpha of 0.3 keeps 0.3, whatever alpha
    // the configured colour has.
    const Platform::Color target(color.r, color.g, color.b, system->StartColor.a);
    _backgroundTweeners[index] = Platform::Tweening::Tweens::ToColor(
        [held] {
            // The tween may outlive the particle system, so the getter and the setter both look it
            // up again on each call.
            const Platform::ParticleSystem* s = held.Get();
            return s != nullptr ? s->StartColor : Platform::Color();
        },
        [held](const Platform::Color& c) {
            if (Platform::ParticleSystem* s = held.Get()) s->StartColor = c;
        },
        target, ParticleColorDuration);
}

void ShopBoostersPanel::TweenPositionAndScale(Platform::Transform* trans, const Platform::Vector3& destination, float scale) {
    if (trans == nullptr) return;
    // Move and scale share duration and ease, so a model reaches its place and its size together.
    // The sound below is requested once for each model moved, not once for each turn.
    Platform::Tweening::TransformTweens::LocalMove(trans, destination, MoveDuration).SetEase(Platform::Tweening::Ease::InOutQuint);
    Platform::Tweening::TransformTweens::Scale(trans, scale, MoveDuration).SetEase(Platform::Tweening::Ease::InOutQuint);
    Platform::Audio::AudioManager::PlaySound(Sound::GuiSoundGroupName(Sound::GuiSoundType::ShopRotation), 1.0f);
}

// Chooses the specialisation a boss model is shown with; the parameter is a copy, so the caller's
// type stays as it was. A Warrior of Spec1 comes back as Spec2 and a Mage of Spec1 as Spec3, while
// a class not named here keeps its own.
Units::UnitType ShopBoostersPanel::GetModelOverrideTypeByClass(Units::UnitType type) {
    if (type.Class == Units::UnitClassNew::Warrior || type.Class == Units::UnitClassNew::Archer) {
        type.Spec = Units::UnitSpec::Spec2;
    } else if (type.Class == Units::UnitClassNew::Mage) {
        type.Spec = Units::UnitSpec::Spec3;
    }
    return type;
}

std::string ShopBoostersPanel::DummyName(const Units::UnitType& weaponType) {
    // A Mage weapon of Spec2 asks for Mage-Spec2-Dummy. The template's name in the bundle has to
    // match this pattern, so renaming an enumerator can break the lookup.
    return Util::TextFormat::Format("{0}-{1}-Dummy", {Utils::EnumCache<Units::UnitClassNew>::String(weaponType.Class),
                                                      Utils::EnumCache<Units::UnitSpec>::String(weaponType.Spec)});
}

EquipmentSets ShopBoostersPanel::GetEquipmentSets(const Booster::BaseBooster& booster, const Units::Items::BossInformation& boss) {
    EquipmentSets sets;
    const Units::Items::ItemCollectionAsset* items = Units::Items::ItemsConfig::Items();
    if (items == nullptr) return sets;
    // A static booster names its pieces itself; for the other kinds the sets are looked up by the
    // boss's type and rank and the booster's tier.
    if (const auto* fixed = dynamic_cast<const Booster::StaticShopBooster*>(&booster)) {
        std::vector<const EquipmentConfig*> pieces;
        // An id that yields no piece needs no test here, because AddSplit drops null entries.
        for (int id : fixed->Fragments) pieces.push_back(items->EquipmentById(id));
        AddSplit(sets, pieces);
        return sets;
    }
    // Each index is split on its own, so weapons and outfits alternate: two filled indexes with
    // one weapon and some armour each give four sets in the order weapon, outfit, weapon, outfit.
    for (int index = 0; index < 8; ++index) {
        const auto set = items->GetSetEquipmentConfigs(boss.UnitType, booster.Tier, Units::Items::EquipmentSource::None, boss.Rank, index);
        if (set.empty()) continue;
        AddSplit(sets, set);
    }
    return sets;
}

void ShopBoostersPanel::AdjustModelsNow(ShopItemBooster* booster) {
    if (booster == nullptr || !booster->Booster) return;
    const auto kind = Players::BoosterUtil::GetTypeById(booster->Booster->Infos.Id);
    if (!kind) return;
    // Models are rebuilt when the kind changes, or for ShopStatic when the booster changes. From
    // static booster 5 to static booster 6 the models change, while two boosters of another shared
    // kind use the same ones. AdjustModels makes the same test again after its wait, so the two
    // conditions must stay alike.
    const bool rebuild = *kind != _previousBoosterType ||
                         (*kind == POCO::BoosterType::ShopStatic && booster->Booster->Infos.Id != _previousBoosterId);
    if (!rebuild) {
        // A rebuild this selection stopped would leave its overlay, indicator and half-made models:
        // it is finished with the models of the last completed build standing.
        if (_rebuilding) {
            StopCoroutine(_adjustTask);
            _adjustTask = StartCoroutine(AdjustModels(booster->Booster));
        }
        return;
    }
    // Stopping the task does not stop its asset loads; the new task raises _rebuilds, which
    // disowns them.
    StopCoroutine(_adjustTask);
    _adjustTask = StartCoroutine(AdjustModels(booster->Booster));
}

void ShopBoostersPanel::FadeOverlay(float alpha, bool hideWhenDone) {
    Platform::UI::Sprite* overlay = ModelOverlaySprite.Get();
    if (overlay == nullptr) return;
    // One tweener serves every overlay fade, so the earlier one has to go before the next begins.
    // Killing it also keeps an old fade-out from hiding an overlay that is being shown again.
    _overlayTweener.Kill();
    ShopWidgets::Show(overlay->GetGameObject(), true);
    _overlayTweener = Platform::UI::WidgetTweens::Alpha(overlay, alpha, OverlayFade);
    if (hideWhenDone) {
        Platform::ObjectRef<Platform::GameObject> object(overlay->GetGameObject());
        _overlayTweener.OnComplete([object] {
            if (Platform::GameObject* go = object.Get()) go->SetActive(false);
        });
    }
}

void ShopBoostersPanel::ClearModels() {
    for (const ModelPlaceholder& model : _modelInstances) {
        // Destroying the root takes everything below it along, the boss model under its holder as
        // well as the parts mounted on a dummy.
        if (Platform::Transform* root = model.Transform.Get()) Platform::Object::Destroy(root->GetGameObject());
    }
    // AddModel numbers new models by the size of this list, so it must be empty for the next build
    // to start at 0.
    _modelInstances.clear();
}

void ShopBoostersPanel::DressDummy(Platform::GameObject* dummy, const Units::Items::EquipmentColors& colors) {
    if (dummy == nullptr) return;
    // The layer and the materials are set over the whole hierarchy, so the weapon parts have to be
    // mounted first; a part added later would keep its own.
    Util::Layers::LayerUtil::SetLayerRecursively(dummy, Platform::LayerMask::NameToLayer(ModelLayer));
    const Units::Items::EquipmentColorMask* mask = colors.GetColorMask(Units::Items::EquipmentElement::Regular);
    for (Platform::Renderer* renderer : dummy->GetComponentsInChildren<Platform::Renderer>(true)) {
        for (const auto& material : renderer->Materials()) {
            if (!material) continue;
            // Drawn after the interface's transparent widgets, as the boss models of the preview are.
            material->SetRenderQueue(ModelRenderQueue);
            if (mask != nullptr) Units::Items::EquipmentMaskTint::Apply(*mask, *material);
        }
    }
}

void ShopBoostersPanel::AddModel(Platform::GameObject* root) {
    if (root == nullptr) return;
    Platform::Transform* parent = ModelParent.Get();
    root->GetTransform().SetParent(parent, false);
    root->GetTransform().SetLocalRotation(Platform::Quaternion::identity);
    // Stays hidden until AdjustModelPositions gives it a place.
    root->SetActive(false);
    // Models are numbered in order of arrival, 0, 1, 2. AdjustModelPositions adds 1 before it
    // places them, so with several models the first one starts at placeholder 1.
    _modelInstances.push_back({Platform::ObjectRef<Platform::Transform>(&root->GetTransform()), static_cast<int>(_modelInstances.size())});
}

void ShopBoostersPanel::SpawnBossModel(const std::vector<const EquipmentConfig*>& set, std::shared_ptr<bool> arrived) {
    Players::Player* player = CurrentPlayer();
    Units::Items::BossInformation* boss = player != nullptr ? player->CurrentBoss() : nullptr;
    Platform::Transform* parent = ModelParent.Get();
    // With nothing to spawn the flag is set at once, or AdjustModels would wait for the full time
    // limit. The test for an empty set also protects front() below.
    if (boss == nullptr || parent == nullptr || set.empty()) {
        *arrived = true;
        return;
    }
    // The first piece decides class and specialisation for the whole set, and the boss gives the
    // race. GetModelOverrideTypeByClass may still change the specialisation in the call below.
    Units::UnitType spawnType = set.front()->Type;
    spawnType.Race = boss->UnitType.Race;
    // One entry for each piece, as the spawner takes pieces and elements as two lists side by
    // side.
    const std::vector<Units::Items::EquipmentElement> elements(set.size(), Units::Items::EquipmentElement::Regular);
    const int rebuild = _rebuilds;
    Platform::ObjectRef<ShopBoostersPanel> self(this);
    Units::Items::BossModelSpawner::SpawnBossModel(
        [self, rebuild](Platform::GameObject* model) {
            ShopBoostersPanel* panel = self.Get();
            // A model of a stopped rebuild is nobody's: it goes at once instead of standing untracked.
            if (panel == nullptr || panel->_rebuilds != rebuild) {
                if (model != nullptr) Platform::Object::Destroy(model);
                return;
            }
            // A failed model adds nothing. The wait ends through the separate last callback, which
            // sets the flag.
            if (model == nullptr) return;
            // The model gets a parent of its own: the preview moves and scales the holder, while
            // the model keeps a neutral transform inside it.
            Platform::GameObject* holder = Platform::GameObject::Create("Holder");
            model->GetTransform().SetParent(&holder->GetTransform(), false);
            model->GetTransform().SetLocalPosition(Platform::Vector3::zero);
            model->GetTransform().SetLocalRotation(Platform::Quaternion::identity);
            model->GetTransform().SetLocalScale(Platform::Vector3::one);
            panel->AddModel(holder);
        },
        *boss, set, elements, parent->GetGameObject(), 1.0f, Platform::Quaternion::identity, ModelLayer,
        GetModelOverrideTypeByClass(spawnType), nullptr, ModelRenderQueue, [arrived] { *arrived = true; });
}

void ShopBoostersPanel::SpawnWeaponDummy(const EquipmentConfig& weapon, std::shared_ptr<bool> arrived) {
    UI::IUIContent* content = UI::UIContent::Get();
    if (content == nullptr) {
        *arrived = true;
        return;
    }
    // A copy in which an open race or specialisation is filled in from the current boss. It serves
    // to find the weapon's prefabs; the dummy's name and the mounts use the weapon's own values.
    Units::UnitType type = weapon.Type;
    if (Players::Player* player = CurrentPlayer(); player != nullptr && player->CurrentBoss() != nullptr) {
        const Units::UnitType& bossType = player->CurrentBoss()->UnitType;
        if (type.Race == Units::UnitRace::AnyPlayableRace) type.Race = bossType.Race;
        if (type.Spec == Units::UnitSpec::AnySpec) type.Spec = bossType.Spec;
    }
    // The callback below also holds copies of weapon and type, so it does not depend on the
    // caller's objects when the template arrives.
    const int rebuild = _rebuilds;
    // Named by the weapon's own class and specialisation: a name in the dummies bundle, looked up there only.
    content->LoadTemplate(DummiesBundle, DummyName(weapon.Type),
                          [self = Platform::ObjectRef<ShopBoostersPanel>(this), rebuild, arrived, weapon, type](Platform::GameObject* dummy) {
                              ShopBoostersPanel* panel = self.Get();
                              // An outdated request or a missing template still sets the flag, so
                              // no wait hangs on it.
                              if (panel == nullptr || panel->_rebuilds != rebuild || dummy == nullptr) {
                                  *arrived = true;
                                  return;
                              }
                              Platform::GameObject* made = Platform::Object::Instantiate(dummy, panel->ModelParent.Get());
                              // Entered in the list before its parts are loaded, so ClearModels
                              // can remove it even if the rebuild is stopped half-way.
                              panel->AddModel(made);
                              MountWeaponParts(made, weapon, type, arrived);
                          });
}

// Lists the parts of a weapon. The first value chooses the prefab, true for PathMain and false for
// PathLeft; the second is the index of the child the part hangs on. A Warrior of Spec2 gets the
// main part on child 0 and the left part on child 1. An empty list means that no part is loaded.
std::vector<std::pair<bool, int>> ShopBoostersPanel::WeaponMounts(Units::UnitClassNew unitClass, Units::UnitSpec specialisation) {
    using Units::UnitClassNew;
    using Units::UnitSpec;
    const bool first = specialisation == UnitSpec::Spec1, second = specialisation == UnitSpec::Spec2,
               third = specialisation == UnitSpec::Spec3;
    switch (unitClass) {
    case UnitClassNew::Warrior:
        if (first) return {{true, 0}};
        if (second || third) return {{true, 0}, {false, 1}};
        return {};
    case UnitClassNew::Mage:
        if (first || third) return {{true, 0}};
        // The children are the other way round than for a Warrior: the main part goes to child 1
        // and the left part to child 0.
        if (second) return {{true, 1}, {false, 0}};
        return {};
    case UnitClassNew::Archer:
        if (first || second || third) return {{true, 0}};
        return {};
    default: return {};
    }
}

void ShopBoostersPanel::MountWeaponParts(Platform::GameObject* made, const EquipmentConfig& weapon, const Units::UnitType& type,
                                         std::shared_ptr<bool> arrived) {
    const Platform::ObjectRef<Platform::GameObject> dummy(made);
    const Units::Items::EquipmentColors colors = weapon.Colors;
    // Shared by all the load callbacks, which can run after this method has returned.
    auto outstanding = std::make_shared<int>(0);
    // Once every part is in (or none is asked for), the dummy is dressed and the rebuild goes on.
    auto finished = [dummy, colors, outstanding, arrived] {
        if (*outstanding > 0) return;
        // A dummy that went meanwhile is not dressed, but the flag is set all the same so that the
        // waiting task can go on.
        if (Platform::GameObject* shown = dummy.Get(); shown != nullptr && !shown->IsDestroyPending()) DressDummy(shown, colors);
        *arrived = true;
    };
    Units::Items::EquipmentPrefabHolder holder;
    Units::Items::IModelAssetSource* source = Units::Items::IModelAssetSource::Current;
    if (source != nullptr && weapon.Prefabs.TryGetValue(type, holder)) {
        // The number of parts is noted before the first request. With two parts counted one by
        // one, a first load that answered at once would bring the count to 0 and dress the dummy
        // without its second part.
        const auto mounts = WeaponMounts(type.Class, weapon.Type.Spec);
        *outstanding = static_cast<int>(mounts.size());
        for (const auto& [main, child] : mounts) {
            source->LoadModel(holder.PartBundle(), main ? holder.PathMain : holder.PathLeft,
                              [dummy, child = child, outstanding, finished](Platform::GameObject* part) {
                                  --*outstanding;
                                  Platform::GameObject* shown = dummy.Get();
                                  // The mounts are the children of the dummy's first child,
                                  // addressed by index, so their order in the template matters. A
                                  // dummy already marked for destruction counts as gone.
                                  Platform::Transform* mounts = shown != nullptr && !shown->IsDestroyPending() && shown->GetTransform().ChildCount() > 0
                                                                    ? shown->GetTransform().GetChild(0)
                                                                    : nullptr;
                                  Platform::Transform* at = mounts != nullptr ? mounts->GetChild(static_cast<std::size_t>(child)) : nullptr;
                                  if (part != nullptr) {
                                      // Its dummy went meanwhile, or has no mount for it: the part is not kept.
                                      if (at == nullptr) {
                                          Platform::Object::Destroy(part);
                                      } else {
                                          Platform::Transform& t = part->GetTransform();
                                          t.SetParent(at, false);
                                          t.SetLocalPosition(Platform::Vector3::zero);
                                          t.SetLocalRotation(Platform::Quaternion::identity);
                                          t.SetLocalScale(Platform::Vector3::one);
                                      }
                                  }
                                  // Called for a missing part as well, so a failed load still
                                  // counts down and does not hold up the rebuild.
                                  finished();
                              });
        }
    }
    // Serves the case without any load, where the count is 0 and the dummy is finished at once.
    // While parts are outstanding, the call returns without effect.
    finished();
}

Platform::Task ShopBoostersPanel::WaitForPart(std::shared_ptr<bool> arrived) {
    float waited = 0.0f;
    // Looks at the flag once a frame and gives up after PartWaitLimit seconds. Giving up does not
    // cancel the load: a model that arrives later in the same rebuild is still added, hidden, and
    // can join at a later turn.
    while (!*arrived && waited < PartWaitLimit) {
        co_yield nullptr;
        waited += Platform::Time::deltaTime();
    }
    if (!*arrived) Platform::Debug::LogWarning("ShopBoostersPanel: a preview model did not arrive; the preview goes on without it");
}

Platform::Task ShopBoostersPanel::AdjustModels(std::shared_ptr<Booster::BaseBooster> booster) {
    // Model callbacks remember this number, and a model whose number is no longer the current one
    // is not added to the preview.
    const int rebuild = ++_rebuilds;
    _rebuilding = true;
    // The rotation must not move models that are about to be destroyed.
    StopCoroutine(_rotationTask);
    _rotationTask = {};
    FadeOverlay(1.0f, false);
    if (UI::CVUILoadingHandler* loading = LoadingHandler.Get()) loading->StartLoading();
    // Waits as long as the overlay's fade takes, so the old models are covered before they are
    // exchanged.
    co_yield Platform::WaitForSeconds{OverlayFade};

    const auto kind = Players::BoosterUtil::GetTypeById(booster->Infos.Id);
    // Compared with the last completed build. When the test fails, the standing models are kept,
    // and the steps after this block only take the overlay and the indicator away again.
    const bool rebuildModels = kind && (*kind != _previousBoosterType ||
                                        (*kind == POCO::BoosterType::ShopStatic && booster->Infos.Id != _previousBoosterId));
    // Starts with the models that already stand, so the rotation stopped above resumes without a
    // rebuild: with three models standing, sets is 3 and Rotate starts again.
    std::size_t sets = _modelInstances.size();
    if (rebuildModels) {
        ShopWidgets::Show(ModelHolder.Get(), true);
        ClearModels();
        Players::Player* player = CurrentPlayer();
        Units::Items::BossInformation* boss = player != nullptr ? player->CurrentBoss() : nullptr;
        // Without a boss there are no sets: the old models are gone, the preview stays empty, and
        // the rebuild still finishes.
        const EquipmentSets equipment = boss != nullptr ? GetEquipmentSets(*booster, *boss) : EquipmentSets{};
        sets = equipment.size();
        for (const auto& set : equipment) {
            // Each set has its own flag, shared with the load callbacks, which may run after this
            // task has been stopped.
            auto arrived = std::make_shared<bool>(false);
            if (IsWeaponSet(set)) {
                SpawnWeaponDummy(*set.front(), arrived);
            } else {
                SpawnBossModel(set, arrived);
            }
            // Waiting for each set before starting the next keeps the models in the order of the
            // sets, as long as no wait runs out.
            co_yield WaitForPart(arrived);
            // Another rebuild or a closing has taken over, so this one leaves without touching the
            // overlay or the indicator.
            if (_rebuilds != rebuild) co_return;
            co_yield nullptr;
        }
        AdjustModelPositions(true);
        co_yield nullptr;
    }
    FinishRebuild();
    // A single set has nothing to change places with, so it stands still.
    if (sets > 1) _rotationTask = StartCoroutine(Rotate());
    // Noted only at the very end, so a build that was stopped on the way does not pass for the one
    // that stands.
    if (kind) {
        _previousBoosterType = *kind;
        _previousBoosterId = booster->Infos.Id;
    }
}

// Takes back what AdjustModels put up, the indicator and the overlay. It also shows the
// background, which a closing hides, and the light, which an opening hides.
void ShopBoostersPanel::FinishRebuild() {
    _rebuilding = false;
    if (UI::CVUILoadingHandler* loading = LoadingHandler.Get()) loading->FinishLoading();
    FadeOverlay(0.0f, true);
    ShopWidgets::Show(BackgroundGFX.Get(), true);
    ShopWidgets::Show(ModelLight.Get(), true);
}

void ShopBoostersPanel::StopPreview() {
    StopCoroutine(_adjustTask);
    StopCoroutine(_rotationTask);
    _adjustTask = {};
    _rotationTask = {};
    if (_rebuilding) {
        // The closing covers the preview itself; only the indicator of the stopped rebuild goes.
        _rebuilding = false;
        // Loads still under way now carry an outdated number, so their models are not added when
        // they arrive.
        ++_rebuilds;
        if (UI::CVUILoadingHandler* loading = LoadingHandler.Get()) loading->FinishLoading();
    }
}

Platform::Task ShopBoostersPanel::Rotate() {
    while (true) {
        // The wait comes first, so the models keep their starting places for a full interval. The
        // loop has no end of its own; AdjustModels and StopPreview stop it through _rotationTask.
        co_yield Platform::WaitForSeconds{RotationInterval};
        AdjustModelPositions(false);
    }
}

// Moves every model one place on. The index runs through all placeholders and then through one
// hidden state, equal to the number of places. With 3 places and 4 models numbered 0 to 3, the
// first call gives 1, 2, hidden and 0, and the next gives 2, hidden, 0 and 1.
void ShopBoostersPanel::AdjustModelPositions(bool instant) {
    const int places = static_cast<int>(ModelPlaceholders.size());
    if (_modelInstances.empty() || places == 0) return;
    if (_modelInstances.size() == 1) {
        Platform::Transform* model = _modelInstances.front().Transform.Get();
        // A lone model takes the third placeholder, or the last one when there are fewer: index 2
        // of 5 places, index 1 of 2.
        Platform::Transform* place = places > 2 ? ModelPlaceholders[2].Get() : ModelPlaceholders[static_cast<std::size_t>(places - 1)].Get();
        if (model == nullptr || place == nullptr) return;
        model->SetParent(place, false);
        model->SetLocalPosition(Platform::Vector3::zero);
        model->SetLocalScale(Platform::Vector3::one);
        model->GetGameObject()->SetActive(true);
        return;
    }
    for (ModelPlaceholder& entry : _modelInstances) {
        entry.CurrentIndex += 1;
        Platform::Transform* model = entry.Transform.Get();
        // The model leaves the round here: it shrinks where it stands and is switched off, at once
        // or when the tween ends.
        if (entry.CurrentIndex == places) {
            if (model == nullptr) continue;
            if (instant) {
                model->SetLocalScale(Platform::Vector3::zero);
                model->GetGameObject()->SetActive(false);
            } else {
                Platform::ObjectRef<Platform::GameObject> object(model->GetGameObject());
                Platform::Tweening::TransformTweens::Scale(model, 0.0f, MoveDuration).SetEase(Platform::Tweening::Ease::InOutQuint).OnComplete([object] {
                    if (Platform::GameObject* go = object.Get()) go->SetActive(false);
                });
            }
            continue;
        }
        // Only a model that was hidden in the last turn gets past the number of places, and it
        // enters again at the first one.
        if (entry.CurrentIndex > places) entry.CurrentIndex = 0;
        Platform::Transform* place = ModelPlaceholders[static_cast<std::size_t>(entry.CurrentIndex)].Get();
        if (model == nullptr || place == nullptr) continue;
        // Keeps the world position under the new parent, so the tween below starts from where the
        // model stood; without that it would jump.
        model->SetParent(place, true);
        // A model coming back has no visible place to start from: it is put on the first
        // placeholder at size zero, switched on, and grows there.
        if (entry.CurrentIndex == 0 && !instant) {
            model->SetLocalPosition(Platform::Vector3::zero);
            model->SetLocalScale(Platform::Vector3::zero);
            model->GetGameObject()->SetActive(true);
        }
        // After a rebuild the overlay still covers the preview, so the models are put in place
        // without a tween or a sound.
        if (instant) {
            model->GetGameObject()->SetActive(true);
            model->SetLocalPosition(Platform::Vector3::zero);
            model->SetLocalScale(Platform::Vector3::one);
        } else {
            TweenPositionAndScale(model, Platform::Vector3::zero, 1.0f);
        }
    }
}

}  // namespace Corvane::GUI::Panels
