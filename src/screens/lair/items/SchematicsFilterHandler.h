#pragma once

#include <vector>

#include "core/collections/Callback.h"
#include "items/EquipmentSource.h"
#include "items/EquipmentTier.h"
#include "items/UnitClassNew.h"
#include "items/UnitRace.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Sprite.h"
#include "screens/lair/items/SchematicsFilterItem.h"

namespace Corvane::Lair::Items {

// One filter bar of the schematics screens (race, rank, class or tier): a strip that opens wide on
// a tap to offer its choices and closes again, showing the chosen one. A choice, by touch or set by
// the screen, is raised as the chosen item's index; the screen maps it to a filter value.
class SchematicsFilterHandler : public Platform::Component {
public:
    // The bars' items in order, to the filter values they stand for.
    static constexpr Units::UnitRace RaceItems[] = {Units::UnitRace::AnyPlayableRace, Units::UnitRace::Dragon,
                                                    Units::UnitRace::Squid, Units::UnitRace::Skeleton};
    static constexpr Units::UnitClassNew ClassItems[] = {Units::UnitClassNew::AnyClass, Units::UnitClassNew::Warrior,
                                                         Units::UnitClassNew::Mage, Units::UnitClassNew::Archer};
    static constexpr Units::Items::EquipmentTier TierItems[] = {
        Units::Items::EquipmentTier::AnyTier, Units::Items::EquipmentTier::One,  Units::Items::EquipmentTier::Two,
        Units::Items::EquipmentTier::Three,   Units::Items::EquipmentTier::Four, Units::Items::EquipmentTier::Five,
        Units::Items::EquipmentTier::Six};
    static constexpr float OpenSeconds = 0.4f;
    static constexpr float MarkerSeconds = 0.2f;

    Platform::ObjectRef<Platform::UI::Sprite> FilterContainer;
    int FilterClosedWidth = 200;
    int FilterOpenWidth = 1000;
    Platform::ObjectRef<Platform::Transform> FilterArrow;
    bool LockInteraction = false;
    Platform::ObjectRef<Platform::UI::Sprite> SelectedIcon;
    Platform::ObjectRef<Platform::UI::Sprite> SelectedShadow;
    Platform::ObjectRef<Platform::Transform> SelectedFeedback;
    std::vector<Platform::ObjectRef<SchematicsFilterItem>> FilterPossibleItems;
    ::Callback<int> OnSelect{1, false};
    ::Callback<> OnOpen{1, false};
    ::Callback<> OnClose{1, false};

    bool IsOpen() const { return _isOpen; }

    // Numbers the items by their place in the bar.
    void Awake() override;
    void OnDestroy() override;

    // The bar's button: opens a closed bar, closes an open one; nothing while interaction is locked.
    void OpenFilter();
    void CloseFilter(bool instant);
    void CloseFilterRegular() { CloseFilter(false); }
    // Shows the item as chosen (a touch, `shouldOpen`, moves the marker to it and closes the bar;
    // otherwise the marker jumps there) and raises OnSelect with its index.
    virtual void SelectItem(int itemIndex, bool shouldOpen);
    void SelectRace(Units::UnitRace race, bool shouldOpen);
    void SelectClass(Units::UnitClassNew unitClass, bool shouldOpen);
    void SelectSource(Units::Items::EquipmentSource source, bool shouldOpen);
    void SelectRank(int rank, bool shouldOpen);
    void CallSelectEvent(int itemIndex) { OnSelect.Call(itemIndex); }

protected:
    // The marker goes to the item's local position, tweened or at once.
    void MoveMarker(int itemIndex, bool animated);
    // The opening's tweens; the marker's runs on while the bar closes after a touched choice.
    void StopTweens();
    // The container's width and the arrow's scale tweened to the open or closed look.
    void Slide(int width, Platform::Vector3 arrowScale);

    Platform::Vector3 _inverseScale{-1.0f, 1.0f, 1.0f};
    Platform::Tweening::TweenHandle _arrowTweener;
    Platform::Tweening::TweenHandle _frameTweener;
    Platform::Tweening::TweenHandle _markerTweener;
    bool _isOpen = false;
};

}  // namespace Corvane::Lair::Items
