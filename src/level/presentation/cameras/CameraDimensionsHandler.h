#pragma once

#include "platform/camera/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Cameras {

// Fits a camera's viewport to the screen rectangle that four interface border objects frame (the
// world map's camera draws the map only inside its frame). The borders are placed by the interface,
// so they are seen through the interface camera (the camera tagged "GUICamera").
class CameraDimensionsHandler : public Platform::Component {
public:
    static constexpr const char* InterfaceCameraTag = "GUICamera";
    static constexpr float CornerDepth = -900.0f;

    Platform::ObjectRef<Platform::GameObject> LeftMapBorder;
    Platform::ObjectRef<Platform::GameObject> RightMapBorder;
    Platform::ObjectRef<Platform::GameObject> TopMapBorder;
    Platform::ObjectRef<Platform::GameObject> BottomMapBorder;

    void Awake() override;
    // Without its camera, the interface camera or any of the four borders, the viewport is left as it is.
    void UpdateCamera();
    // Puts trans at the bottom-left corner of the camera's viewport, stretched across for screens
    // wider than 4:3, in front of the map (local depth -900).
    void MoveToBottomLeftCorner(Platform::Transform& trans);

    void RemapReferences(const Platform::CloneMap& map) override {
        LeftMapBorder = map.Map(LeftMapBorder);
        RightMapBorder = map.Map(RightMapBorder);
        TopMapBorder = map.Map(TopMapBorder);
        BottomMapBorder = map.Map(BottomMapBorder);
    }

private:
    Platform::ObjectRef<Platform::Camera> _camera;
};

}  // namespace Corvane::Gameplay::Cameras
