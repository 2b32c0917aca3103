#pragma once

#include <string>

#include "Road.h"
#include "RoadTransport.h"

// The developer runner's road: the seeded player, made an administrator by the development server
// before the boot, reaches boss selection with the developer switch on, opens the administrator's
// overlay by three taps on its hidden button and raises the selected boss to level 70.
class DeveloperRoad {
public:
    static constexpr const char* Script = "developer";
    // Before the boot: the seeded player becomes an administrator; false (with the reason) when the
    // server refused.
    static bool Prepare(const std::string& server, RoadTransport& transport, std::string& problem);
    static void Build(Road& road);
};
