/*
 * Finds one camera for the target's layer and one for its own, then carries the target's viewport
 * point from the first to the second each frame. Start has to succeed before Update does any work:
 * it sets _ready only after both lookups, and disables the component when there is no target. The
 * cameras are not looked up again, so Update idles if either is missing.
 */
#include "ui/widgets/UISimpleFollowTarget.h"

#include "platform/camera/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"

namespace Corvane::UI {

Platform::Camera* UISimpleFollowTarget::CameraDrawing(int layer) {
    for (Platform::Camera* camera : Platform::Object::FindObjectsOfType<Platform::Camera>()) {
        // The mask holds one bit per layer: layer 5 tests 1 << 5, which is 32. When several
        // cameras draw the layer, the first one found is taken.
        if ((camera->cullingMask & (1 << layer)) != 0) return camera;
    }
    return nullptr;
}

void UISimpleFollowTarget::Start() {
    Platform::Transform* followed = target.Get();
    if (followed == nullptr) {
        Platform::Debug::LogError("Expected to have 'target' set to a valid transform");
        SetEnabled(false);
        return;
    }
    _gameCamera = CameraDrawing(followed->GetGameObject()->Layer());
    _uiCamera = CameraDrawing(GetGameObject()->Layer());
    _ready = true;
    SetVisible(false);
}

void UISimpleFollowTarget::Update() {
    Platform::Transform* followed = target.Get();
    const Platform::Camera* game = _gameCamera.Get();
    const Platform::Camera* ui = _uiCamera.Get();
    if (!_ready || followed == nullptr || game == nullptr || ui == nullptr) return;
    const Platform::Vector3 viewport = game->WorldToViewportPoint(followed->Position());
    // Viewport coordinates run from 0 to 1 across the view and z is the depth in front of the
    // camera, so (0.5, 1.2, 10) is off screen.
    const bool visible = viewport.z > 0.0f && viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f && viewport.y < 1.0f;
    if (disableIfInvisible && visible != _visible) SetVisible(visible);
    if (!visible) return;
    Platform::Transform& own = GetGameObject()->GetTransform();
    own.SetPosition(ui->ViewportToWorldPoint(viewport));
    const Platform::Vector3 local = own.LocalPosition();
    // Rounded in local space after the world position is set; z becomes 0, which drops the depth
    // carried over from the game camera.
    own.SetLocalPosition(Platform::Vector3(Platform::Mathf::Round(local.x), Platform::Mathf::Round(local.y), 0.0f));
}

void UISimpleFollowTarget::SetVisible(bool val) {
    _visible = val;
    Platform::Transform& own = GetGameObject()->GetTransform();
    // Only the children are switched: this object stays active, so its Update can show them again.
    for (std::size_t i = 0; i < own.ChildCount(); ++i) own.GetChild(i)->GetGameObject()->SetActive(val);
}

void UISimpleFollowTarget::RemapReferences(const Platform::CloneMap& map) { target = map.Map(target); }

}  // namespace Corvane::UI
