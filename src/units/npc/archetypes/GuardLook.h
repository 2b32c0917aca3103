#pragma once

#include <string>
#include <vector>

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit::Npc {

// The look of a guard: one of its mesh objects, drawn with RangeI(count - 1) of the shared generator
// (the ends half as likely as the inner ones), is shown and the others hidden.
class GuardLook {
public:
    // The index shown; -1 without meshes, and then nothing is drawn or changed.
    static int ShowOne(Platform::Transform& unit, const std::vector<std::string>& meshes);
};

}  // namespace Corvane::Gameplay::Unit::Npc
