#pragma once

namespace Platform::Pathfinding {

class Path;

// Post-processing of a returned path (smoothing, simplification), run by whoever hands the path on,
// in the order the modifiers are listed.
class IPathModifier {
public:
    virtual ~IPathModifier() = default;
    virtual void Apply(Path& path) = 0;
};

}  // namespace Platform::Pathfinding
