/*
 * Keeps one process-wide table of layer names and turns names into layer indices and bit masks.
 * Lookups scan the table, where an empty string marks an unnamed layer. Changes to a name pass
 * through one check that keeps indices in range and non-empty names unique. Loading builds a
 * separate table and installs it only once each entry has passed.
 */
#include "platform/physics/LayerMask.h"

#include <array>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/log/LogSink.h"

namespace Platform {

namespace {

using Table = std::array<std::string, LayerMask::LayerCount>;

Table BuiltIn() {
    Table t;
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    return t;
}

Table& Names() {
    static Table table = BuiltIn();
    return table;
}

// Shared by SetLayerName, which passes the live table, and LoadTable, which passes its working
// copy. An empty name clears the layer and skips the duplicate check, since many layers may be
// unnamed; giving a layer the name it already has succeeds.
bool Assign(Table& table, int layer, std::string name) {
    if (layer < 0 || layer >= LayerMask::LayerCount) {
        Debug::LogError("LayerMask: layer index " + std::to_string(layer) + " is outside 0..31");
        return false;
    }
    if (!name.empty()) {
        for (int i = 0; i < LayerMask::LayerCount; ++i) {
            if (i != layer && table[static_cast<std::size_t>(i)] == name) {
                Debug::LogError("LayerMask: the name \"" + name + "\" is already layer " + std::to_string(i));
                return false;
            }
        }
    }
    table[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this, an empty name would match the first unnamed layer.
    if (name.empty()) return -1;
    const Table& t = Names();
    for (int i = 0; i < LayerCount; ++i) {
        if (t[static_cast<std::size_t>(i)] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names) {
        const int layer = NameToLayer(n);
        // The shift is unsigned because layer 31 uses the top bit. "Default" and "UI" give 1 | 32
        // = 33.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

bool LayerMask::SetLayerName(int layer, std::string name) { return Assign(Names(), layer, std::move(name)); }

bool LayerMask::LoadTable(std::string_view jsonText) {
    Table table = BuiltIn();
    try {
        const auto doc = nlohmann::json::parse(jsonText);
        const auto& layers = doc.at("Layers");
        if (!layers.is_array()) throw std::runtime_error("\"Layers\" is not a list");
        for (const auto& entry : layers) {
            // Entries apply in order over the built-in names, so calling layer 8 "Water" fails
            // unless an earlier entry has renamed layer 4. A missing key or wrong type throws and
            // ends in the catch below.
            if (!Assign(table, entry.at("Index").get<int>(), entry.at("Name").get<std::string>())) return false;
        }
    } catch (const std::exception& e) {
        Debug::LogError(std::string("LayerMask: layer table not read: ") + e.what());
        return false;
    }
    Names() = std::move(table);
    return true;
}

bool LayerMask::LoadTableFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Debug::LogError("LayerMask: layer table file not found: " + path);
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return LoadTable(text.str());
}

void LayerMask::ResetTable() { Names() = BuiltIn(); }

}  // namespace Platform
