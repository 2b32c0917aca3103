/*
 * Numbers the lighting variants, with None also standing for no variant chosen yet.
 */
#pragma once

namespace Corvane::Gameplay::Lighting {

enum class VertexLightingTimeIndex : int { None = 0, Day = 1, Night = 2, Elite = 3, LiveOps = 4, Nightmare = 5, Berserker = 6 };

}  // namespace Corvane::Gameplay::Lighting
