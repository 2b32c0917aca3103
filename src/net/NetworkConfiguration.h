/*
 * Keeps the network settings as plain fields and fills them from a JSON object, each from the key
 * that bears its name. The maintenance day is the one value checked after reading, and a bad one
 * makes the whole read fail with an exception.
 */
#pragma once

#include "platform/assets/AssetJson.h"
#include "platform/time/DayOfWeek.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace Corvane::Network {

// The network configuration asset: server and proxy addresses, the client version, proxy use, verbose
// request logging, the weekly maintenance slot and the news poll intervals. It has no behaviour; the
// request pipeline reads it.
class NetworkConfiguration {
public:
    // InstallNetworkConfiguration gives the holder a pointer straight to this member, sharing
    // ownership of the whole configuration. It therefore has to stay a std::string stored in the
    // object, and a change made in place is seen through that pointer too.
    std::string Version{};
    // Reading fills these three beside Version and copies none of them into it.
    std::string DevelopmentVersion{};
    std::string HomologationVersion{};
    std::string ProductionVersion{};
    // The braces matter most for the bool, int and float members, which would otherwise be
    // indeterminate in a default-initialized object; with them an unread setting is false or 0.
    bool Verbose{};
    bool UseDevelopmentServer{};
    bool ForceProxyCall{};
    bool UseHTTPS{};
    int SecondsToTimeout{};
    std::string ProxyURI{};
    std::string LocalProxyURI{};
    std::string LocalHTTPBaseURI{};
    std::string LocalHTTPSBaseURI{};
    // A further address needs both a field here and its own Read call in from_json; without the
    // call it stays empty, and nothing reports it.
    std::string HTTPBaseDevelopmentURI{};
    std::string HTTPSBaseDevelopmentURI{};
    std::string AssetBundleDevServerBaseUrl{};
    std::string HTTPBaseHomologationURI{};
    std::string HTTPSBaseHomologationURI{};
    std::string HTTPBaseProductionURI{};
    std::string HTTPSBaseProductionURI{};
    std::string HTTPAssetServerProductionUrl{};
    std::string HTTPAssetServerHomologationUrl{};
    std::string MaintenancePassword{};
    // A named day as the default gives a configuration that was never read a real weekday.
    Platform::DayOfWeek MaintenanceDay = Platform::DayOfWeek::Sunday;
    int HourOfMaintenance{};
    float NewsCoolDownIdle{};
    float NewsCoolDownFriend{};
    float NewsCoolDownGuild{};};

// The JSON library finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as NetworkConfiguration. It is inline because the header may be included in several
// source files.
inline void from_json(const nlohmann::json& j, NetworkConfiguration& a) {
    Platform::Json::RequireObject(j, "NetworkConfiguration");
    Platform::Json::Read(j, "Version", a.Version);
    Platform::Json::Read(j, "DevelopmentVersion", a.DevelopmentVersion);
    Platform::Json::Read(j, "HomologationVersion", a.HomologationVersion);
    Platform::Json::Read(j, "ProductionVersion", a.ProductionVersion);
    Platform::Json::Read(j, "Verbose", a.Verbose);
    Platform::Json::Read(j, "UseDevelopmentServer", a.UseDevelopmentServer);
    Platform::Json::Read(j, "ForceProxyCall", a.ForceProxyCall);
    Platform::Json::Read(j, "UseHTTPS", a.UseHTTPS);
    Platform::Json::Read(j, "SecondsToTimeout", a.SecondsToTimeout);
    Platform::Json::Read(j, "ProxyURI", a.ProxyURI);
    Platform::Json::Read(j, "LocalProxyURI", a.LocalProxyURI);
    Platform::Json::Read(j, "LocalHTTPBaseURI", a.LocalHTTPBaseURI);
    Platform::Json::Read(j, "LocalHTTPSBaseURI", a.LocalHTTPSBaseURI);
    Platform::Json::Read(j, "HTTPBaseDevelopmentURI", a.HTTPBaseDevelopmentURI);
    Platform::Json::Read(j, "HTTPSBaseDevelopmentURI", a.HTTPSBaseDevelopmentURI);
    Platform::Json::Read(j, "AssetBundleDevServerBaseUrl", a.AssetBundleDevServerBaseUrl);
    Platform::Json::Read(j, "HTTPBaseHomologationURI", a.HTTPBaseHomologationURI);
    Platform::Json::Read(j, "HTTPSBaseHomologationURI", a.HTTPSBaseHomologationURI);
    Platform::Json::Read(j, "HTTPBaseProductionURI", a.HTTPBaseProductionURI);
    Platform::Json::Read(j, "HTTPSBaseProductionURI", a.HTTPSBaseProductionURI);
    Platform::Json::Read(j, "HTTPAssetServerProductionUrl", a.HTTPAssetServerProductionUrl);
    Platform::Json::Read(j, "HTTPAssetServerHomologationUrl", a.HTTPAssetServerHomologationUrl);
    Platform::Json::Read(j, "MaintenancePassword", a.MaintenancePassword);
    Platform::Json::Read(j, "MaintenanceDay", a.MaintenanceDay);
    Platform::Json::Read(j, "HourOfMaintenance", a.HourOfMaintenance);
    Platform::Json::Read(j, "NewsCoolDownIdle", a.NewsCoolDownIdle);
    Platform::Json::Read(j, "NewsCoolDownFriend", a.NewsCoolDownFriend);
    Platform::Json::Read(j, "NewsCoolDownGuild", a.NewsCoolDownGuild);
    // An enum variable can hold a number that matches no enumerator, hence the comparison as int:
    // 0 and 6 pass, -1 and 7 throw. The check comes after the reads, so when it throws the object
    // already holds the new values, the rejected day among them, and a caller that catches the
    // exception should discard it.
    if (static_cast<int>(a.MaintenanceDay) < 0 || static_cast<int>(a.MaintenanceDay) > 6) {
        // The message carries the offending number, so the wrong entry can be found in the
        // authored file.
        throw std::out_of_range("NetworkConfiguration MaintenanceDay " + std::to_string(static_cast<int>(a.MaintenanceDay)) +
                                " is not a day of the week");
    }
}

}  // namespace Corvane::Network
