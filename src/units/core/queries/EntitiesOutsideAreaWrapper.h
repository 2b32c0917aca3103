/*
 * Hands the outside-area query its set, null until one is assigned.
 */
#pragma once

#include "core/collections/CVHash.h"

namespace Corvane::Gameplay::Unit::Queries {

struct EntitiesOutsideAreaWrapper {
    Collections::CVHash* Hash = nullptr;
};

}  // namespace Corvane::Gameplay::Unit::Queries
