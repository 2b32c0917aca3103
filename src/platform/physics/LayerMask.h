#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform {

// The project's table of 32 render and physics layers, and masks over them. Layers 0, 1, 2, 4 and 5
// carry the engine's built-in names; the game names the others (SetLayerName, or LoadTable from the
// project's layer file).
struct LayerMask {
    static constexpr int LayerCount = 32;
    static constexpr int AllLayers = -1;
    static constexpr int IgnoreRaycastLayer = 2;
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}  // NOLINT: implicit on purpose
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < LayerCount && ((static_cast<unsigned>(value) >> layer) & 1u) != 0;
    }

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);

    // Names a layer; false (logged) for an index outside 0..31 or a name another layer has.
    static bool SetLayerName(int layer, std::string name);
    // Reads {"Layers": [{"Index": 8, "Name": "Floor"}, ...]} over the built-in table. Malformed text
    // or a bad entry leaves the table as it was and returns false (logged).
    static bool LoadTable(std::string_view jsonText);
    static bool LoadTableFile(const std::string& path);
    // Back to the built-in names only.
    static void ResetTable();
};

}  // namespace Platform
