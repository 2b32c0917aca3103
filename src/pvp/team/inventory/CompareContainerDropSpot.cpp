/*
 * Slides the tab by tweening its local x between a closed, a peeking and an open place. Taps
 * arrive through ToggleOpen, drags through Focus, Over, Out, Drop and Unfocus, and both share the
 * flags for opened, opened by hovering and drag in progress. The closed and open places are
 * measured on the first ToggleOpen or Focus, so one of these has to run before Open or Unfocus
 * uses them.
 */
#include "pvp/team/inventory/CompareContainerDropSpot.h"

#include "platform/audio/AudioManager.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widget.h"
#include "player/handler/PlayerHandler.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "pvp/team/inventory/InventoryPanelMediator.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Multiplayer {

using Platform::Tweening::Tweens;
using Platform::Tweening::TransformTweens;

void CompareContainerDropSpot::FixAnchorForNewIOSResolution() {
    if (Platform::UI::Widget* widget = MyUiWidget.Get()) widget->RightAnchor.Absolute = NotchedScreenRightOffset;
}

void CompareContainerDropSpot::Awake() {
    if (MyUiWidget.Get() == nullptr) MyUiWidget = GetGameObject()->GetComponent<Platform::UI::Widget>();
    // A notched screen's rounded corners would cut it: its edge moves in.
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    if (handler != nullptr && handler->IsPlayingOnIphoneX) FixAnchorForNewIOSResolution();
    if (UI::UIButtonEnhanced* button = Button.Get()) {
        const Platform::ObjectRef<CompareContainerDropSpot> self(this);
        _clickSubscription = button->onClick.Subscribe([self] {
            if (CompareContainerDropSpot* tab = self.Get()) tab->ToggleOpen();
        });
    }
}

void CompareContainerDropSpot::OnDestroy() {
    // The id stays 0 when Awake found no button, and then there is nothing to unsubscribe.
    if (UI::UIButtonEnhanced* button = Button.Get(); button != nullptr && _clickSubscription != 0) {
        button->onClick.Unsubscribe(_clickSubscription);
    }
}

void CompareContainerDropSpot::RemapReferences(const Platform::CloneMap& map) {
    Button = map.Map(Button);
    Visuals = map.Map(Visuals);
    MyUiWidget = map.Map(MyUiWidget);
}

void CompareContainerDropSpot::SlideTo(float x) {
    // Ends the slide still running, so that two tweens never pull x to different places when the
    // tab is reversed midway.
    Tweens::Kill(GetTransform());
    TransformTweens::LocalMoveX(GetTransform(), x, TweenTime);
}

// Reads the current x, so it must run while the tab rests at its closed place. Example: closed at
// 1200, it opens to 1200 - 490 = 710.
void CompareContainerDropSpot::CreatePositionReferences() {
    _initialPosition = GetTransform()->LocalPosition().x;
    _finalPoisitionToMove = _initialPosition - OpenDistance;
}

void CompareContainerDropSpot::Open() {
    SlideTo(_finalPoisitionToMove);
    _isOpened = true;
}

void CompareContainerDropSpot::Close() {
    if (!_isOpened) return;
    SlideTo(_initialPosition);
    // Cleared before the Focus call below, which would otherwise return without sliding to the
    // peeking place.
    _isOpened = false;
    if (auto* mediator = InventoryPanelMediator::Instance()) mediator->HideComparedItem();
    // Closed while a drag runs, the tab goes back to peeking, not to its closed place.
    if (_isFocused) Focus(nullptr);
}

void CompareContainerDropSpot::ToggleOpen() {
    // 0 stands for "not measured yet".
    if (_initialPosition == 0.0f) CreatePositionReferences();
    if (_isOpened) {
        Close();
    } else {
        Open();
    }
    Platform::Audio::AudioManager::PlaySound("MultUIXButton", 1.0f);
}

void CompareContainerDropSpot::Focus(ItemRenderer* dragged) {
    (void)dragged;
    if (_initialPosition == 0.0f) CreatePositionReferences();
    // Set even when the tab is open, so that a Close later in the same drag knows to go back to
    // peeking.
    _isFocused = true;
    if (_isOpened) return;
    SlideTo(PeekX);
}

void CompareContainerDropSpot::Unfocus(ItemRenderer* dragged) {
    (void)dragged;
    _isFocused = false;
    if (_isOpened) return;
    SlideTo(_initialPosition);
}

// A closed tab opens and is marked as opened by the hover; one that was already open grows by 5%
// instead, and Out undoes whichever of the two happened.
void CompareContainerDropSpot::Over(ItemRenderer* dragged) {
    (void)dragged;
    if (!_isOpened) {
        Open();
        _isHoverOpened = true;
    } else if (!_isHoverOpened) {
        if (Platform::Transform* visuals = Visuals.Get()) TransformTweens::Scale(visuals, 1.05f, TweenTime);
    }
}

void CompareContainerDropSpot::Out(ItemRenderer* dragged) {
    (void)dragged;
    if (_isHoverOpened) {
        if (_isOpened) StartCoroutine(HoverClose());
        return;
    }
    if (Platform::Transform* visuals = Visuals.Get()) TransformTweens::Scale(visuals, 1.0f, TweenTime);
}

Platform::Task CompareContainerDropSpot::HoverClose() {
    // Waiting a frame gives a Drop that follows Out the chance to clear _isHoverOpened first.
    co_yield nullptr;
    // A drop on the tab meanwhile keeps it open on the compared item.
    if (!_isHoverOpened) co_return;
    // With the drag still running, Close ends in Focus, so the tab slides from its open place to
    // PeekX.
    Close();
    _isHoverOpened = false;
}

void CompareContainerDropSpot::Drop(ItemRenderer* dragged) {
    // Cancels a pending HoverClose, which checks this flag when it resumes.
    _isHoverOpened = false;
    if (auto* mediator = InventoryPanelMediator::Instance()) mediator->CompareItem(dragged);
}

}  // namespace Corvane::Multiplayer
