#pragma once

#include <cstddef>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Renderer.h"

namespace Platform {

// A line through world points with a width at each end. Two points unless told otherwise.
class LineRenderer : public Renderer {
public:
    float startWidth = 1.0f;
    float endWidth = 1.0f;

    int PositionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count) { positions_.resize(count > 0 ? static_cast<std::size_t>(count) : 0u); }
    // Room for count points, so that a line redrawn with up to that many asks the heap for nothing.
    void ReservePositions(int count) { positions_.reserve(count > 0 ? static_cast<std::size_t>(count) : 0u); }
    // Out-of-range indices are ignored (read as zero).
    void SetPosition(int index, const Vector3& p) {
        if (index >= 0 && static_cast<std::size_t>(index) < positions_.size()) positions_[static_cast<std::size_t>(index)] = p;
    }
    Vector3 GetPosition(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < positions_.size() ? positions_[static_cast<std::size_t>(index)]
                                                                                 : Vector3();
    }

private:
    std::vector<Vector3> positions_ = std::vector<Vector3>(2);
};

}  // namespace Platform
