#pragma once

#include <cstdint>

#include "core/collections/IIdentifier.h"
#include "platform/engine/Component.h"

namespace Corvane::Gameplay::Gizmos {

// A pooled ground gizmo (LineGizmo).
class LineGizmo : public Platform::Component, public Corvane::Gameplay::Utils::IIdentifier {
public:
    int32_t Id() const override { return _id; }
    void SetId(int32_t id) override { _id = id; }

private:
    int32_t _id = 0;
};

}  // namespace Corvane::Gameplay::Gizmos
