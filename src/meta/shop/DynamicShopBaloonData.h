#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/time/DateTime.h"

namespace Corvane::Shop {

// One dynamic shop event's balloon: the countdown's text key, the event's end (server time) and the
// decoration's template.
class DynamicShopBaloonData {
public:
    std::string CountdownTextKey;
    Platform::DateTime EndDate{};
    Platform::ObjectRef<Platform::GameObject> BaloonPrefab;
};

}  // namespace Corvane::Shop
