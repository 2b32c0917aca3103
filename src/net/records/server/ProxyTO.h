#pragma once

#include <array>
#include <string_view>

#include "net/records/base/Record.h"

namespace TO {

// The request of the server address lookup.
struct ProxyTO {
    // The client's version.
    Wire::Text Version;
    Wire::Text DeviceId;

    static constexpr auto WireKeys = Wire::Keys<ProxyTO>(
        Wire::Key<0>(&ProxyTO::Version, "Version"),
        Wire::Key<1>(&ProxyTO::DeviceId, "DeviceId"));
    // The members' short names in JSON, by key.
    static constexpr std::array<std::string_view, 2> JsonPropertyNames{"V", "UID"};
};

using ProxyTOFormatter = Wire::Formatter<ProxyTO>;

}  // namespace TO
