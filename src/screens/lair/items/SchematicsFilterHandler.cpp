/*
 * Drives one filter bar through its open and closed looks and turns a choice into an index for its
 * listeners. OpenFilter arms the items' colliders and callbacks; a tapped item then runs
 * SelectItem, which updates the look, closes the bar and raises OnSelect. The screen's own choices
 * take the same path without the closing. Handles to the running tweens are kept so that a new
 * movement can end the one before it.
 */
#include "screens/lair/items/SchematicsFilterHandler.h"

#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace Corvane::Lair::Items {

using Platform::Tweening::Ease;
using Platform::Tweening::Tweens;

namespace {
// A value missing from the table falls back to item 0, the "any" entry in both tables used here.
template <class T, std::size_t N>
int FilterItemOf(const T (&items)[N], T value) {
    for (std::size_t i = 0; i < N; ++i) {
        if (items[i] == value) return static_cast<int>(i);
    }
    return 0;
}
}  // namespace

void SchematicsFilterHandler::Awake() {
    for (std::size_t i = 0; i < FilterPossibleItems.size(); ++i) {
        // An empty place is skipped but still counted, so an id remains the position by which
        // SelectItem looks the item up.
        if (auto* item = FilterPossibleItems[i].Get()) item->ItemId = static_cast<int>(i);
    }
}

void SchematicsFilterHandler::OnDestroy() {
    StopTweens();
    // StopTweens leaves the marker's tween alone, so it is ended separately here.
    _markerTweener.Kill();
    for (auto& ref : FilterPossibleItems) {
        if (auto* item = ref.Get()) item->OnSelect.Unregister({this, &SchematicsFilterHandler::SelectItem});
    }
}

void SchematicsFilterHandler::StopTweens() {
    _arrowTweener.Kill();
    _frameTweener.Kill();
}

// Both tweens start from the current look, so a bar turned round halfway continues from where it
// stands. Callers run StopTweens first, or two tweens would drive the same width and scale.
void SchematicsFilterHandler::Slide(int width, Platform::Vector3 arrowScale) {
    // The tweens end with the bar: each reaches the bar's parts through weak handles.
    Platform::ObjectRef<Platform::Transform> arrow = FilterArrow;
    if (arrow.Get() != nullptr) {
        _arrowTweener = Tweens::To<Platform::Vector3>(
                            [arrow] { return arrow.Get() != nullptr ? arrow->LocalScale() : Platform::Vector3{}; },
                            [arrow](const Platform::Vector3& s) { if (auto* t = arrow.Get()) t->SetLocalScale(s); },
                            arrowScale, OpenSeconds)
                            .SetEase(Ease::InOutSine)
                            .SetLink(GetGameObject());
    }
    Platform::ObjectRef<Platform::UI::Sprite> frame = FilterContainer;
    if (frame.Get() != nullptr) {
        _frameTweener = Tweens::To([frame] { return frame.Get() != nullptr ? static_cast<float>(frame->Width()) : 0.0f; },
                                   [frame](float w) { if (auto* f = frame.Get()) f->SetWidth(Platform::Mathf::RoundToInt(w)); },
                                   static_cast<float>(width), OpenSeconds)
                            .SetEase(Ease::InOutSine)
                            .SetLink(GetGameObject());
    }
}

void SchematicsFilterHandler::OpenFilter() {
    if (LockInteraction) return;
    if (_isOpen) {
        CloseFilter(false);
        return;
    }
    StopTweens();
    for (auto& ref : FilterPossibleItems) {
        auto* item = ref.Get();
        if (item == nullptr) continue;
        // Removing the listener before adding it keeps a single registration, so one tap makes one
        // choice.
        item->OnSelect.Unregister({this, &SchematicsFilterHandler::SelectItem});
        item->OnSelect.Register({this, &SchematicsFilterHandler::SelectItem});
        if (auto* collider = item->MyCollider.Get()) collider->SetEnabled(true);
    }
    Slide(FilterOpenWidth, Platform::Vector3{1.0f, 1.0f, 1.0f});
    _isOpen = true;
    OnOpen.Call();
}

// Does not look at LockInteraction, so the screen can close a locked bar. OnClose is raised even
// if the bar was closed already.
void SchematicsFilterHandler::CloseFilter(bool instant) {
    StopTweens();
    for (auto& ref : FilterPossibleItems) {
        auto* item = ref.Get();
        if (item == nullptr) continue;
        item->OnSelect.Unregister({this, &SchematicsFilterHandler::SelectItem});
        if (auto* collider = item->MyCollider.Get()) collider->SetEnabled(false);
    }
    if (instant) {
        if (auto* arrow = FilterArrow.Get()) arrow->SetLocalScale(_inverseScale);
        if (auto* frame = FilterContainer.Get()) frame->SetWidth(FilterClosedWidth);
    } else {
        Slide(FilterClosedWidth, _inverseScale);
    }
    // The state changes at once, while the slide may still be running; a tap during it therefore
    // opens the bar again.
    _isOpen = false;
    OnClose.Call();
}

void SchematicsFilterHandler::MoveMarker(int itemIndex, bool animated) {
    if (itemIndex < 0 || itemIndex >= static_cast<int>(FilterPossibleItems.size())) return;
    const auto* item = FilterPossibleItems[static_cast<std::size_t>(itemIndex)].Get();
    Platform::ObjectRef<Platform::Transform> marker = SelectedFeedback;
    if (item == nullptr || marker.Get() == nullptr) return;
    const Platform::Vector3 to = item->GetGameObject()->GetTransform().LocalPosition();
    // An older tween would keep overwriting the position, even after the jump below.
    _markerTweener.Kill();
    if (!animated) {
        marker->SetLocalPosition(to);
        return;
    }
    _markerTweener = Tweens::To<Platform::Vector3>(
                         [marker] { return marker.Get() != nullptr ? marker->LocalPosition() : Platform::Vector3{}; },
                         [marker](const Platform::Vector3& p) { if (auto* t = marker.Get()) t->SetLocalPosition(p); }, to,
                         MarkerSeconds)
                         .SetEase(Ease::InOutSine)
                         .SetLink(GetGameObject());
}

void SchematicsFilterHandler::SelectItem(int itemIndex, bool shouldOpen) {
    if (itemIndex >= 0 && itemIndex < static_cast<int>(FilterPossibleItems.size())) {
        if (const auto* item = FilterPossibleItems[static_cast<std::size_t>(itemIndex)].Get()) {
            if (auto* icon = SelectedIcon.Get()) icon->SpriteName = item->SpriteName;
            if (auto* shadow = SelectedShadow.Get()) shadow->SpriteName = item->SpriteName;
        }
    }
    // The marker starts before the bar closes, and CloseFilter does not stop its tween. Listeners
    // hear OnClose before OnSelect, and an index outside the bar is still passed on to them.
    MoveMarker(itemIndex, shouldOpen);
    if (shouldOpen) CloseFilter(false);
    OnSelect.Call(itemIndex);
}

void SchematicsFilterHandler::SelectRace(Units::UnitRace race, bool shouldOpen) { SelectItem(FilterItemOf(RaceItems, race), shouldOpen); }

void SchematicsFilterHandler::SelectClass(Units::UnitClassNew unitClass, bool shouldOpen) {
    SelectItem(FilterItemOf(ClassItems, unitClass), shouldOpen);
}

void SchematicsFilterHandler::SelectSource(Units::Items::EquipmentSource source, bool shouldOpen) {
    using Units::Items::EquipmentSource;
    // The comparison is exact, so a source combining several flags shows item 0.
    const int item = source == EquipmentSource::Campaign ? 1 : source == EquipmentSource::Guild ? 2 : source == EquipmentSource::Skin ? 3 : 0;
    SelectItem(item, shouldOpen);
}

void SchematicsFilterHandler::SelectRank(int rank, bool shouldOpen) { SelectItem(rank == 1 ? 1 : 0, shouldOpen); }

}  // namespace Corvane::Lair::Items
