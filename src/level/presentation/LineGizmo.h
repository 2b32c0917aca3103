#pragma once

#include "core/collections/IdHolder.h"
#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Gizmos {

// A pooled ground gizmo (LineGizmo).
class LineGizmo : public Platform::Component, public Corvane::Gameplay::Utils::IdHolder {};

}  // namespace Corvane::Gameplay::Gizmos
