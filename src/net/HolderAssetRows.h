#pragma once

// The holder slots of this folder and the files of the authored content that fill them; the
// composition root (src/game/) registers them with the holder.

#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/LocalPrefsUtils.h"
#include "net/NetworkConfiguration.h"

#include <memory>
#include <string_view>

namespace Corvane {

namespace Network {
// Puts the network configuration into the holder, with the client version the local preference
// keys read (which lives inside the configuration and goes with it).
inline void InstallNetworkConfiguration(Utils::ConfigAssetHolder& holder, std::shared_ptr<NetworkConfiguration> config) {
    holder.Set<Utils::LocalPrefsUtils::ClientVersion>(
        config ? std::shared_ptr<std::string>(config, &config->Version) : nullptr);
    holder.Set<NetworkConfiguration>(std::move(config));
}
}  // namespace Network

template <>
struct Utils::HolderAssetRow<Network::NetworkConfiguration> {
    static constexpr std::string_view Name = "NetworkConfiguration";
    static constexpr bool Required = true;
    // A configuration the program hands the holder before the boot builds it (a run pointed at a
    // server of its own), taken in place of the authored file.
    static inline std::shared_ptr<Network::NetworkConfiguration> Supplied;
    static bool Load(ConfigAssetHolder& holder, std::string_view folder) {
        if (Supplied) {
            Network::InstallNetworkConfiguration(holder, Supplied);
            return true;
        }
        auto result = Platform::AssetLoader::Load<Network::NetworkConfiguration>(folder, Name);
        if (!result) {
            Platform::Debug::LogError(result.Error);
            return false;
        }
        Network::InstallNetworkConfiguration(holder, std::move(result.Asset));
        return true;
    }
};

}  // namespace Corvane
