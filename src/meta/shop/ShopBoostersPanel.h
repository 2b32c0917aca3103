#pragma once

#include "ui/CVUILoadingHandler.h"
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "items/ItemRarity.h"
#include "items/UnitType.h"
#include "meta/shop/BaseBooster.h"
#include "net/records/rewards/RewardInfo.h"
#include "net/records/shop/BoosterType.h"
#include "net/service/BusinessErrors.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tween/TweenHandle.h"
#include "ui/BasePanel.h"

namespace Platform {
class GameObject;
class Transform;
class ParticleSystem;
}  // namespace Platform
namespace Platform::UI {
class Grid;
class Label;
class ScrollView;
class Sprite;
}  // namespace Platform::UI
namespace Corvane::UI {
class EventBaloonBase;
class UIButtonEnhanced;
}  // namespace Corvane::UI
namespace Corvane::Units::Items {
class BossInformation;
class EquipmentColors;
class EquipmentConfig;
}  // namespace Corvane::Units::Items

namespace Corvane::GUI::Panels {

class ShopItemBooster;

// The shop's boosters tab: the boosters the current boss may buy (one entry each, rebuilt at every
// opening), the selected one's description, its price for a quantity of 1 to 10 after the VIP price
// rule with the VIP points a ruby purchase earns, a stepper that repeats faster while held, the
// double-loot balloon, and a preview of the equipment the booster can give. Buying checks the funds
// against quantity x discounted unit price (the popup of the missing currency opens, nothing is
// sent) and sends one "buy_booster" for the whole quantity; while it is outstanding the stepper and
// the buy button do nothing, and an answer or a refusal frees them. A successful answer is applied
// to the player, the price and VIP points are booked locally, and the chest popup shows the chests.
//
// The preview is rebuilt only when the booster kind changes or, between static shop boosters, the
// booster; a rebuild stopped by a newer selection is finished by that selection (overlay, loading
// indicator, half-made models), and a part that never arrives is given up after PartWaitLimit.
class ShopBoostersPanel : public UI::BasePanel {
public:
    static constexpr int MinCount = 1;
    static constexpr int MaxCount = 10;
    static constexpr const char* DummiesBundle = "shop/dummies";
    static constexpr const char* SourceKey = "Shop - Boosters";

    // One shown model of the preview: its root and its place in the carousel (the placeholder count
    // means off the row).
    struct ModelPlaceholder {
        Platform::ObjectRef<Platform::Transform> Transform;
        int CurrentIndex = 0;
    };

    Platform::ObjectRef<Platform::GameObject> BoosterItemPrefab;
    Platform::ObjectRef<Platform::UI::Grid> BoosterGrid;
    Platform::ObjectRef<Platform::UI::ScrollView> BoosterScrollview;
    Platform::ObjectRef<Platform::UI::Label> SelectedBoosterDescription;
    Platform::ObjectRef<Platform::UI::ScrollView> SelectedBoosterDescriptionScrollview;
    Platform::ObjectRef<Platform::UI::Label> ChestDescription;
    Platform::ObjectRef<Platform::UI::ScrollView> ChestDescriptionScrollview;
    Platform::ObjectRef<UI::EventBaloonBase> EventBaloon;
    Platform::ObjectRef<Platform::GameObject> PriceHardIcon;
    Platform::ObjectRef<Platform::GameObject> PriceSoftIcon;
    Platform::ObjectRef<Platform::GameObject> VipPointsHolder;
    Platform::ObjectRef<Platform::UI::Label> PriceLabel;
    Platform::ObjectRef<Platform::UI::Label> VipPointsLabel;
    Platform::ObjectRef<Platform::UI::Label> CountLabel;
    Platform::ObjectRef<UI::UIButtonEnhanced> DecreaseButton;
    Platform::ObjectRef<UI::UIButtonEnhanced> IncreaseButton;
    // The first interval of a held stepper, in seconds.
    float CounterInterval = 0.2f;

    // The preview.
    Platform::ObjectRef<Platform::GameObject> ModelHolder;
    Platform::ObjectRef<Platform::GameObject> ModelLight;
    Platform::ObjectRef<Platform::Transform> ModelParent;
    std::vector<Platform::ObjectRef<Platform::Transform>> ModelPlaceholders;
    Platform::ObjectRef<Platform::UI::Sprite> ModelOverlaySprite;
    Platform::ObjectRef<UI::CVUILoadingHandler> LoadingHandler;
    Platform::ObjectRef<Platform::GameObject> BackgroundGFX;
    std::vector<Platform::Color> BackgroundGFXColors;
    // Seconds a rebuild waits for one model or dummy before it goes on without it.
    float PartWaitLimit = 10.0f;

    Callback<int> OnQuantityChange{1, true};
    Callback<const std::shared_ptr<POCO::RewardInfo>&> OnChestsBought{1, true};

    static void SetPreSelectBooster(int boosterId);
    static int PreSelectedBooster() { return _preSelectedBooster; }

    ShopItemBooster* SelectedBooster() const;
    const std::vector<Platform::ObjectRef<ShopItemBooster>>& BoosterItems() const { return _boosterItems; }
    int Count() const { return _count; }
    // Whether the selected booster is sold for gold (it has no ruby price).
    bool SelectedIsSoft() const { return _selectedBoosterIsSoftCurrency; }
    bool CanIncrement() const { return _canIncrement; }
    bool Buying() const { return _buying; }

    void SelectBooster(ShopItemBooster* booster);
    void BuyBooster();
    void Increment();
    void Decrement();
    void IncrementStart();
    void IncrementStop();
    void DecrementStart();
    void DecrementStop();
    virtual void ValidateCount();
    // Applies a purchase answer; `popupCallback` runs once the chest popup has closed.
    void ProcessRewards(const std::shared_ptr<POCO::RewardInfo>& rewardInfo);
    void ProcessRewards(const std::shared_ptr<POCO::RewardInfo>& rewardInfo, std::function<void()> popupCallback);
    void UpdateBoosterInformations();
    void SetupEventMultiplierLabel();
    void OnEventTimerEnded();

    // The preview, as tests and the runner read it.
    const std::vector<ModelPlaceholder>& ModelInstances() const { return _modelInstances; }
    POCO::BoosterType PreviousBoosterType() const { return _previousBoosterType; }
    int PreviousBoosterId() const { return _previousBoosterId; }
    bool Rebuilding() const { return _rebuilding; }
    bool Rotating() const { return _rotationTask.IsRunning(); }
    int BackgroundColorIndex() const { return _backgroundColorIndex; }
    // The colour entry of a rarity: 1 rare, 2 epic, 3 legendary, 0 every other.
    static int ColorIndexOf(Units::Items::ItemRarity rarity);
    // The body type of a class's preview models: Spec2 for warriors and archers, Spec3 for mages.
    static Units::UnitType GetModelOverrideTypeByClass(Units::UnitType type);
    // "{0}-{1}-Dummy" of the weapon's class and specialisation: an asset name inside the dummies bundle.
    static std::string DummyName(const Units::UnitType& weaponType);
    // The equipment sets the preview shows for a booster: each weapon alone, the other pieces
    // together; a static shop booster's fixed contents, else the catalogue's pieces of its tier.
    static std::vector<std::vector<const Units::Items::EquipmentConfig*>> GetEquipmentSets(
        const Booster::BaseBooster& booster, const Units::Items::BossInformation& boss);

    void AdjustModelsNow(ShopItemBooster* booster);
    void AdjustModelPositions(bool instant);
    void AdjustBackgroundParticlesColor(Units::Items::ItemRarity rarity);
    // Stops the system's running colour tween and tweens its start colour to the colour's red, green
    // and blue, keeping its start alpha; held weakly, so a system gone first is not reached.
    void TweenParticleColor(Platform::ParticleSystem* system, const Platform::Color& color, std::size_t index);
    // One move of a model to its place: its local position and scale together, and the rotation sound.
    void TweenPositionAndScale(Platform::Transform* trans, const Platform::Vector3& destination, float scale);
    // A weapon dummy as the preview shows it: on the interface's layer, every material drawn at the
    // preview's render queue and tinted by the weapon's regular colour mask where it has the colours.
    // The parts a class's weapon of a specialisation shows, main (true) or left, each with the child of
    // the dummy's mounts it goes on; none for other classes or specialisations.
    static std::vector<std::pair<bool, int>> WeaponMounts(Units::UnitClassNew unitClass, Units::UnitSpec specialisation);
    static void DressDummy(Platform::GameObject* dummy, const Units::Items::EquipmentColors& colors);

    void Awake() override;
    void OnDestroy() override;
    void StartOpeningPanel() override;
    void FinishOpeningPanel() override;
    void StartClosingPanel() override;

private:
    void OnBoostersLoaded(const std::vector<std::shared_ptr<Booster::BaseBooster>>& boosters);
    void InnerBuyBooster();
    void ConfirmPurchase();
    void OnPurchaseRefused(Network::Service::BusinessErrors error);
    void StartHold(int step);
    void StopHold();
    Platform::Task RefreshBalloonLater();
    Platform::Task AdjustModels(std::shared_ptr<Booster::BaseBooster> booster);
    Platform::Task WaitForPart(std::shared_ptr<bool> arrived);
    Platform::Task Rotate();
    void ClearModels();
    void FinishRebuild();
    void StopPreview();
    void FadeOverlay(float alpha, bool hideWhenDone);
    void SpawnBossModel(const std::vector<const Units::Items::EquipmentConfig*>& set, std::shared_ptr<bool> arrived);
    void SpawnWeaponDummy(const Units::Items::EquipmentConfig& weapon, std::shared_ptr<bool> arrived);
    // Asks for the weapon's parts of the unit type and mounts each on its place of the dummy (child n
    // of its first child); `arrived` is set, and the dummy dressed, once every part has come.
    static void MountWeaponParts(Platform::GameObject* made, const Units::Items::EquipmentConfig& weapon, const Units::UnitType& type,
                                 std::shared_ptr<bool> arrived);
    void AddModel(Platform::GameObject* root);
    int SelectedUnitPrice() const;

    std::vector<Platform::ObjectRef<ShopItemBooster>> _boosterItems;
    Platform::ObjectRef<ShopItemBooster> _selectedBooster;
    bool _selectedBoosterIsSoftCurrency = false;
    int _count = 0;
    float _counterInterval = 0.0f;
    Platform::TaskHandle _repeatTask{};
    bool _canIncrement = true;
    bool _buying = false;
    bool _registeredToEventTimerEnd = false;
    bool _listening = false;
    Platform::TaskHandle _balloonTask{};
    // Counts the openings, so a bundle asked for by an earlier one is recognised when it arrives.
    int _openings = 0;

    std::vector<ModelPlaceholder> _modelInstances;
    POCO::BoosterType _previousBoosterType = POCO::BoosterType::LevelStatic;
    int _previousBoosterId = 0;
    bool _rebuilding = false;
    int _rebuilds = 0;
    Platform::TaskHandle _adjustTask{};
    Platform::TaskHandle _rotationTask{};
    Platform::Tweening::TweenHandle _overlayTweener;
    int _backgroundColorIndex = 0;
    // The background effect's particle systems, inactive ones too, found at the first colour change, and
    // each one's running colour tween.
    std::vector<Platform::ObjectRef<Platform::ParticleSystem>> _backgroundParticles;
    std::vector<Platform::Tweening::TweenHandle> _backgroundTweeners;
    bool _backgroundParticlesFound = false;

    static inline int _preSelectedBooster = 0;
};

}  // namespace Corvane::GUI::Panels
