#pragma once

#include "items/UnitType.h"

namespace Corvane::Units::Items {

// What carries a unit-type key and lets each of its five parts be read and written on its own.
class ITypable {
public:
    virtual ~ITypable() = default;

    virtual UnitController Controller() const = 0;
    virtual void SetController(UnitController value) = 0;
    virtual UnitRace Race() const = 0;
    virtual void SetRace(UnitRace value) = 0;
    virtual UnitClassNew Class() const = 0;
    virtual void SetClass(UnitClassNew value) = 0;
    virtual UnitSpec Spec() const = 0;
    virtual void SetSpec(UnitSpec value) = 0;
    virtual UnitSpecial Special() const = 0;
    virtual void SetSpecial(UnitSpecial value) = 0;

protected:
    ITypable() = default;
    ITypable(const ITypable&) = default;
    ITypable(ITypable&&) = default;
    ITypable& operator=(const ITypable&) = default;
    ITypable& operator=(ITypable&&) = default;
};

}  // namespace Corvane::Units::Items
