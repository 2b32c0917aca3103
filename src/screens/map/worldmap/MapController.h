#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/input/ScreenTransformGesture.h"
#include "platform/math/AnimationCurve.h"
#include "platform/tasks/TaskHandle.h"
#include "screens/map/worldmap/MapBounds.h"

namespace Platform {
class Renderer;
}

namespace Corvane::GUI::WorldMap {

// On each map object: turns pan and pinch gestures into a target position and scale kept inside
// limits that depend on the zoom and on the screen's shape, eases the map towards them every frame
// and centres it on a node when the world map asks. Pan and zoom are not stored: an enabled map
// starts from where its object stands.
//
// Lifetime: the centring is a task of this component, so it stops with it; its target is held
// weakly and a target destroyed mid-way ends the centring where the map stands.
class MapController : public Platform::Component {
public:
    // The limits at the smallest and largest zoom on a 4:3 screen, and the same on a 16:9 screen.
    MapBounds MinimumBounds;
    MapBounds MaximumBounds;
    MapBounds MinimumIdealBounds;
    MapBounds MaximumIdealBounds;
    float CenteringDuration = 0.5f;
    Platform::AnimationCurve CenteringCurve = Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Platform::Vector3 CenteredWideScale{1.0f, 1.0f, 1.0f};
    Platform::Vector3 CenteredPortraitScale{1.4f, 1.4f, 1.0f};
    Platform::ObjectRef<Platform::Transform> CenterMap;
    Platform::ObjectRef<Platform::Transform> CenterNode;
    // Gestures are accepted; the world map clears it while a node is selected or the screen closes.
    bool IsActive = true;
    // The point a centred target is brought to.
    Platform::ObjectRef<Platform::Transform> TargetCenter;
    // The map's background and continent surfaces, which a playthrough dresses in its own textures.
    Platform::ObjectRef<Platform::Renderer> BackgroundMapRenderer;
    std::vector<Platform::ObjectRef<Platform::Renderer>> ContinentMapRenderer;
    // Whether the world map has a node selected: gestures and easing pause meanwhile. Installed by
    // the world map; none reads as no selection.
    static inline bool (*ScreenHasSelectedNode)() = nullptr;

    bool Centering() const { return _centering; }
    const MapBounds& BakedMinimumBounds() const { return _minimumBounds; }
    const MapBounds& BakedMaximumBounds() const { return _maximumBounds; }
    const MapBounds& CurrentBounds() const { return _currentBounds; }
    Platform::Vector3 CenteredScale() const { return _centeredScale; }
    float ZoomLevel() const { return _zoomLevel; }
    Platform::Vector3 TargetPosition() const { return _targetPosition; }
    Platform::Vector3 TargetZoom() const { return _targetZoom; }

    void Init(Platform::Transform* centerMap, Platform::Transform* centerNode);
    // One event of the transform gesture: the scale factor and the world position change.
    void OnTransformGesture(float scaleChange, Platform::Vector2 positionChange);
    // Stops a running centring and starts a new one on the target.
    void CenterAtPosition(Platform::Transform* targetTransform, bool instant);
    void StopCentering();
    // Shows the map and restarts each of its particle effects; SetUnselected hides it.
    void SetSelected();
    void SetUnselected();
    // The background's material takes the texture; none given leaves it as it is.
    void ChangeBackgroundTexture(const std::string& texture);
    // Continent surface i takes texture i; an empty list leaves them, and a list shorter than the
    // surfaces dresses only those it names.
    void ChangeContinentTextures(const std::vector<std::string>& textures);
    // The limits for the current target zoom; the target position is clamped to them.
    void CalculateCurrentBounds();
    void ClampTargetPosition();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Platform::Task CenterAtTarget(Platform::ObjectRef<Platform::Transform> target);
    static bool NodeSelected() { return ScreenHasSelectedNode != nullptr && ScreenHasSelectedNode(); }

    MapBounds _minimumBounds;
    MapBounds _maximumBounds;
    MapBounds _currentBounds;
    Platform::Vector3 _centeredScale{1.0f, 1.0f, 1.0f};
    float _zoomLevel = 0.0f;
    bool _centering = false;
    Platform::TaskHandle _centeringTask{};
    Platform::Vector3 _targetPosition{};
    Platform::Vector3 _targetZoom{1.0f, 1.0f, 1.0f};
    // The transform gesture of the map object, heard while the map is enabled.
    Platform::ObjectRef<Platform::ScreenTransformGesture> _gesture;
    int _gestureSubscription = 0;
};

}  // namespace Corvane::GUI::WorldMap
