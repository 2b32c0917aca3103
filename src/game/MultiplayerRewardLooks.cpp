#include "game/MultiplayerRewardLooks.h"

#include <memory>
#include <string>

#include "core/registry/Alias.h"
#include "platform/log/LogSink.h"
#include "pvp/match/MultiplayerAnalyticsDataUtil.h"
#include "pvp/ui/MultiplayerUIUtils.h"
#include "pvp/config/ConfigAssetRows.h"

namespace Corvane::Game {

namespace {

// The slot K, filled from the bundle of asset A when it is still empty (an absent bundle or asset is
// logged by the load and leaves it empty).
template <class K, class A>
std::shared_ptr<Util::SlotOf<K>> Loaded() {
    if (auto held = Util::Alias::Get<K>()) return held;
    Util::Alias::Cache<A>();
    return Util::Alias::Get<K>();
}

const Multiplayer::MinionGameData* MinionData(int modelId) {
    const auto catalogue = Loaded<Multiplayer::Slots::Minions, Multiplayer::MinionsAsset>();
    if (!catalogue) return nullptr;
    const auto found = catalogue->find(modelId);
    // The registry keeps the catalogue for the run, so the entry outlives the caller's use.
    return found != catalogue->end() ? &found->second : nullptr;
}

}  // namespace

std::vector<std::string> MultiplayerRewardLooks::MinionIcons(int levelId) {
    using Multiplayer::SinglePlayerChestsAsset;
    std::vector<std::string> icons;
    const auto chests = Loaded<SinglePlayerChestsAsset, SinglePlayerChestsAsset>();
    if (!chests) return icons;
    for (const auto* chest : chests->ChestsOfLevel(levelId)) {
        if (!chest->Minions) continue;
        for (const auto& minion : *chest->Minions) {
            if (!minion) continue;
            const Multiplayer::MinionGameData* data = MinionData(minion->ModelId);
            if (data == nullptr) {
                // A chest naming a minion the catalogue lacks is a content fault; the rest still show.
                Platform::Debug::LogError("The chest of level " + std::to_string(levelId) + " names minion model " +
                                          std::to_string(minion->ModelId) + ", which the minion catalogue lacks");
                continue;
            }
            icons.push_back(data->IconPath);
        }
    }
    return icons;
}

std::optional<GUI::Rewards::IMultiplayerPrizeLooks::MinionLook> MultiplayerRewardLooks::Minion(int modelId) {
    const Multiplayer::MinionGameData* data = MinionData(modelId);
    if (data == nullptr) return std::nullopt;
    return MinionLook{data->IconPath, data->ModelTemplate};
}

std::optional<std::string> MultiplayerRewardLooks::UpgradeBoxIcon(int upgradeBoxConfigId) {
    using Multiplayer::MultiplayerUpgradeBoxAsset;
    const auto boxes = Loaded<MultiplayerUpgradeBoxAsset, MultiplayerUpgradeBoxAsset>();
    if (!boxes) return std::nullopt;
    for (const auto& box : boxes->upgradeBoxesConfig) {
        if (box.UpgradeBoxConfigId == upgradeBoxConfigId) return Multiplayer::MultiplayerUIUtils::GetUpgradeBoxIconName(box);
    }
    return std::nullopt;
}

void MultiplayerRewardLooks::MinionDropped(const std::string& modelName) {
    Multiplayer::MultiplayerAnalyticsDataUtil::SaveMinionDropOnSinglePlayer(modelName);
}

}  // namespace Corvane::Game
