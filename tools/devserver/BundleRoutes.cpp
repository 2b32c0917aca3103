#include <filesystem>
#include <string>

#include "Router.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/BundlePack.h"

namespace DevServer {

namespace {

constexpr std::string_view Prefix = "assets/";

// "assets/<platform>/<name>": the files of the content folder's bundle <name> ("bundles/<name>"),
// packed; this server is the asset server the proxy names. Every platform gets the same bundles. A
// name that would leave the bundle folder is refused.
Reply ServeBundle(RequestContext& context) {
    const std::string rest = context.Path.substr(Prefix.size());
    const auto slash = rest.find('/');
    if (slash == std::string::npos || slash == 0) return Reply::Text(404, "no platform in the bundle path");
    const std::string name = rest.substr(slash + 1);
    if (!Platform::AssetLoader::IsSafeRelativePath(name)) return Reply::Text(400, "bad bundle name");
    const std::filesystem::path folder =
        std::filesystem::path(context.ContentDir) / std::string(Platform::AssetLoader::BundleFolder) / name;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return Reply::Text(404, "no such bundle");
    Reply reply;
    reply.ContentType = "application/octet-stream";
    std::string problem;
    if (!Platform::BundlePack::Pack(folder, reply.Body, problem)) return Reply::Text(500, problem);
    return reply;
}

}  // namespace

void AddBundleRoutes(Router& router) { router.AddPrefix("GET", std::string(Prefix), ServeBundle); }

}  // namespace DevServer
