#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "level/flow/Level.h"
#include "meta/powerups/PowerUpAsset.h"
#include "meta/vip/LuckyCharmAmmountWidget.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "screens/map/entry/BossWindow.h"
#include "screens/map/entry/ConsumableEquip.h"
#include "screens/map/entry/ConsumableItem.h"
#include "screens/map/entry/LuckyCharmHoldCounter.h"
#include "screens/map/entry/PowerUpItem.h"
#include "screens/map/entry/PreLevelBossView.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Units::Items {
class BossInformation;
}

namespace Corvane::GUI::Panels {

// The last popup before a level: the level's power-ups for gold or rubies and the lucky charms to
// spend. Purchases are taken from the player at once and given back by a cancel; Next hands the
// choices to the opener, after a warning when the boss goes short of potions or lucky charms.
//
// Lifetime: the hold counter runs on the popup; the item events and the boss's lucky-charm event
// are registered by Setup and removed when the popup closes or is destroyed; the warning popup's
// answer reaches the popup through a weak handle.
class PowerUpPopup : public UI::GenericConfirmationPopup {
public:
    enum class StatIndex { Health, AttackPower };

    static inline Platform::ObjectRef<PowerUpPopup> Instance;
    // Whether an interface tutorial runs; it plays on without warnings. Without tutorials none runs.
    static inline std::function<bool()> TutorialRunning;

    // The equipment/skin toggle: [0] the face shown in equipment mode, [1] the one of skin mode; the
    // icon's turn about the view axis in each mode, in degrees; the toggle, shown only for a boss
    // wearing a skin; the icon that turns.
    std::array<Platform::ObjectRef<Platform::GameObject>, 2> SkinButtons;
    std::array<float, 2> SkinIconRotations{0.0f, 180.0f};
    Platform::ObjectRef<Platform::GameObject> SkinButtonContainer;
    Platform::ObjectRef<Platform::GameObject> SkinButton;
    Platform::ObjectRef<Lair::BossStatsHandler> BossStatsHandler;
    // The areas a tutorial lifts above its dim: the power-up items, the next button and (below) the
    // lucky charms' chooser.
    Platform::ObjectRef<Platform::GameObject> PowerUpItemsTransform;
    Platform::ObjectRef<Platform::GameObject> ButtonNextTransform;
    // The boss window with the model, and the black cover whose alpha fades to show or hide it.
    Platform::ObjectRef<Platform::GameObject> BossContainer;
    Platform::ObjectRef<Platform::GameObject> BossContainerBlack;
    // Turned to face the viewer at set-up; the model's parent under it.
    Platform::ObjectRef<Platform::GameObject> BossCenter;
    Platform::ObjectRef<Platform::GameObject> BossPlaceholder;
    std::vector<Platform::ObjectRef<Lair::Items::EquipSlot>> EquipmentSlots;
    Platform::ObjectRef<Platform::GameObject> LuckyCharmHolder;

private:
    // The model shown, or none.
    Platform::ObjectRef<Platform::GameObject> _bossInstance;

public:
    std::vector<Platform::ObjectRef<Panels::SkillItem>> SkillsSlots;
    std::vector<Platform::ObjectRef<PowerUpItem>> PowerUpItems;
    int HardCurrencySpent = 0;
    int SoftCurrencySpent = 0;
    std::vector<const PowerUps::PowerUpAsset*> SelectedPowerUps;

private:
    std::map<StatIndex, float> _powerUpsMultipliers;

public:
    VIP::LuckyCharmAmmountWidget LuckyCharmWidget;
    // The first repeat interval of the press-and-hold lucky-charm counters, in seconds.
    float CounterInterval = Entry::LuckyCharmHoldCounter::DefaultCounterInterval;

private:
    float _counterInterval = 0.0f;
    // The running press-and-hold counter, one for both directions.
    Platform::TaskHandle _incrementCoroutine{};
    // The level about to be played.
    Level::Level* level = nullptr;

public:
    ::Callback<const PowerUps::PowerUpAsset*> PowerUpBought{1, false};
    ::Callback<const PowerUps::PowerUpAsset*> PowerUpCancel{1, false};

private:
    // Skin mode of the boss view.
    bool _isSkin = true;

public:
    // The potion chooser: the slot, the overlay with its background and grid, one item per potion
    // kind and the shop button after them.
    Platform::ObjectRef<Platform::GameObject> ConsumablesHolder;
    Platform::ObjectRef<Platform::GameObject> ConsumablePrefab;
    Platform::ObjectRef<Platform::GameObject> MoreButtonPrefab;
    Platform::ObjectRef<ConsumableEquip> PotionEquip;
    Platform::ObjectRef<Platform::UI::Sprite> PotionsHolder;
    Platform::ObjectRef<Platform::UI::Grid> PotionsGrid;
    // The chooser's close button.
    Platform::ObjectRef<UI::UIButtonEnhanced> ConsumablesCloseButton;

    // The next button and the skin toggle's button, which the popup binds.
    Platform::ObjectRef<UI::UIButtonEnhanced> ButtonNext;
    Platform::ObjectRef<UI::UIButtonEnhanced> SkinToggleButton;
    // The VIP points the ruby purchases of this opening added, each rounded on its own.
    int VipPointsEarned = 0;

    const std::map<StatIndex, float>& PowerUpsMultipliers() const { return _powerUpsMultipliers; }
    const Level::Level* SetupLevel() const { return level; }
    Platform::GameObject* BossInstance() const { return _bossInstance.Get(); }
    // Whether the latest model asked for has not arrived yet.
    bool BossModelPending() const { return _bossView.ModelPending(); }
    bool IsSkin() const { return _isSkin; }
    // Whether a press-and-hold counter runs, and its interval now.
    bool HoldCounterRunning() const { return _incrementCoroutine.IsRunning(); }
    float CurrentCounterInterval() const { return _counterInterval; }

    // Fills the popup for the level about to be played: the priced power-ups (the prices are written
    // on the shared power-up assets) and the lucky-charm chooser.
    void Setup(Level::Level* levelToBePlayed);
    void Next();
    void InnerNext();
    void Cancel() override;
    void StartClosingPanel() override;
    void FinishOpeningPanel() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    // The boss window: shown once the popup has opened, hidden while another popup lies over it,
    // shown again whenever a popup closes; shown by fading its cover out over 0.2 s, hidden by fading
    // it in over 0.1 s, then off.
    void OpenBossWindow();
    void CloseBossWindow();

    // Redraws the boss view: stats, equipment, model and skills.
    void SelectBoss();
    void UpdateEquippedItemsInterface();
    void UpdateEquippedItemsVisual(bool useSkin);
    void UpdateSkills();
    void ToggleSkins();
    void ItemShowTooltip(Lair::Items::ItemSlot* slot);

    void IncreaseLuckCharm();
    void DecreaseLuckCharm();
    void OnIncrementStart() { Entry::LuckyCharmHoldCounter::Start(*this, HoldParts(), LuckyCharmWidget, true); }
    void OnIncrementStop() { Entry::LuckyCharmHoldCounter::Stop(*this, _incrementCoroutine); }
    void OnDecreaseStart() { Entry::LuckyCharmHoldCounter::Start(*this, HoldParts(), LuckyCharmWidget, false); }
    void OnDecreaseStop() { Entry::LuckyCharmHoldCounter::Stop(*this, _incrementCoroutine); }

    void OnPowerUpBought(const PowerUps::PowerUpAsset* powerUp);
    void OnPowerUpCancel(const PowerUps::PowerUpAsset* powerUp);
    void BossLuckyCharmChanged(int value);

    // The potion slot and chooser for the current boss; the chooser's items are made on the first
    // fill of each popup.
    void ConfigureConsumablesOpen();
    void ConfigureConsumablesClose();
    void PotionEquipClicked();
    void BuyMorePotions();
    void CloseButtonClicked();
    // The kind at `index` is taken with all the player holds of it, up to the level's limit.
    void PotionSelected(int index, int quantity);
    const std::vector<Platform::ObjectRef<ConsumableItem>>& PotionItems() const { return _potionItems; }
    // The chooser background's height for `items` potion kinds and the shop button (one row when
    // the grid has no line length).
    static int PotionsHolderHeight(int items, int maxPerLine, float cellHeight);

    // The warning keys of Next for what the boss is short of; empty when it is short of nothing.
    struct NextWarning {
        std::string TitleKey;
        std::string DescriptionKey;
    };
    static NextWarning WarningFor(bool potionsShort, bool luckyCharmShort);

protected:
    void Awake() override;
    void Start() override;

private:
    Entry::PreLevelBossView::Parts ViewParts();
    Entry::BossWindow::Parts WindowParts() { return {BossContainer, BossContainerBlack}; }
    Entry::LuckyCharmHoldCounter::Parts HoldParts() { return {CounterInterval, _counterInterval, _incrementCoroutine}; }
    void SetupLuckyCharmWidget();
    void Unregister();
    void ShowStats();
    bool PotionsShort() const;
    bool LuckyCharmShort() const;

    // What the boss view and its window leave running: the model asked for last, the toggle's and
    // the window's fades, the popup handler heard.
    Entry::PreLevelBossView _bossView;
    Entry::BossWindow _bossWindow;
    std::vector<Platform::ObjectRef<PowerUpItem>> _registeredItems;
    std::vector<Platform::ObjectRef<Lair::Items::EquipSlot>> _tooltipSlots;
    // The boss whose lucky-charm event the popup listens to; the player owns it.
    std::weak_ptr<Units::Items::BossInformation> _boss;
    std::vector<const Potions::PotionAsset*> _potionScriptableObjects;
    bool _potionsFilled = false;
    std::vector<Platform::ObjectRef<ConsumableItem>> _potionItems;
    bool _emptyPotions = false;
};

}  // namespace Corvane::GUI::Panels
