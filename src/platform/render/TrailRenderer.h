#pragma once

#include "platform/render/Renderer.h"

namespace Platform {

// A trail left behind its moving object; only its settings are kept.
class TrailRenderer : public Renderer {
public:
    float time = 1.0f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
};

}  // namespace Platform
