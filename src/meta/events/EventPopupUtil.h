#pragma once

#include <optional>
#include <string>

namespace Corvane::Events {

// Which event popup picture to show now: none, always. Nothing in the game decides yet when, or for
// which event, an event popup would open, so none opens.
class EventPopupUtil {
public:
    static std::optional<std::string> GetPopupTexture() { return std::nullopt; }
};

}  // namespace Corvane::Events
