#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshFilter.h"

namespace Corvane::Gameplay::Gfx {

// Recomputes the normals of the shared mesh of its object's mesh holder.
class MeshNormalRecalculator : public Platform::Component {
public:
    void RecalculateNormals() {
        auto* filter = GetGameObject()->GetComponent<Platform::MeshFilter>();
        if (filter != nullptr && filter->sharedMesh) filter->sharedMesh->RecalculateNormals();
    }
};

}  // namespace Corvane::Gameplay::Gfx
