#pragma once

namespace Corvane::Lair::Items {

// What an owned item is, by the range its catalogue id falls in.
enum class ItemKind { None, Equipment, Heilroom, Trinket, Simple, Skin };

constexpr ItemKind ItemKindById(int id) {
    if (id < 0) return ItemKind::None;
    if (id < 90000) return ItemKind::Equipment;
    if (id < 100000) return ItemKind::Heilroom;
    if (id < 200000) return ItemKind::Trinket;
    if (id < 300000) return ItemKind::Simple;
    return ItemKind::Skin;
}

}  // namespace Corvane::Lair::Items
