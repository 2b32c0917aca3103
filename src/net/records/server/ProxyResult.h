#pragma once

#include "net/records/base/ReturnPackage.h"

namespace POCO {

// The answer of the server address lookup.
struct ProxyResult : Misc::ReturnPackage {
    // The game server address that every request path is appended to.
    Wire::Text Url;
    Wire::Text AssetServerUrl;
    // The server is in maintenance: nothing is stored.
    bool OnMaintenance = false;

    static constexpr auto WireKeys = Wire::Keys<ProxyResult>(
        Wire::Key<0>(&ProxyResult::Url, "Url"),
        Wire::Key<1>(&ProxyResult::AssetServerUrl, "AssetServerUrl"),
        Wire::Key<2>(&ProxyResult::OnMaintenance, "OnMaintenance"));
};

using ProxyResultFormatter = Wire::Formatter<ProxyResult>;

}  // namespace POCO
