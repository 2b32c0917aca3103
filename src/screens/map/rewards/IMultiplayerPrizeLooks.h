#pragma once

#include <optional>
#include <string>

namespace Corvane::GUI::Rewards {

// What the reward grid shows of a player-against-player chest's prizes, which the
// player-against-player configuration knows, and where it reports the minions they drop. The composition root installs one over it; without one the
// grid shows no minion and leaves upgrade boxes with their template's icon.
class IMultiplayerPrizeLooks {
public:
    struct MinionLook {
        std::string IconPath;
        // The name of the minion's model, which the minion-drop analytics report.
        std::string ModelName;
    };

    virtual ~IMultiplayerPrizeLooks() = default;
    // The minion configuration of a model id; none when the catalogue lacks it.
    virtual std::optional<MinionLook> Minion(int modelId) = 0;
    // The inventory icon of an upgrade-box kind; none when the configuration lacks it.
    virtual std::optional<std::string> UpgradeBoxIcon(int upgradeBoxConfigId) = 0;
    // A single-player level's chests dropped a minion of that model (its look's model name), which
    // the mode's analytics report.
    virtual void MinionDropped(const std::string& modelName) = 0;

    static inline IMultiplayerPrizeLooks* Current = nullptr;
};

}  // namespace Corvane::GUI::Rewards
