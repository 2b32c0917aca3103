#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "items/EquipmentElement.h"
#include "items/catalogues/EquipmentColorMask.h"
#include "items/UnitType.h"
#include "items/equipment/BossDummyType.h"
#include "items/equipment/ModelPlaceholder.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Renderer.h"
#include "units/core/entities/BossType.h"

namespace Platform {
class Animator;
}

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

    // The authored references, each set on the model template; any may be missing on a given model.
    // The model's animator, which the unit type's controller goes to.
    Platform::ObjectRef<Platform::Animator> BossAnimator{};
    // The projectile launch points of each specialisation.
    Platform::ObjectRef<Platform::GameObject> ProjectileDummySpec1Override{};
    Platform::ObjectRef<Platform::GameObject> ProjectileDummySpec2Override{};
    Platform::ObjectRef<Platform::GameObject> ProjectileDummySpec2BOverride{};
    Platform::ObjectRef<Platform::GameObject> ProjectileDummySpec3Override{};
    // The body's attachment points, each with a placeholder.
    Platform::ObjectRef<Platform::GameObject> HeadDummy{};
    Platform::ObjectRef<Platform::GameObject> MouthDummy{};
    Platform::ObjectRef<Platform::GameObject> ChestDummy{};
    Platform::ObjectRef<Platform::GameObject> LeftShoulderDummy{};
    Platform::ObjectRef<Platform::GameObject> RightShoulderDummy{};
    Platform::ObjectRef<Platform::GameObject> LeftHandDummy{};
    Platform::ObjectRef<Platform::GameObject> RightHandDummy{};
    Platform::ObjectRef<Platform::GameObject> LeftFootDummy{};
    Platform::ObjectRef<Platform::GameObject> RightFootDummy{};
    // A dragon's tail.
    Platform::ObjectRef<Platform::GameObject> DragonTailPart01Dummy{};
    Platform::ObjectRef<Platform::GameObject> DragonTailPart02Dummy{};
    Platform::ObjectRef<Platform::GameObject> DragonTailPart03Dummy{};
    Platform::ObjectRef<Platform::GameObject> DragonTailPart04Dummy{};
    // The weapon points of each class.
    Platform::ObjectRef<Platform::GameObject> WarriorTwoHandedDummy{};
    Platform::ObjectRef<Platform::GameObject> WarriorDualMainDummy{};
    Platform::ObjectRef<Platform::GameObject> WarriorDualOffDummy{};
    Platform::ObjectRef<Platform::GameObject> WarriorTankSwordDummy{};
    Platform::ObjectRef<Platform::GameObject> WarriorTankShieldDummy{};
    Platform::ObjectRef<Platform::GameObject> MageStaffDummy{};
    Platform::ObjectRef<Platform::GameObject> MageWandDummy{};
    Platform::ObjectRef<Platform::GameObject> MageBookDummy{};
    Platform::ObjectRef<Platform::GameObject> MageOrbDummy{};
    Platform::ObjectRef<Platform::GameObject> RangerBowDummy{};
    Platform::ObjectRef<Platform::GameObject> RangerRifleDummy{};
    Platform::ObjectRef<Platform::GameObject> RangerRightCrossbowDummy{};
    Platform::ObjectRef<Platform::GameObject> RangerLeftCrossbowDummy{};
    // Where a carried unit is held.
    Platform::ObjectRef<Platform::GameObject> CarryDummy{};

    Callback<ModelEquipmentSwitcher*> OnModelComplete{1, false};

    // The model's vertex-lighting record, fetched from the model (through IModelVertexLighting) when a
    // dressing first needs it.
    Platform::ObjectRef<Platform::Component> VertexLitObject{};
    // The placeholders of the body's points (head, mouth, chest, shoulders, hands, feet) in that
    // order, then of the tail points the model has.
    std::vector<Platform::ObjectRef<ModelPlaceholder>> DummyTransforms;

    // Fills DummyTransforms and the class's weapon placeholders from the points the model has. Runs
    // when the component wakes and whenever a point is set.
    void Initialize();
    // The weapon placeholders of the model's class, told by which points exist: the warrior's
    // (two-handed, dual main, dual off, tank sword, tank shield) when it has a two-handed point, else
    // the mage's (book, orb, staff, wand) when it has a book point, otherwise the archer's (bow, rifle,
    // left crossbow, right crossbow).
    const std::vector<Platform::ObjectRef<ModelPlaceholder>>& DummyWeaponTransforms() const { return _dummyWeaponTransforms; }

    // The attachment point of a type (None and values outside 1 to 30 have none).
    using DummyField = Platform::ObjectRef<Platform::GameObject> ModelEquipmentSwitcher::*;
    static DummyField FieldOf(BossDummyType type);
    // Sets the attachment point of a type.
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
    // Instant weapon visibility for a boss's class and specialisation (as the fight names them); the
    // shared values Any and AnySpec name no weapons.
    void ToggleWeaponsInstance(Gameplay::Unit::Bosses::BossSpec bossSpec, Gameplay::Unit::Bosses::BossClass bossClass, bool toggle);
    void HideWeaponsInstant(Gameplay::Unit::Bosses::BossSpec bossSpec, Gameplay::Unit::Bosses::BossClass bossClass) {
        ToggleWeaponsInstance(bossSpec, bossClass, false);
    }
    void ShowWeaponsInstant(Gameplay::Unit::Bosses::BossSpec bossSpec, Gameplay::Unit::Bosses::BossClass bossClass) {
        ToggleWeaponsInstance(bossSpec, bossClass, true);
    }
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

    // Each shows the placeholders of one weapon specialisation and hides the class's other weapons.
    void ResetBossToTwoHandedSpec();
    void ResetBossToDualWieldSpec();
    void ResetBossToSwordAndShieldSpec();
    void ResetBossToStaffSpec();
    void ResetBossToWandAndBookSpec();
    void ResetBossToOrbSpec();
    void ResetBossToBowSpec();
    void ResetBossToDualCrossbowsSpec();
    void ResetBossToRifleSpec();

    static std::string AnimatorBundle(const UnitType& type, bool isMenu);
    static std::string AnimatorAsset(const UnitType& type, bool isMenu);

    // A copy of a model points at its own attachment points and pieces; what the original waits for
    // is the original's.
    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override { Initialize(); }
    void OnDestroy() override;

private:
    Platform::GameObject* Dummy(BossDummyType type) const;
    void SetPlaceholder(BossDummyType type, bool shown);
    void Dress(const UnitType& ownType, const std::vector<const EquipmentConfig*>& equips, const std::vector<EquipmentElement>& elements,
               const std::string& tLayer, const std::optional<UnitType>& overrideUnitType, bool isMenu);
    void WithdrawPending();
    void ResetModel(bool resetUnitType);
    // The specialisation's reset of the class; nothing for other classes and specialisations.
    void ShowSpecWeapons(UnitClassNew unitClass, UnitSpec specialisation);
    void ShowOnlyWeapons(UnitClassNew unitClass, UnitSpec specialisation);
    Platform::Component* LitRecord();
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
    using PartRetrieval = int (EquipmentPrefabHolder::*)(EquipmentElement, std::function<void(Platform::GameObject*)>, bool) const;
    void LoadPart(const EquipmentPrefabHolder& holder, PartRetrieval retrieve, BossDummyType dummy, EquipmentElement element,
                  const PieceTint& tint, int generation);
    void LoadAnimator(bool isMenu, int generation);
    void EquipItem(BossDummyType dummy, Platform::GameObject* instance, const PieceTint& tint, int generation);
    static void TintPiece(Platform::GameObject& instance, const PieceTint& tint);
    void CountArrival(int generation);
    void SetupModel();

    std::vector<Platform::ObjectRef<ModelPlaceholder>> _dummyWeaponTransforms;
    std::vector<Platform::ObjectRef<Platform::GameObject>> _instanceObjects;
    // The requests still running for the dressing: bundles, parts and the controller.
    std::vector<int> _jobList;
    int _itemsToEquip = 0;
    int _generation = 0;
    bool _completed = true;
    int _targetLayer = -1;
    int _targetRenderQueue = -1;
    // Every renderer of the model, collected when a dressing forces its render queue.
    std::vector<Platform::ObjectRef<Platform::Renderer>> _bossRenderers;
    std::optional<UnitType> _overrideUnitType;
    UnitType _unitTypeInUse;
    std::string _animatorController;
    bool _rootMotion = false;
};

}  // namespace Corvane::Units::Items
