#pragma once

#include <string>

namespace Corvane::Gameplay::Unit {

// A unit in a level. The core framework reads only its identity and its scene object's name; the
// unit core's entity adds the component table, the constraint flags and its controller.
class IEntity {
public:
    virtual ~IEntity() = default;
    virtual int Id() const = 0;
    virtual std::string GetGOName() const = 0;
};

}  // namespace Corvane::Gameplay::Unit
