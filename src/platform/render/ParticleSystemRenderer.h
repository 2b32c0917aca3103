#pragma once

#include "platform/render/Renderer.h"

namespace Platform {

// What draws a particle system's particles: a renderer with materials like any other.
class ParticleSystemRenderer : public Renderer {};

}  // namespace Platform
