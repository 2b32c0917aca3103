#pragma once

#include <vector>

#include "platform/camera/Camera.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Gfx {

// A capture rig of the item showcase scenes: the camera that frames the pivot and its objects for an
// item slot's picture. Pressing "t" picks up the camera on its own object when none is set; taking
// the picture itself is left to the editor, so TakeRender does nothing in the game.
//
// The slot is the interface's item slot widget; it is held as the component it is because the lair
// screens that define it sit above the level.
class CreateRender : public Platform::Component {
public:
    Platform::ObjectRef<Platform::Camera> Camera;
    Platform::ObjectRef<Platform::Component> Slot;
    Platform::ObjectRef<Platform::GameObject> Pivot;
    std::vector<Platform::ObjectRef<Platform::GameObject>> Objects;

    void Update() override;
    void TakeRender() {}

    void RemapReferences(const Platform::CloneMap& map) override {
        Camera = map.Map(Camera);
        Slot = map.Map(Slot);
        Pivot = map.Map(Pivot);
        for (auto& o : Objects) o = map.Map(o);
    }
};

}  // namespace Corvane::Gameplay::Gfx
