#pragma once

#include <string_view>

#include "platform/engine/Component.h"

namespace Corvane::Tools {

// Removes its own object as soon as it is made; its logging works without an instance.
class SelfDestroyingDebugLogger : public Platform::Component {
public:
    void Awake() override;
    static void Log(std::string_view message);
};

}  // namespace Corvane::Tools
