#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Platform {
class Camera;
}

namespace Corvane::UI {

// Keeps its object over an object of the game world: each frame the target's place in the view of
// the camera that draws it becomes the same place in the view of the camera that draws the
// interface, in whole units. While the target is off screen (or behind the camera) the object's
// children are hidden and it stays where it was. A copy of a template follows the copy's own target.
class UISimpleFollowTarget : public Platform::Component {
public:
    Platform::ObjectRef<Platform::Transform> target;
    bool disableIfInvisible = true;

    void Start() override;
    void Update() override;
    void SetVisible(bool val);
    bool IsVisible() const { return _visible; }
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    static Platform::Camera* CameraDrawing(int layer);

    Platform::ObjectRef<Platform::Camera> _gameCamera;
    Platform::ObjectRef<Platform::Camera> _uiCamera;
    bool _visible = true;
    bool _ready = false;
};

}  // namespace Corvane::UI
