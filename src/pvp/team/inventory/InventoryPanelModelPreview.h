#pragma once

#include <memory>

#include "net/records/pvp/Minion.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector2.h"
#include "platform/tasks/Task.h"

namespace Corvane::Multiplayer {

class ItemRenderer;

// The 3D model of a dragged minion card: once the finger has held the card still for a moment its
// model is loaded (once a drag) and floats over the finger, turning as the finger moves sideways,
// and shrinks away while the card is over a formation position or the unequip area. The model goes
// when the drag ends; a load still on its way then is stopped with it.
//
// The finger is where the dragged copy of the card stands, seen through the interface camera.
class InventoryPanelModelPreview : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> FakeContainer;
    Platform::ObjectRef<Platform::Camera> InspectPlayerCamera;
    // The camera the cards are drawn with (the object tagged "GUICamera" when none is set).
    Platform::ObjectRef<Platform::Camera> InterfaceCamera;
    float Distance = 1.0f;
    float LoadingDuration = 0.3f;
    float FadeInDuration = 0.25f;
    float FadeOutDuration = 0.25f;
    float RotationSpeed = 1.0f;
    float Scale = 1.0f;
    float DistanceThreshold = 5.0f;

    static constexpr float ShowDelay = 0.15f;
    static constexpr float ScreenDepth = 10.0f;

    void StartDrag(ItemRenderer* dragged);
    void EndDrag(ItemRenderer* dragged);
    void HideModel();
    void ShowModel();
    void ScaleIt(float start, float end, float duration, float delay);
    Platform::Task LoadDraggedModel(std::shared_ptr<POCO::Multiplayer::Minion> minion);

    void RemapReferences(const Platform::CloneMap& map) override;

    Platform::GameObject* DraggedModel() const { return _draggedModel.Get(); }
    bool IsLoading() const { return _isLoading; }
    bool IsOver() const { return _isOver; }
    float TimerToShow() const { return _timerToShow; }

protected:
    void LateUpdate() override;

private:
    // The finger on the screen (pixels); none while nothing is dragged.
    bool FingerPosition(Platform::Vector3& p) const;
    Platform::Camera* Interface() const;

    Platform::ObjectRef<Platform::GameObject> _draggedModel;
    Platform::Vector2 _startPos;
    Platform::Vector2 _lastPos;
    Platform::TaskHandle _loading;
    bool _isLoading = false;
    float _rotation = 0.0f;
    bool _isOver = false;
    float _timerToShow = 0.0f;
    std::shared_ptr<POCO::Multiplayer::Minion> _minionDragged;
};

}  // namespace Corvane::Multiplayer
