/*
 * Dresses a boss model: hangs the models of its equipment on the model's attachment points
 * (dummies), tints them and picks the animation controller. The ApplyEquipmentVisuals calls lead
 * to Dress, which clears the last dressing, hides the body and requests asset bundles;
 * SchedulePass then starts one load per part, and EquipItem attaches each as it arrives. A counter
 * of outstanding work and a generation number tie these callbacks together: the arrival that
 * brings the counter to zero runs SetupModel, and arrivals of an earlier generation are dropped.
 * Weapon toggles work on the same dummies outside this sequence.
 */
#include "items/equipment/ModelEquipmentSwitcher.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <span>

#include "core/collections/EnumCache.h"
#include "items/bosses/BossInformation.h"
#include "items/catalogues/EquipmentMaskTint.h"
#include "items/bosses/HiredBossInformation.h"
#include "items/catalogues/EquipmentConfig.h"
#include "items/IItemsPlayerContext.h"
#include "items/equipment/EquipmentGFXReferences.h"
#include "items/equipment/EquipmentUtil.h"
#include "items/equipment/IModelVertexLighting.h"
#include "items/equipment/IModelAssetSource.h"
#include "items/equipment/InventoryItem.h"
#include "items/equipment/ModelPlaceholder.h"
#include "items/minerals/AlloyUtil.h"
#include "platform/animation/Animator.h"
#include "platform/log/LogSink.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/tween/TransformTweens.h"

namespace Corvane::Units::Items {

using Platform::GameObject;
using D = BossDummyType;

namespace {

// Initialize gathers the placeholders of these dummies into DummyTransforms, which Dress
// deactivates and SetupModel activates again. The weapon dummies below are not part of that
// hiding.
constexpr D BodyDummies[] = {D::Head,      D::Mouth,     D::Chest,    D::LeftShoulder, D::RightShoulder, D::LeftHand,
                             D::RightHand, D::LeftFoot,  D::RightFoot, D::DragonTailPart01, D::DragonTailPart02,
                             D::DragonTailPart03, D::DragonTailPart04};
constexpr D WarriorWeaponDummies[] = {D::WarriorTwoHandedDummy, D::WarriorDualMainDummy, D::WarriorDualOffDummy,
                                      D::WarriorTankSwordDummy, D::WarriorTankShieldDummy};
constexpr D MageWeaponDummies[] = {D::MageBook, D::MageOrb, D::MageStaff, D::MageWand};
constexpr D ArcherWeaponDummies[] = {D::RangerBow, D::RangerRifle, D::RangerLeftCrossbow, D::RangerRightCrossbow};

std::vector<D> ClassWeaponDummies(UnitClassNew unitClass) {
    switch (unitClass) {
        case UnitClassNew::Warrior: return {std::begin(WarriorWeaponDummies), std::end(WarriorWeaponDummies)};
        case UnitClassNew::Mage: return {std::begin(MageWeaponDummies), std::end(MageWeaponDummies)};
        case UnitClassNew::Archer: return {std::begin(ArcherWeaponDummies), std::end(ArcherWeaponDummies)};
        default: return {};
    }
}

// At most the two parts of a weapon, held in place: the toggles ask for them as the boss casts
// (its weapons shown and hidden mid-fight), where a list of them was a heap allocation each time.
struct SpecDummyList {
    std::array<D, 2> Items{};
    std::size_t Count = 0;
    SpecDummyList() = default;
    // Takes two dummies at most: nothing here checks the bound, and a third would be written past
    // the end of Items.
    SpecDummyList(std::initializer_list<D> dummies) {
        for (D d : dummies) Items[Count++] = d;
    }
    const D* begin() const { return Items.data(); }
    const D* end() const { return Items.data() + Count; }
};

// The dummies of a class's weapon specialisation, in the order the toggles walk them.
SpecDummyList SpecDummies(UnitClassNew unitClass, UnitSpec specialisation) {
    switch (unitClass) {
        case UnitClassNew::Warrior:
            if (specialisation == UnitSpec::Spec1) return {D::WarriorTwoHandedDummy};
            if (specialisation == UnitSpec::Spec2) return {D::WarriorDualMainDummy, D::WarriorDualOffDummy};
            if (specialisation == UnitSpec::Spec3) return {D::WarriorTankShieldDummy, D::WarriorTankSwordDummy};
            break;
        case UnitClassNew::Mage:
            if (specialisation == UnitSpec::Spec1) return {D::MageStaff};
            if (specialisation == UnitSpec::Spec2) return {D::MageBook, D::MageWand};
            if (specialisation == UnitSpec::Spec3) return {D::MageOrb};
            break;
        case UnitClassNew::Archer:
            if (specialisation == UnitSpec::Spec1) return {D::RangerBow};
            if (specialisation == UnitSpec::Spec2) return {D::RangerLeftCrossbow, D::RangerRightCrossbow};
            if (specialisation == UnitSpec::Spec3) return {D::RangerRifle};
            break;
        default: break;
    }
    return {};
}

// The parts of a weapon specialisation: the main part and, for two-piece weapons, the left part.
struct WeaponParts {
    D Main = D::None;
    D Left = D::None;
};

// Tells which dummy receives the holder's main model and which its left model. Left is None for a
// one-piece weapon, and Main is None when the class or specialisation is not handled. The order
// can differ from SpecDummies: for a Mage of Spec2 the wand is Main and the book Left, while
// SpecDummies lists the book first.
WeaponParts SpecParts(UnitClassNew unitClass, UnitSpec specialisation) {
    switch (unitClass) {
        case UnitClassNew::Warrior:
            if (specialisation == UnitSpec::Spec1) return {D::WarriorTwoHandedDummy, D::None};
            if (specialisation == UnitSpec::Spec2) return {D::WarriorDualMainDummy, D::WarriorDualOffDummy};
            if (specialisation == UnitSpec::Spec3) return {D::WarriorTankSwordDummy, D::WarriorTankShieldDummy};
            break;
        case UnitClassNew::Mage:
            if (specialisation == UnitSpec::Spec1) return {D::MageStaff, D::None};
            if (specialisation == UnitSpec::Spec2) return {D::MageWand, D::MageBook};
            if (specialisation == UnitSpec::Spec3) return {D::MageOrb, D::None};
            break;
        case UnitClassNew::Archer:
            if (specialisation == UnitSpec::Spec1) return {D::RangerBow, D::None};
            if (specialisation == UnitSpec::Spec2) return {D::RangerLeftCrossbow, D::RangerRightCrossbow};
            if (specialisation == UnitSpec::Spec3) return {D::RangerRifle, D::None};
            break;
        default: break;
    }
    return {};
}

// std::tolower is undefined for negative values other than EOF, and a plain char beyond ASCII may
// be negative, so the lambda takes each character as unsigned char.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Whether the object and its ancestors up to `root` are active of themselves.
bool ActiveWithin(const GameObject& object, const GameObject& root) {
    // The root's own flag is tested before the walk stops there, so an inactive root gives false,
    // while parents above it are not consulted. One switched-off object between the two is enough
    // for false.
    for (const Platform::Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        if (!t->GetGameObject()->ActiveSelf()) return false;
        if (t->GetGameObject() == &root) return true;
    }
    return true;
}

void SetLayerRecursively(GameObject* object, int layer) {
    object->SetLayer(layer);
    Platform::Transform& transform = object->GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) SetLayerRecursively(transform.GetChild(i)->GetGameObject(), layer);
}

}  // namespace

// Maps an attachment point to the member that stores it, so that SetDummy, Dummy and
// RemapReferences share one table. A type without a case gives nullptr.
ModelEquipmentSwitcher::DummyField ModelEquipmentSwitcher::FieldOf(BossDummyType type) {
    using S = ModelEquipmentSwitcher;
    switch (type) {
        case D::Head: return &S::HeadDummy;
        case D::Mouth: return &S::MouthDummy;
        case D::Chest: return &S::ChestDummy;
        case D::LeftShoulder: return &S::LeftShoulderDummy;
        case D::RightShoulder: return &S::RightShoulderDummy;
        case D::LeftHand: return &S::LeftHandDummy;
        case D::RightHand: return &S::RightHandDummy;
        case D::LeftFoot: return &S::LeftFootDummy;
        case D::RightFoot: return &S::RightFootDummy;
        case D::DragonTailPart01: return &S::DragonTailPart01Dummy;
        case D::DragonTailPart02: return &S::DragonTailPart02Dummy;
        case D::DragonTailPart03: return &S::DragonTailPart03Dummy;
        case D::DragonTailPart04: return &S::DragonTailPart04Dummy;
        case D::WarriorTwoHandedDummy: return &S::WarriorTwoHandedDummy;
        case D::WarriorDualMainDummy: return &S::WarriorDualMainDummy;
        case D::WarriorDualOffDummy: return &S::WarriorDualOffDummy;
        case D::WarriorTankSwordDummy: return &S::WarriorTankSwordDummy;
        case D::WarriorTankShieldDummy: return &S::WarriorTankShieldDummy;
        case D::MageStaff: return &S::MageStaffDummy;
        case D::MageWand: return &S::MageWandDummy;
        case D::MageBook: return &S::MageBookDummy;
        case D::MageOrb: return &S::MageOrbDummy;
        case D::RangerBow: return &S::RangerBowDummy;
        case D::RangerRifle: return &S::RangerRifleDummy;
        case D::RangerRightCrossbow: return &S::RangerRightCrossbowDummy;
        case D::RangerLeftCrossbow: return &S::RangerLeftCrossbowDummy;
        case D::ProjectileDummySpec1: return &S::ProjectileDummySpec1Override;
        case D::ProjectileDummySpec2: return &S::ProjectileDummySpec2Override;
        case D::ProjectileDummySpec2B: return &S::ProjectileDummySpec2BOverride;
        case D::ProjectileDummySpec3: return &S::ProjectileDummySpec3Override;
        default: return nullptr;
    }
}

// Rebuilds the placeholder lists after each link. They may be partial while a model is still being
// linked, and the last call leaves them complete.
void ModelEquipmentSwitcher::SetDummy(BossDummyType type, GameObject* dummy) {
    if (const DummyField field = FieldOf(type)) this->*field = dummy;
    Initialize();
}

// Rebuilds both placeholder lists from the linked dummies, clearing first so that repeated calls
// add no duplicates. A dummy that is not linked, or that carries no ModelPlaceholder at this
// moment, is left out, and is then neither hidden by Dress nor changed by ShowOnlyWeapons.
void ModelEquipmentSwitcher::Initialize() {
    auto placeholderOf = [this](D type) -> ModelPlaceholder* {
        GameObject* dummy = Dummy(type);
        return dummy != nullptr ? dummy->GetComponent<ModelPlaceholder>() : nullptr;
    };
    DummyTransforms.clear();
    for (D body : BodyDummies) {
        if (ModelPlaceholder* placeholder = placeholderOf(body)) DummyTransforms.emplace_back(placeholder);
    }
    _dummyWeaponTransforms.clear();
    // The class is read off the model itself: a linked two-handed dummy means Warrior, a linked
    // book means Mage, and anything else is taken as Archer. A Mage model with just its staff
    // linked is therefore treated as Archer for the moment, and gains its weapon list once the
    // book is linked.
    const auto weapons = Dummy(D::WarriorTwoHandedDummy) != nullptr ? std::span<const D>(WarriorWeaponDummies)
                         : Dummy(D::MageBook) != nullptr           ? std::span<const D>(MageWeaponDummies)
                                                                   : std::span<const D>(ArcherWeaponDummies);
    for (D weapon : weapons) {
        if (ModelPlaceholder* placeholder = placeholderOf(weapon)) _dummyWeaponTransforms.emplace_back(placeholder);
    }
}

// Looks up the vertex lighting component on first use and keeps it. A failed search is not
// remembered, so the next call tries again. The result may be null, for instance when no lighting
// service is installed, and callers have to test it.
Platform::Component* ModelEquipmentSwitcher::LitRecord() {
    if (VertexLitObject.Get() == nullptr) {
        if (IModelVertexLighting* lighting = IModelVertexLighting::Current) VertexLitObject = lighting->Find(*GetGameObject());
    }
    return VertexLitObject.Get();
}

GameObject* ModelEquipmentSwitcher::Dummy(BossDummyType type) const {
    const DummyField field = FieldOf(type);
    return field != nullptr ? (this->*field).Get() : nullptr;
}

Platform::Transform* ModelEquipmentSwitcher::GetDummyReferenceByType(BossDummyType dummyType) const {
    if (dummyType == D::None) return GetTransform();
    GameObject* dummy = Dummy(dummyType);
    return dummy != nullptr ? &dummy->GetTransform() : nullptr;
}

bool ModelEquipmentSwitcher::PlaceholderShown(BossDummyType type) const {
    GameObject* dummy = Dummy(type);
    const auto* placeholder = dummy != nullptr ? dummy->GetComponent<ModelPlaceholder>() : nullptr;
    return placeholder != nullptr && placeholder->Enabled() && dummy->ActiveSelf();
}

// Switches the placeholder component and leaves the dummy's active flag alone, because the real
// piece hangs under the same dummy and would vanish with it.
void ModelEquipmentSwitcher::SetPlaceholder(BossDummyType type, bool shown) {
    GameObject* dummy = Dummy(type);
    if (dummy == nullptr) return;
    if (auto* placeholder = dummy->GetComponent<ModelPlaceholder>()) placeholder->SetEnabled(shown);
}

std::vector<GameObject*> ModelEquipmentSwitcher::Pieces() const {
    std::vector<GameObject*> pieces;
    for (const auto& piece : _instanceObjects) {
        if (GameObject* object = piece.Get()) pieces.push_back(object);
    }
    return pieces;
}

// The path depends on race and class but not on specialisation. If the enum texts are Dragon and
// Mage, the menu gets boss/dragonmage/base and a dressing outside it boss/dragonmage/ingame; the
// asset within is named by AnimatorAsset.
std::string ModelEquipmentSwitcher::AnimatorBundle(const UnitType& type, bool isMenu) {
    return "boss/" + Lower(Corvane::Utils::EnumCache<UnitRace>::String(type.Race)) +
           Lower(Corvane::Utils::EnumCache<UnitClassNew>::String(type.Class)) + (isMenu ? "/base" : "/ingame");
}

std::string ModelEquipmentSwitcher::AnimatorAsset(const UnitType& type, bool isMenu) {
    return type.ToString() + (isMenu ? "-Controller-Menu" : "-Controller");
}

// ---- dressing ----

void ModelEquipmentSwitcher::ApplyEquipmentVisuals(const BossInformation& boss, const std::vector<InventoryItem>& equips,
                                                   const std::string& tLayer, const std::optional<UnitType>& overrideUnitType,
                                                   int targetRenderQ) {
    // Both lists are filled in the same loop, so entry i of elements belongs to entry i of pieces;
    // SchedulePass relies on that pairing. This form always asks for the menu controller.
    std::vector<const EquipmentConfig*> pieces;
    std::vector<EquipmentElement> elements;
    for (const auto& item : equips) {
        pieces.push_back(item.Equipment);
        elements.push_back(AlloyUtil::GetAlloyElement(item.AlloyOrNull()));
    }
    ApplyEquipmentVisuals(boss, pieces, elements, tLayer, overrideUnitType, targetRenderQ, true);
}

void ModelEquipmentSwitcher::ApplyEquipmentVisuals(const BossInformation& boss, const std::vector<const EquipmentConfig*>& equips,
                                                   const std::vector<EquipmentElement>& elements, const std::string& tLayer,
                                                   const std::optional<UnitType>& overrideUnitType, int targetRenderQ, bool isMenu) {
    // Stored before Dress because SetupModel reads it, and a dressing can complete before Dress
    // returns when no asset source is installed. A value of -1 leaves the materials' queues alone.
    _targetRenderQueue = targetRenderQ;
    Dress(boss.UnitType, equips, elements, tLayer, overrideUnitType, isMenu);
}

void ModelEquipmentSwitcher::ApplyEquipmentVisuals(const HiredBossInformation& boss, const std::vector<const EquipmentConfig*>& equips,
                                                   const std::vector<EquipmentElement>& elements, const std::string& tLayer,
                                                   const std::optional<UnitType>& overrideUnitType, bool isMenu) {
    // A hired boss leaves the render queue as the last dressing set it.
    Dress(boss.UnitType, equips, elements, tLayer, overrideUnitType, isMenu);
}

// The order of the steps matters. The new generation turns away late callbacks of the previous
// dressing before its loads are withdrawn, ResetModel needs _unitTypeInUse already set, and the
// bundles are requested last, once the model is stripped and the layer known.
void ModelEquipmentSwitcher::Dress(const UnitType& ownType, const std::vector<const EquipmentConfig*>& equips,
                                   const std::vector<EquipmentElement>& elements, const std::string& tLayer,
                                   const std::optional<UnitType>& overrideUnitType, bool isMenu) {
    const int generation = ++_generation;
    _completed = false;
    // Starts at 1 for the pass itself, so the counter cannot reach zero while SchedulePass is
    // still handing out loads, even if some arrive at once. A head piece and a two-handed weapon
    // give 1 + 2 + 1, plus 1 for the animator: 5 arrivals, the last of which completes the model.
    _itemsToEquip = 1;
    _overrideUnitType = overrideUnitType;
    IModelVertexLighting* lighting = IModelVertexLighting::Current;
    if (Platform::Component* lit = LitRecord(); lit != nullptr && lighting != nullptr) lighting->Pause(*lit);
    WithdrawPending();
    // Hides the body until SetupModel. The objects are deactivated here, whereas ResetModel
    // enables their placeholder components, so whatever was not replaced by a piece appears as its
    // placeholder at the end.
    for (const auto& placeholder : DummyTransforms) {
        if (ModelPlaceholder* shown = placeholder.Get()) shown->GetGameObject()->SetActive(false);
    }
    // The dressing's own key: the boss's stays as it is, whatever specialisations the steps below choose.
    _unitTypeInUse = overrideUnitType.has_value() ? *overrideUnitType : ownType;
    // A type to show without its specialisation names no piece's models (they are looked up by the
    // exact type): it takes the race's default, as the boss's own type does.
    ResetModel(!overrideUnitType.has_value() || overrideUnitType->Spec == UnitSpec::None);
    // An empty name keeps the layer of the previous dressing; EquipItem applies no layer while the
    // value is -1.
    if (!tLayer.empty()) _targetLayer = Platform::LayerMask::NameToLayer(tLayer);

    std::vector<std::string> bundles;
    for (const EquipmentConfig* piece : equips) {
        if (piece == nullptr || !EquipmentConfig::IsVisibleSlot(piece->Slot)) continue;
        UnitType key = _unitTypeInUse;
        // Weapon models are looked up under the weapon's own specialisation, as ScheduleWeapon
        // will do when it takes over that value; other slots use the type being dressed.
        if (piece->Slot == EquipmentSlot::Weapon) key.Spec = piece->Type.Spec;
        EquipmentPrefabHolder holder;
        if (!piece->Prefabs.TryGetValue(key, holder)) continue;
        for (const auto& name : holder.AssetBundleNames) {
            if (std::find(bundles.begin(), bundles.end(), name) == bundles.end()) bundles.push_back(name);
        }
    }

    const bool hasOverride = overrideUnitType.has_value();
    // The callback may run after Dress has returned or the component is gone, so it owns copies of
    // the lists and reaches the component through an ObjectRef. The EquipmentConfig entries are
    // copied as pointers, so the pieces themselves must outlive the load.
    auto pass = [self = Platform::ObjectRef<ModelEquipmentSwitcher>(this), pieces = equips, colours = elements, hasOverride, isMenu,
                 generation]() {
        if (ModelEquipmentSwitcher* alive = self.Get()) alive->SchedulePass(pieces, colours, hasOverride, isMenu, generation);
    };
    IModelAssetSource* source = IModelAssetSource::Current;
    if (source == nullptr) {
        Platform::Debug::LogError("Boss models cannot be dressed: no model asset source is installed");
        pass();
        return;
    }
    _jobList.push_back(source->RequestBundles(bundles, pass));
}

// Forgets the handles along with cancelling them, so none is cancelled twice. After Dress or
// OnDestroy, a callback that still comes through is turned away by the generation check.
void ModelEquipmentSwitcher::WithdrawPending() {
    if (IModelAssetSource* source = IModelAssetSource::Current) {
        for (int handle : _jobList) source->Cancel(handle);
    }
    _jobList.clear();
}

// Strips the model back to placeholders: destroys the pieces of the last dressing, enables the
// body placeholders and shows those of the weapon specialisation. Works on _unitTypeInUse, which
// must be set beforehand. For a class or race outside those tested below, the method stops before
// the specialisation and weapon steps.
void ModelEquipmentSwitcher::ResetModel(bool resetUnitType) {
    StopAllCoroutines();
    for (const auto& piece : _instanceObjects) {
        if (GameObject* object = piece.Get()) Platform::Object::DestroyImmediate(object);
    }
    _instanceObjects.clear();
    for (const auto& placeholder : DummyTransforms) {
        if (ModelPlaceholder* shown = placeholder.Get()) shown->SetEnabled(true);
    }
    const UnitClassNew unitClass = _unitTypeInUse.Class;
    if (unitClass != UnitClassNew::Warrior && unitClass != UnitClassNew::Archer && unitClass != UnitClassNew::Mage) return;
    const UnitRace race = _unitTypeInUse.Race;
    if (race != UnitRace::Dragon && race != UnitRace::Skeleton && race != UnitRace::Squid) return;
    if (resetUnitType) _unitTypeInUse.Spec = EquipmentUtil::GetDefaultUnitSpec(_unitTypeInUse);
    ShowSpecWeapons(unitClass, _unitTypeInUse.Spec);
}

// Turns the specialisation into an index, 0 to 2, and calls the class's reset method at that
// place. For an Archer of Spec2 the index is 1, which picks ResetBossToDualCrossbowsSpec. Any
// other specialisation returns early and leaves the weapon placeholders as they were.
void ModelEquipmentSwitcher::ShowSpecWeapons(UnitClassNew unitClass, UnitSpec specialisation) {
    using S = ModelEquipmentSwitcher;
    using Reset = void (S::*)();
    Reset reset = nullptr;
    const int weaponSet = specialisation == UnitSpec::Spec1 ? 0 : specialisation == UnitSpec::Spec2 ? 1 : specialisation == UnitSpec::Spec3 ? 2 : -1;
    if (weaponSet < 0) return;
    switch (unitClass) {
        case UnitClassNew::Warrior: reset = std::array<Reset, 3>{&S::ResetBossToTwoHandedSpec, &S::ResetBossToDualWieldSpec, &S::ResetBossToSwordAndShieldSpec}[weaponSet]; break;
        case UnitClassNew::Mage: reset = std::array<Reset, 3>{&S::ResetBossToStaffSpec, &S::ResetBossToWandAndBookSpec, &S::ResetBossToOrbSpec}[weaponSet]; break;
        case UnitClassNew::Archer: reset = std::array<Reset, 3>{&S::ResetBossToBowSpec, &S::ResetBossToDualCrossbowsSpec, &S::ResetBossToRifleSpec}[weaponSet]; break;
        default: return;
    }
    (this->*reset)();
}

// The match is by game object, as a placeholder sits on the dummy itself. Weapon placeholders that
// are not in the specialisation are disabled in the same loop.
void ModelEquipmentSwitcher::ShowOnlyWeapons(UnitClassNew unitClass, UnitSpec specialisation) {
    std::vector<GameObject*> shown;
    for (D weapon : SpecDummies(unitClass, specialisation)) shown.push_back(Dummy(weapon));
    for (const auto& placeholder : _dummyWeaponTransforms) {
        ModelPlaceholder* weapon = placeholder.Get();
        if (weapon != nullptr) weapon->SetEnabled(std::find(shown.begin(), shown.end(), weapon->GetGameObject()) != shown.end());
    }
}

void ModelEquipmentSwitcher::ResetBossToTwoHandedSpec() { ShowOnlyWeapons(UnitClassNew::Warrior, UnitSpec::Spec1); }
void ModelEquipmentSwitcher::ResetBossToDualWieldSpec() { ShowOnlyWeapons(UnitClassNew::Warrior, UnitSpec::Spec2); }
void ModelEquipmentSwitcher::ResetBossToSwordAndShieldSpec() { ShowOnlyWeapons(UnitClassNew::Warrior, UnitSpec::Spec3); }
void ModelEquipmentSwitcher::ResetBossToStaffSpec() { ShowOnlyWeapons(UnitClassNew::Mage, UnitSpec::Spec1); }
void ModelEquipmentSwitcher::ResetBossToWandAndBookSpec() { ShowOnlyWeapons(UnitClassNew::Mage, UnitSpec::Spec2); }
void ModelEquipmentSwitcher::ResetBossToOrbSpec() { ShowOnlyWeapons(UnitClassNew::Mage, UnitSpec::Spec3); }
void ModelEquipmentSwitcher::ResetBossToBowSpec() { ShowOnlyWeapons(UnitClassNew::Archer, UnitSpec::Spec1); }
void ModelEquipmentSwitcher::ResetBossToDualCrossbowsSpec() { ShowOnlyWeapons(UnitClassNew::Archer, UnitSpec::Spec2); }
void ModelEquipmentSwitcher::ResetBossToRifleSpec() { ShowOnlyWeapons(UnitClassNew::Archer, UnitSpec::Spec3); }

// Starts the loads of the parts once the bundles have been dealt with. The check comes first
// because a newer dressing may have begun since the request; that one has its own pass and has set
// the counter afresh.
void ModelEquipmentSwitcher::SchedulePass(std::vector<const EquipmentConfig*> equips, std::vector<EquipmentElement> elements,
                                          bool hasOverride, bool isMenu, int generation) {
    if (generation != _generation) return;
    const std::size_t count = std::min<std::size_t>(equips.size(), 255);
    for (std::size_t i = 0; i < count; ++i) {
        const EquipmentConfig* piece = equips[i];
        if (piece == nullptr) continue;
        const int slot = static_cast<int>(piece->Slot);
        if (slot < 1 || slot > 11 || EquipmentConfig::IsRingSlot(piece->Slot)) continue;
        // A piece without a colour entry for its element is shown with the regular colours.
        const EquipmentElement element = i < elements.size() ? elements[i] : EquipmentElement::Regular;
        if (piece->Slot == EquipmentSlot::Weapon) {
            // With an override the shown specialisation is fixed, so a weapon of another one is
            // left out; otherwise ScheduleWeapon would replace it with the weapon's.
            if (hasOverride && piece->Type.Spec != _unitTypeInUse.Spec) continue;
            ScheduleWeapon(*piece, element, generation);
        } else {
            ScheduleArmour(*piece, element, generation);
        }
    }
    // Loaded after the loop because ScheduleWeapon may have changed the specialisation in
    // _unitTypeInUse, from which AnimatorAsset builds the name. CountArrival then gives back the 1
    // that Dress reserved for this pass.
    LoadAnimator(isMenu, generation);
    CountArrival(generation);
}

// A slot needs all its dummies linked, so a model without a mouth dummy gets no head piece at all
// instead of half of one. Slots without a case return before anything is counted.
void ModelEquipmentSwitcher::ScheduleArmour(const EquipmentConfig& piece, EquipmentElement element, int generation) {
    EquipmentPrefabHolder holder;
    auto needs = [&](std::initializer_list<D> dummies) {
        return std::all_of(dummies.begin(), dummies.end(), [&](D d) { return Dummy(d) != nullptr; });
    };
    bool fits = false;
    switch (piece.Slot) {
        case EquipmentSlot::Head: fits = needs({D::Head, D::Mouth}); break;
        case EquipmentSlot::Chest: fits = needs({D::Chest}); break;
        case EquipmentSlot::Shoulders: fits = needs({D::LeftShoulder, D::RightShoulder}); break;
        case EquipmentSlot::Hands: fits = needs({D::LeftHand, D::RightHand}); break;
        case EquipmentSlot::Legs: fits = needs({D::LeftFoot, D::RightFoot}); break;
        default: break;
    }
    if (!fits) return;
    // A piece authored without a model for this unit type is skipped (its placeholders stay).
    if (!piece.Prefabs.TryGetValue(_unitTypeInUse, holder)) {
        Platform::Debug::LogWarning("Piece " + std::to_string(piece.Id) + " has no model for " + _unitTypeInUse.ToString());
        return;
    }
    const PieceTint tint = TintOf(piece, element);
    switch (piece.Slot) {
        case EquipmentSlot::Head:
            // The number added must equal the LoadPart calls that follow, since each is expected
            // to end in one CountArrival: with too many the model never completes, with too few it
            // completes early. A Dragon's chest comes to 1 + 4 = 5, for the chest and four tail
            // parts.
            _itemsToEquip += 2;
            LoadPart(holder, &EquipmentPrefabHolder::RetrieveMain, D::Head, element, tint, generation);
            LoadPart(holder, &EquipmentPrefabHolder::RetrieveRight, D::Mouth, element, tint, generation);
            break;
        case EquipmentSlot::Chest:
            _itemsToEquip += 1;
            LoadPart(holder, &EquipmentPrefabHolder::RetrieveMain, D::Chest, element, tint, generation);
            if (_unitTypeInUse.Race == UnitRace::Dragon) {
                _itemsToEquip += 4;
                LoadPart(holder, &EquipmentPrefabHolder::RetrieveTailPart01, D::DragonTailPart01, element, tint, generation);
                LoadPart(holder, &EquipmentPrefabHolder::RetrieveTailPart02, D::DragonTailPart02, element, tint, generation);
                LoadPart(holder, &EquipmentPrefabHolder::RetrieveTailPart03, D::DragonTailPart03, element, tint, generation);
                LoadPart(holder, &EquipmentPrefabHolder::RetrieveTailPart04, D::DragonTailPart04, element, tint, generation);
            }
            break;
        case EquipmentSlot::Shoulders:
            _itemsToEquip += 2;
            LoadPart(holder, &EquipmentPrefabHolder::RetrieveLeft, D::LeftShoulder, element, tint, generation);
            LoadPart(holder, &EquipmentPrefabHolder::RetrieveRight, D::RightShoulder, element, tint, generation);
            break;
        case EquipmentSlot::Hands:
            _itemsToEquip += 2;
            LoadPart(holder, &EquipmentPrefabHolder::RetrieveLeft, D::LeftHand, element, tint, generation);
            LoadPart(holder, &EquipmentPrefabHolder::RetrieveRight, D::RightHand, element, tint, generation);
            break;
        case EquipmentSlot::Legs:
            _itemsToEquip += 2;
            LoadPart(holder, &EquipmentPrefabHolder::RetrieveLeft, D::LeftFoot, element, tint, generation);
            LoadPart(holder, &EquipmentPrefabHolder::RetrieveRight, D::RightFoot, element, tint, generation);
            break;
        default: break;
    }
}

// Takes over the weapon's specialisation, which decides the dummies, the model looked up here and
// the controller loaded later. Loads nothing when a dummy of the weapon is not linked, so a
// two-piece weapon is not shown by halves; the early returns leave the counter as it was.
void ModelEquipmentSwitcher::ScheduleWeapon(const EquipmentConfig& piece, EquipmentElement element, int generation) {
    _unitTypeInUse.Spec = piece.Type.Spec;
    const UnitClassNew unitClass = _unitTypeInUse.Class;
    const WeaponParts parts = SpecParts(unitClass, _unitTypeInUse.Spec);
    if (parts.Main == D::None) return;
    const SpecDummyList specDummies = SpecDummies(unitClass, _unitTypeInUse.Spec);
    const bool dummiesExist = std::all_of(specDummies.begin(), specDummies.end(), [&](D d) { return Dummy(d) != nullptr; });
    if (!dummiesExist) return;
    for (D weapon : ClassWeaponDummies(unitClass)) {
        if (std::find(specDummies.begin(), specDummies.end(), weapon) == specDummies.end()) SetPlaceholder(weapon, false);
    }
    EquipmentPrefabHolder holder;
    if (!piece.Prefabs.TryGetValue(_unitTypeInUse, holder)) return;
    const PieceTint tint = TintOf(piece, element);
    _itemsToEquip += parts.Left == D::None ? 1 : 2;
    LoadPart(holder, &EquipmentPrefabHolder::RetrieveMain, parts.Main, element, tint, generation);
    if (parts.Left != D::None) LoadPart(holder, &EquipmentPrefabHolder::RetrieveLeft, parts.Left, element, tint, generation);
}

// Asks the holder for one part through the given member function and attaches it on arrival. The
// callback keeps its own copy of the tint, because the caller's is a local variable and may be
// gone by then.
void ModelEquipmentSwitcher::LoadPart(const EquipmentPrefabHolder& holder, PartRetrieval retrieve, BossDummyType dummy,
                                      EquipmentElement element, const PieceTint& tint, int generation) {
    auto arrive = [self = Platform::ObjectRef<ModelEquipmentSwitcher>(this), dummy, tint, generation](GameObject* instance) {
        ModelEquipmentSwitcher* alive = self.Get();
        if (alive == nullptr || generation != alive->_generation) {
            // Nobody waits for the piece any more.
            if (instance != nullptr) Platform::Object::DestroyImmediate(instance);
            return;
        }
        alive->EquipItem(dummy, instance, tint, generation);
    };
    const int handle = (holder.*retrieve)(element, arrive, false);
    if (handle != 0) _jobList.push_back(handle);
}

// Counts as one piece of work beside the parts. A missing controller is logged but still counted
// as arrived, so the model can complete, and _animatorController keeps its earlier value.
void ModelEquipmentSwitcher::LoadAnimator(bool isMenu, int generation) {
    ++_itemsToEquip;
    IModelAssetSource* source = IModelAssetSource::Current;
    const std::string asset = AnimatorAsset(_unitTypeInUse, isMenu);
    auto arrive = [self = Platform::ObjectRef<ModelEquipmentSwitcher>(this), asset, generation](bool found) {
        ModelEquipmentSwitcher* alive = self.Get();
        if (alive == nullptr || generation != alive->_generation) return;
        if (found) {
            alive->_animatorController = asset;
            alive->_rootMotion = true;
        } else {
            Platform::Debug::LogError("Animation controller " + asset + " is missing");
        }
        alive->CountArrival(generation);
    };
    if (source == nullptr) {
        arrive(false);
        return;
    }
    _jobList.push_back(source->LoadController(AnimatorBundle(_unitTypeInUse, isMenu), asset, arrive));
}

// Takes ownership of the instance: it is hung on the dummy, or destroyed if the dummy is gone.
// With no instance the placeholder stays and a warning is logged. All three ways end in
// CountArrival, without which the body would stay hidden.
void ModelEquipmentSwitcher::EquipItem(BossDummyType dummy, GameObject* instance, const PieceTint& tint, int generation) {
    GameObject* parent = Dummy(dummy);
    if (instance != nullptr && parent != nullptr) {
        SetPlaceholder(dummy, false);
        Platform::Transform& transform = instance->GetTransform();
        transform.SetParent(&parent->GetTransform(), false);
        transform.SetLocalPosition(Platform::Vector3::zero);
        transform.SetLocalRotation(Platform::Quaternion::identity);
        transform.SetLocalScale(Platform::Vector3::one);
        if (_targetLayer != -1) SetLayerRecursively(instance, _targetLayer);
        TintPiece(*instance, tint);
        _instanceObjects.emplace_back(instance);
    } else if (instance != nullptr) {
        Platform::Object::DestroyImmediate(instance);
    } else {
        Platform::Debug::LogWarning("A piece of a boss model is missing; the model is shown without it");
    }
    CountArrival(generation);
}

// Copies the colours out of the configuration so the tint can travel by value in the load
// callback. A missing entry leaves its field empty for TintPiece to handle.
ModelEquipmentSwitcher::PieceTint ModelEquipmentSwitcher::TintOf(const EquipmentConfig& piece, EquipmentElement element) {
    PieceTint tint;
    tint.PieceId = piece.Id;
    if (const EquipmentColorMask* mask = piece.Colors.GetColorMask(element)) tint.Mask = *mask;
    if (const EquipmentGFXColorMask* effects = piece.Colors.GetGFXColors(element)) tint.Effects = *effects;
    return tint;
}

void ModelEquipmentSwitcher::TintPiece(GameObject& instance, const PieceTint& tint) {
    if (const EquipmentColorMask* mask = tint.Mask ? &*tint.Mask : nullptr) {
        if (auto* renderer = instance.GetComponent<Platform::Renderer>()) {
            for (const auto& material : renderer->Materials()) {
                EquipmentMaskTint::Apply(*mask, *material);
            }
        }
    } else {
        Platform::Debug::LogWarning("Piece " + std::to_string(tint.PieceId) + " has no colours for its element; it keeps its own");
    }
    const EquipmentGFXColorMask* effects = tint.Effects ? &*tint.Effects : nullptr;
    if (effects == nullptr || effects->Colors.empty()) return;
    const auto* references = instance.GetComponent<EquipmentGFXReferences>();
    if (references == nullptr) return;
    // Colour i goes to effect i, and the shorter list sets the limit: with 3 colours and 2 effects
    // the third colour is unused. An empty reference is skipped without shifting the later pairs.
    const std::size_t count = std::min(effects->Colors.size(), references->ChildParticles.size());
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* effect = references->ChildParticles[i].Get();
        if (effect == nullptr) continue;
        // The piece hangs on a dummy that the dressing keeps hidden until it completes, so activity is
        // judged within the effect itself: systems its author switched off keep their colour.
        for (auto* system : effect->GetComponentsInChildren<Platform::ParticleSystem>(true)) {
            if (ActiveWithin(*system->GetGameObject(), *effect)) system->StartColor = effects->Colors[i];
        }
    }
}

// Ignores arrivals of an earlier generation, whose work is not part of the present counter, and
// those after completion, so SetupModel runs at most once per dressing.
void ModelEquipmentSwitcher::CountArrival(int generation) {
    if (generation != _generation || _completed) return;
    --_itemsToEquip;
    if (_itemsToEquip <= 0) SetupModel();
}

// Finishes a dressing. _completed is set first so that nothing arriving from here on can start it
// again, the body is shown before the lighting is refreshed, and the listeners are called last,
// when pieces, lighting and render queue are in place.
void ModelEquipmentSwitcher::SetupModel() {
    _completed = true;
    for (const auto& placeholder : DummyTransforms) {
        if (ModelPlaceholder* shown = placeholder.Get()) shown->GetGameObject()->SetActive(true);
    }
    WithdrawPending();
    IModelVertexLighting* lighting = IModelVertexLighting::Current;
    if (Platform::Component* lit = LitRecord(); lit != nullptr && lighting != nullptr) lighting->Refresh(*lit);
    // Runs after the pieces are attached, so their renderers are included along with the model's
    // own. The list is rebuilt each time, because the pieces of the last dressing have been
    // destroyed.
    if (_targetRenderQueue != -1) {
        _bossRenderers.clear();
        for (auto* renderer : GetGameObject()->GetComponentsInChildren<Platform::Renderer>(true)) _bossRenderers.emplace_back(renderer);
        for (const auto& cached : _bossRenderers) {
            for (const auto& material : cached.Get()->Materials()) material->SetRenderQueue(_targetRenderQueue);
        }
    }
    OnModelComplete.Call(this);
}

// Hangs a caller's object on a dummy, or on the model itself for None. When the dummy is missing
// the object is returned where it was. It is not added to _instanceObjects, so ResetModel does not
// destroy it as one of the dressing's pieces.
Platform::GameObject* ModelEquipmentSwitcher::ApplyAdditionalVisual(GameObject* instance, BossDummyType dummy, bool ignoreMesh) {
    if (instance == nullptr) return nullptr;
    if (Platform::Transform* parent = GetDummyReferenceByType(dummy)) {
        Platform::Transform& transform = instance->GetTransform();
        transform.SetParent(parent, false);
        transform.SetLocalPosition(Platform::Vector3::zero);
        transform.SetLocalRotation(Platform::Quaternion::identity);
        transform.SetLocalScale(Platform::Vector3::one);
    }
    if (ignoreMesh) {
        IModelVertexLighting* lighting = IModelVertexLighting::Current;
        if (Platform::Component* lit = LitRecord(); lit != nullptr && lighting != nullptr) lighting->IgnoreMeshes(*lit, *instance);
    }
    return instance;
}

// The type comes from the override of the last dressing, or else from the player's current boss;
// with neither, nothing happens.
void ModelEquipmentSwitcher::ToggleWeapons(bool toggle) {
    std::optional<UnitType> type = _overrideUnitType;
    if (!type.has_value()) {
        IItemsPlayerContext* context = IItemsPlayerContext::Current;
        const BossInformation* boss = context != nullptr ? context->CurrentBoss() : nullptr;
        if (boss == nullptr) return;
        type = boss->UnitType;
    }
    for (D weapon : SpecDummies(type->Class, type->Spec)) {
        GameObject* dummy = Dummy(weapon);
        if (dummy == nullptr) continue;
        const Platform::ObjectRef<GameObject> target(dummy);
        Platform::Tweening::TweenHandle tween =
            Platform::Tweening::TransformTweens::Scale(&dummy->GetTransform(), toggle ? 1.0f : 0.0f, WeaponToggleSeconds);
        tween.SetLink(dummy);
        // The dummy has to be active while its scale changes to be seen: growing activates it at
        // the start, shrinking deactivates it at the end. The callbacks hold a reference because
        // the dummy may be destroyed in between.
        if (toggle) {
            tween.OnStart([target] {
                if (GameObject* alive = target.Get()) alive->SetActive(true);
            });
        } else {
            tween.OnComplete([target] {
                if (GameObject* alive = target.Get()) alive->SetActive(false);
            });
        }
    }
}

// Switches the weapons at once through the active flag, for a class and specialisation given by
// the caller. A value without a counterpart becomes None, for which SpecDummies gives an empty
// list and nothing is switched.
void ModelEquipmentSwitcher::ToggleWeaponsInstance(Gameplay::Unit::Bosses::BossSpec bossSpec, Gameplay::Unit::Bosses::BossClass bossClass,
                                                   bool toggle) {
    using Gameplay::Unit::Bosses::BossClass;
    using Gameplay::Unit::Bosses::BossSpec;
    const UnitClassNew unitClass = bossClass == BossClass::Warrior ? UnitClassNew::Warrior
                                   : bossClass == BossClass::Mage  ? UnitClassNew::Mage
                                   : bossClass == BossClass::Archer ? UnitClassNew::Archer
                                                                    : UnitClassNew::None;
    const UnitSpec specialisation = bossSpec == BossSpec::SpecOne   ? UnitSpec::Spec1
                                    : bossSpec == BossSpec::SpecTwo ? UnitSpec::Spec2
                                    : bossSpec == BossSpec::SpecThree ? UnitSpec::Spec3
                                                                  : UnitSpec::None;
    for (D weapon : SpecDummies(unitClass, specialisation)) {
        if (GameObject* dummy = Dummy(weapon)) dummy->SetActive(toggle);
    }
}

// Points the references at the counterparts the map gives, for use on a copied model; one left out
// would still lead to the original's objects. A new reference member therefore has to be added
// here.
void ModelEquipmentSwitcher::RemapReferences(const Platform::CloneMap& map) {
    BossAnimator = map.Map(BossAnimator);
    // Each value from 1 up to, but not including, DummyCount must have a case in FieldOf, because
    // the member pointer is used without a null test.
    for (int type = 1; type < DummyCount; ++type) {
        const DummyField field = FieldOf(static_cast<BossDummyType>(type));
        this->*field = map.Map(this->*field);
    }
    CarryDummy = map.Map(CarryDummy);
    VertexLitObject = map.Map(VertexLitObject);
    for (auto& placeholder : DummyTransforms) placeholder = map.Map(placeholder);
    for (auto& placeholder : _dummyWeaponTransforms) placeholder = map.Map(placeholder);
    for (auto& renderer : _bossRenderers) renderer = map.Map(renderer);
    for (auto& piece : _instanceObjects) piece = map.Map(piece);
    // Dropped without cancelling: the callbacks behind these handles refer to the component that
    // asked for them, and cancelling from the copy would withdraw the original's loads.
    _jobList.clear();
}

// Raising the generation makes a load that still arrives count as outdated, so LoadPart's callback
// destroys the instance instead of attaching it to a model being torn down.
void ModelEquipmentSwitcher::OnDestroy() {
    WithdrawPending();
    ++_generation;
}

}  // namespace Corvane::Units::Items
