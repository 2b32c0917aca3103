#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/localization/SystemLanguage.h"

namespace Corvane::Game {

// The localisation's way to a running dynamic shop event's shop texts: the localisation stands below
// the shop, so the shop's event is asked for here.
class EventShopTexts {
public:
    // False when no dynamic shop event runs for the player; otherwise true, and the event's table of
    // the language is handed on once read.
    static bool Load(Localization::SystemLanguage language, std::function<void(std::optional<std::string>)> done);
};

}  // namespace Corvane::Game
