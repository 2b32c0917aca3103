#pragma once

#include "app/popups/IMultiplayerChestCards.h"

namespace Corvane::Multiplayer {

// The player-against-player cards as the chest opening draws them: the renderers and description
// panels of this folder found on the objects the chest made, the minion catalogue's model paths.
// No colour is configured for the rarities yet, so cards keep their frames' template colour.
class MultiplayerChestCards final : public App::IMultiplayerChestCards {
public:
    bool RenderFormation(Platform::GameObject& card, const POCO::Multiplayer::Formation& formation) override;
    bool RenderUpgrade(Platform::GameObject& card, const POCO::Multiplayer::UpgradeBox& upgradeBox) override;
    void SetupDescription(Platform::GameObject& panel, Description kind) override;
    void ShowMinion(Platform::GameObject& panel, const POCO::Multiplayer::Minion& minion) override;
    void ShowFormation(Platform::GameObject& panel, const POCO::Multiplayer::Formation& formation) override;
    void ShowUpgradeBox(Platform::GameObject& panel, const POCO::Multiplayer::UpgradeBox& upgradeBox) override;
    std::optional<Platform::Color> RarityMainColor(POCO::Multiplayer::Rarity rarity) const override;
    // The catalogue's model of the minion's model id, when that entry is of the minion's archetype.
    std::string MinionModelPath(const POCO::Multiplayer::Minion& minion) const override;

    // The card and panel types this folder puts on templates.
    static void RegisterTemplateTypes();
};

}  // namespace Corvane::Multiplayer
