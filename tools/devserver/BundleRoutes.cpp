#include <filesystem>
#include <string>

#include "Router.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/BundlePack.h"

namespace DevServer {

namespace {

constexpr std::string_view Prefix = "bundles/";

// "bundles/<name>": the files of the content folder's sub-folder <name>, packed. A name that would
// leave the content folder is refused.
Reply ServeBundle(RequestContext& context) {
    const std::string name = context.Path.substr(Prefix.size());
    if (!Platform::AssetLoader::IsSafeRelativePath(name)) return Reply::Text(400, "bad bundle name");
    const std::filesystem::path folder = std::filesystem::path(context.ContentDir) / name;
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
