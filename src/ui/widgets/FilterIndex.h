#pragma once

#include "platform/engine/Component.h"

namespace Corvane::UI {

// The index of a filter button, for the screens that keep their filters as such holders.
class FilterIndex : public Platform::Component {
public:
    int Index = 0;
};

}  // namespace Corvane::UI
