#pragma once

namespace Corvane::Gameplay::Gfx {

// Flag set of graphics qualities; a set contains the current quality when (set & current) == current.
enum class GraphicsQuality : int { Low = 1, Medium = 2, High = 4 };

constexpr GraphicsQuality operator|(GraphicsQuality a, GraphicsQuality b) {
    return static_cast<GraphicsQuality>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr GraphicsQuality operator&(GraphicsQuality a, GraphicsQuality b) {
    return static_cast<GraphicsQuality>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool ContainsQuality(GraphicsQuality set, GraphicsQuality quality) { return (set & quality) == quality; }

}  // namespace Corvane::Gameplay::Gfx
