#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "items/EquipmentElement.h"
#include "items/catalogues/EquipmentColorMask.h"
#include "items/UnitType.h"
#include "items/equipment/BossDummyType.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Units::Items {

class BossInformation;
class EquipmentConfig;
class HiredBossInformation;
class InventoryItem;
struct EquipmentPrefabHolder;

// The dressing component of a boss model. For each worn piece it loads the piece's models, hangs them
// on the matching attachment points ("dummies"), hides the placeholders they replace, shows only the
// weapon placeholders of the boss's weapon specialisation, loads the unit type's animation controller, and
// raises OnModelComplete once per dressing when everything has arrived.
//
// A dressing works on its own copy of the unit type; the boss's key is never changed. A new dressing
// withdraws everything the previous one still waits for (bundles, models, controller) and destroys
// its pieces. A missing model or controller counts as arrived, so a dressing always completes. Work
// arriving after the component is gone is dropped (delivered objects are destroyed).
class ModelEquipmentSwitcher : public Platform::Component {
public:
    static constexpr int DummyCount = 31;

    Callback<ModelEquipmentSwitcher*> OnModelComplete{1, false};

    // The authored attachment points; any may be missing on a given model.
    void SetDummy(BossDummyType type, Platform::GameObject* dummy);
    // The transform of a dummy; None gives the model's own transform, a value outside 0 to 30 nothing.
    Platform::Transform* GetDummyReferenceByType(BossDummyType dummyType) const;

    void ApplyEquipmentVisuals(const BossInformation& boss, const std::vector<InventoryItem>& equips, const std::string& tLayer,
                               const std::optional<UnitType>& overrideUnitType, int targetRenderQ);
    void ApplyEquipmentVisuals(const BossInformation& boss, const std::vector<const EquipmentConfig*>& equips,
                               const std::vector<EquipmentElement>& elements, const std::string& tLayer,
                               const std::optional<UnitType>& overrideUnitType, int targetRenderQ, bool isMenu);
    // The same for a hired boss; the render queue stays as it is.
    void ApplyEquipmentVisuals(const HiredBossInformation& boss, const std::vector<const EquipmentConfig*>& equips,
                               const std::vector<EquipmentElement>& elements, const std::string& tLayer,
                               const std::optional<UnitType>& overrideUnitType, bool isMenu);
    // Hangs an extra object on a dummy; it is not counted and survives later dressings. With
    // ignoreMesh its meshes are left out of the model's vertex lighting.
    Platform::GameObject* ApplyAdditionalVisual(Platform::GameObject* instance, BossDummyType dummy, bool ignoreMesh = false);

    // Animated weapon visibility (scaled over WeaponToggleSeconds) for the class and specialisation of
    // the dressing's override type, or else of the player's current boss.
    static constexpr float WeaponToggleSeconds = 0.2f;
    void ToggleWeapons(bool toggle);
    void HideWeapons() { ToggleWeapons(false); }
    void ShowWeapons() { ToggleWeapons(true); }
    // Instant weapon visibility for a class and specialisation.
    void ToggleWeaponsInstance(UnitSpec specialisation, UnitClassNew bossClass, bool toggle);
    void HideWeaponsInstant(UnitSpec specialisation, UnitClassNew bossClass) { ToggleWeaponsInstance(specialisation, bossClass, false); }
    void ShowWeaponsInstant(UnitSpec specialisation, UnitClassNew bossClass) { ToggleWeaponsInstance(specialisation, bossClass, true); }
    // Holds completion back while other code adds parts of its own.
    void StartEquippingItem(int quantity) { _itemsToEquip += quantity; }
    void FinishEquippingItem() { CountArrival(_generation); }

    // What the last dressing used and produced, for the level and the tests.
    const UnitType& UnitTypeInUse() const { return _unitTypeInUse; }
    int OutstandingArrivals() const { return _itemsToEquip; }
    const std::string& AnimatorController() const { return _animatorController; }
    bool RootMotion() const { return _rootMotion; }
    std::vector<Platform::GameObject*> Pieces() const;
    // A placeholder is drawn when its dummy's placeholder component is enabled.
    bool PlaceholderShown(BossDummyType type) const;

    static std::string AnimatorBundle(const UnitType& type, bool isMenu);
    static std::string AnimatorAsset(const UnitType& type, bool isMenu);

    // A copy of a model points at its own attachment points and pieces; what the original waits for
    // is the original's.
    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void OnDestroy() override;

private:
    Platform::GameObject* Dummy(BossDummyType type) const;
    void SetPlaceholder(BossDummyType type, bool shown);
    void Dress(const UnitType& ownType, const std::vector<const EquipmentConfig*>& equips, const std::vector<EquipmentElement>& elements,
               const std::string& tLayer, const std::optional<UnitType>& overrideUnitType, bool isMenu);
    void WithdrawPending();
    void ResetModel(bool resetUnitType);
    void ShowSpecWeapons(UnitClassNew unitClass, UnitSpec specialisation);
    void SchedulePass(std::vector<const EquipmentConfig*> equips, std::vector<EquipmentElement> elements, bool hasOverride, bool isMenu,
                      int generation);
    void ScheduleArmour(const EquipmentConfig& piece, EquipmentElement element, int generation);
    void ScheduleWeapon(const EquipmentConfig& piece, EquipmentElement element, int generation);
    // The colours a piece's parts take, copied when its parts are asked for.
    struct PieceTint {
        int PieceId{};
        std::optional<EquipmentColorMask> Mask;
        std::optional<EquipmentGFXColorMask> Effects;
    };
    static PieceTint TintOf(const EquipmentConfig& piece, EquipmentElement element);
    void LoadPart(const EquipmentPrefabHolder& holder, bool tail, const std::string& path, BossDummyType dummy, EquipmentElement element,
                  const PieceTint& tint, int generation);
    void LoadAnimator(bool isMenu, int generation);
    void EquipItem(BossDummyType dummy, Platform::GameObject* instance, const PieceTint& tint, int generation);
    static void TintPiece(Platform::GameObject& instance, const PieceTint& tint);
    void CountArrival(int generation);
    void SetupModel();

    std::array<Platform::ObjectRef<Platform::GameObject>, DummyCount> _dummies{};
    std::vector<Platform::ObjectRef<Platform::GameObject>> _instanceObjects;
    std::vector<int> _pending;
    int _itemsToEquip = 0;
    int _generation = 0;
    bool _completed = true;
    int _targetLayer = -1;
    int _targetRenderQueue = -1;
    std::optional<UnitType> _overrideUnitType;
    UnitType _unitTypeInUse;
    std::string _animatorController;
    bool _rootMotion = false;
};

}  // namespace Corvane::Units::Items
