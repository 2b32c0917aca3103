#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"

namespace Corvane::GUI::WorldMap {

// A text drawn in the world beside a node's model, and the renderer that draws it.
struct TextMeshData {
    Platform::ObjectRef<Platform::TextMesh> TextMesh;
    Platform::ObjectRef<Platform::MeshRenderer> MeshRenderer;
};

}  // namespace Corvane::GUI::WorldMap
