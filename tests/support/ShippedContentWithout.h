#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "support/TempContent.h"

namespace TestSupport {

// The shipped content copied whole into a folder of its own, less the named files (paths under the
// content root), with the asset loader pointed at the copy while the object lives: a piece of
// content missing from a game that otherwise ships as it is.
class ShippedContentWithout {
public:
    explicit ShippedContentWithout(std::initializer_list<std::string_view> missing);

    // Every named file was there to take away, and is gone from the copy.
    bool Taken() const { return _taken; }
    const std::string& Missing() const { return _missing; }

private:
    TempContent _copy;
    bool _taken = true;
    std::string _missing;
};

}  // namespace TestSupport
