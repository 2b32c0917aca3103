#pragma once

#include <cstddef>

namespace Platform {

class Transform;

// Room in a transform's list of children, for a parent that takes children while a frame runs (a
// level's bars under their panel): made when the parent is set up, it lets the frame add them
// without growing the list. Never shrinks, and changes neither the children nor their order.
class TransformChildren {
public:
    static void Reserve(Transform& parent, std::size_t count);
    // How many children the parent holds before its list must grow.
    static std::size_t Room(const Transform& parent);
};

}  // namespace Platform
