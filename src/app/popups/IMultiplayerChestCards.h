#pragma once

#include <optional>
#include <string>

#include "net/records/pvp/Formation.h"
#include "net/records/pvp/Minion.h"
#include "net/records/pvp/Rarity.h"
#include "net/records/pvp/UpgradeBox.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Color.h"

namespace Corvane::App {

// What the chest opening needs of the player-against-player cards: the formation and upgrade-box
// cards drawn on an object made from a renderer template, the minion, formation and upgrade-box
// description panels, the main colour of a rarity and where a minion's model lies. The cards belong
// to the player-against-player screens, which sit beside the chest opening; the composition root
// installs them. With none installed a cage shows bare cards and no descriptions.
class IMultiplayerChestCards {
public:
    enum class Description { Minion, Formation, Upgrade };

    virtual ~IMultiplayerChestCards() = default;

    // Builds and draws the card carried by `card`; false when it carries no renderer of that kind.
    virtual bool RenderFormation(Platform::GameObject& card, const POCO::Multiplayer::Formation& formation) = 0;
    virtual bool RenderUpgrade(Platform::GameObject& card, const POCO::Multiplayer::UpgradeBox& upgradeBox) = 0;

    // A description panel is built once, when it is made, and then filled for each prize.
    virtual void SetupDescription(Platform::GameObject& panel, Description kind) = 0;
    virtual void ShowMinion(Platform::GameObject& panel, const POCO::Multiplayer::Minion& minion) = 0;
    virtual void ShowFormation(Platform::GameObject& panel, const POCO::Multiplayer::Formation& formation) = 0;
    virtual void ShowUpgradeBox(Platform::GameObject& panel, const POCO::Multiplayer::UpgradeBox& upgradeBox) = 0;

    // The main colour of a rarity; none when no colour is configured for it.
    virtual std::optional<Platform::Color> RarityMainColor(POCO::Multiplayer::Rarity rarity) const = 0;
    // The model of a minion in "multiplayer/models"; empty when the catalogues do not know it.
    virtual std::string MinionModelPath(const POCO::Multiplayer::Minion& minion) const = 0;

    static inline IMultiplayerChestCards* Current = nullptr;
};

}  // namespace Corvane::App
