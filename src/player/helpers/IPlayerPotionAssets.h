#pragma once

namespace Corvane::Potions {
class PotionAsset;
}

namespace Corvane::Players {

// The potion catalogue the player's stock names by id. Its assets live above the player layer, which
// knows them only by name: the game installs the catalogue of its data holder in Current; with none
// installed no kind has an asset.
class IPlayerPotionAssets {
public:
    virtual ~IPlayerPotionAssets() = default;
    // The catalogue's first potion of that id; null when it has none.
    virtual const Potions::PotionAsset* PotionById(int id) const = 0;

    static inline IPlayerPotionAssets* Current = nullptr;
};

}  // namespace Corvane::Players
