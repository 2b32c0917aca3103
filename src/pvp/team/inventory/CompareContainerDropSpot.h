#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "pvp/team/inventory/GenericItemRendererDropSpot.h"

namespace Corvane::UI {
class UIButtonEnhanced;
}

namespace Corvane::Multiplayer {

// The sliding tab that shows a second item beside the selected one. A tap opens and closes it; a
// drag makes it peek in; a card passing over the closed tab opens it, and closes it again a frame
// after it leaves unless it was dropped there.
class CompareContainerDropSpot : public GenericItemRendererDropSpot {
public:
    static constexpr float OpenDistance = 490.0f;
    // The peeking place is a fixed place of the screen, not an offset from the closed one.
    static constexpr float PeekX = 880.0f;

    Platform::ObjectRef<UI::UIButtonEnhanced> Button;
    Platform::ObjectRef<Platform::Transform> Visuals;
    // Its own widget, the one on its object unless the screen names another.
    Platform::ObjectRef<Platform::UI::Widget> MyUiWidget;

    // On a notched screen its right edge is tied this far from the screen's.
    static constexpr int NotchedScreenRightOffset = -305;
    void FixAnchorForNewIOSResolution();

    void Awake() override;
    void OnDestroy() override;

    bool ValidateDrop(ItemRenderer* dragged) override { return dragged != nullptr; }
    void Focus(ItemRenderer* dragged) override;
    void Unfocus(ItemRenderer* dragged) override;
    void Over(ItemRenderer* dragged) override;
    void Out(ItemRenderer* dragged) override;
    void Drop(ItemRenderer* dragged) override;

    void Open();
    void Close();
    void ToggleOpen();
    void CreatePositionReferences();

    bool IsOpened() const { return _isOpened; }
    bool IsHoverOpened() const { return _isHoverOpened; }
    bool IsFocused() const { return _isFocused; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void SlideTo(float x);
    Platform::Task HoverClose();

    float _initialPosition = 0.0f;
    float _finalPoisitionToMove = 0.0f;
    bool _isOpened = false;
    bool _isHoverOpened = false;
    bool _isFocused = false;
    int _clickSubscription = 0;
};

}  // namespace Corvane::Multiplayer
