#pragma once

#include <array>
#include <string_view>

#include "net/records/base/Record.h"

namespace TO::Proxy {

// An administration request of the proxy: the addresses handed to one device.
struct ConfigOverrideTO {
    Wire::Text DeviceId;
    Wire::Text Url;
    Wire::Text AssetServerUrl;

    static constexpr auto WireKeys = Wire::Keys<ConfigOverrideTO>(
        Wire::Key<0>(&ConfigOverrideTO::DeviceId, "DeviceId"),
        Wire::Key<1>(&ConfigOverrideTO::Url, "Url"),
        Wire::Key<2>(&ConfigOverrideTO::AssetServerUrl, "AssetServerUrl"));
    // The members' short names in JSON, by key.
    static constexpr std::array<std::string_view, 3> JsonPropertyNames{"ID", "U", "ASU"};
};

using ConfigOverrideTOFormatter = Wire::Formatter<ConfigOverrideTO>;

}  // namespace TO::Proxy
