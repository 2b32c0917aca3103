#pragma once

#include <cstdint>

namespace Corvane::Multiplayer {

// The kind of an extra effect a battle unit receives (the hunter's mark raises Red).
enum class ExtraEffectReceived : std::int32_t { None = 0, Red = 1 };

}  // namespace Corvane::Multiplayer
