#pragma once

#include "platform/render/Renderer.h"

namespace Platform {

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer : public Renderer {};

}  // namespace Platform
