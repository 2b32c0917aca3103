#pragma once

#include "core/util/Country.h"

namespace Corvane::Players {

using Country = GeographicLocation::Country;

}  // namespace Corvane::Players
