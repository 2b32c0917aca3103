/*
 * Turns folder and asset names into paths under one process-wide content root and reads the JSON
 * found there. Names pass IsSafeRelativePath before they are joined to the root, and an empty path
 * stands for a refused name. ReadJsonFile takes a path already resolved, which is how opened
 * bundles share the same parsing, number check and error wording.
 */
#include "platform/assets/AssetLoader.h"

#include <fstream>
#include <sstream>

#include "platform/assets/AssetNumbers.h"

namespace Platform {
namespace {
std::filesystem::path& Root() {
    // Set on first use, so code running during static initialization can already ask for it.
    // ContentRoot hands out a reference to this very object, and a later SetContentRoot changes
    // what that reference shows.
    static std::filesystem::path root = AssetLoader::BuiltInContentRoot();
    return root;
}
}  // namespace

const std::filesystem::path& AssetLoader::ContentRoot() { return Root(); }
void AssetLoader::SetContentRoot(std::filesystem::path root) { Root() = std::move(root); }
void AssetLoader::ResetContentRoot() { Root() = BuiltInContentRoot(); }
std::filesystem::path AssetLoader::BuiltInContentRoot() {
#ifdef TF_CONTENT_DIR
    return std::filesystem::path(TF_CONTENT_DIR);
#else
    return std::filesystem::path("content");
#endif
}
std::filesystem::path AssetLoader::BundleRoot() { return Root() / std::string(BundleFolder); }

bool AssetLoader::IsSafeRelativePath(std::string_view path) {
    // A zero byte would cut the name short in system calls. A backslash separates folders on
    // Windows alone, and refusing it everywhere keeps the rule the same on each platform.
    if (path.empty() || path.find('\0') != std::string_view::npos || path.find('\\') != std::string_view::npos) {
        return false;
    }
    std::filesystem::path p{std::string(path)};
    // Joining a rooted path with "/" drops what stands before it, content root included. On
    // Windows "C:x" is not absolute yet has a root name, hence the separate tests.
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p) {
        // Compares whole parts, so "a/../b" is refused while "a..b" passes.
        if (part == "..") return false;
    }
    return true;
}

std::filesystem::path AssetLoader::PathOf(std::string_view folder, std::string_view name) {
    if (!IsSafeRelativePath(name)) return {};
    // An empty folder is allowed and means the root itself; an empty name is not.
    if (!folder.empty() && !IsSafeRelativePath(folder)) return {};
    std::filesystem::path p = Root();
    if (!folder.empty()) p /= std::string(folder);
    p /= std::string(name) + ".json";
    return p;
}

bool AssetLoader::Exists(std::string_view folder, std::string_view name) {
    auto p = PathOf(folder, name);
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

std::string AssetLoader::Label(std::string_view folder, std::string_view name) {
    std::string label;
    if (!folder.empty()) {
        label.append(folder);
        label.push_back('/');
    }
    label.append(name);
    return label;
}

std::string AssetLoader::Describe(std::string_view label, std::string_view reason) {
    std::string text = "Asset '";
    text.append(label);
    text.append("': ");
    text.append(reason);
    return text;
}

AssetResult<nlohmann::json> AssetLoader::ReadJson(std::string_view folder, std::string_view name) {
    auto path = PathOf(folder, name);
    if (path.empty()) return AssetResult<nlohmann::json>::Fail(Describe(Label(folder, name), "invalid asset name"));
    return ReadJsonFile(path, Label(folder, name));
}

AssetResult<nlohmann::json> AssetLoader::ReadJsonFile(const std::filesystem::path& file, std::string_view label) {
    using Result = AssetResult<nlohmann::json>;
    std::error_code ec;
    // Checked before opening because some platforms let a directory be opened as a stream, which
    // would then look like malformed JSON.
    if (!std::filesystem::is_regular_file(file, ec)) {
        return Result::Fail(Describe(label, "not found at " + file.string()));
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) return Result::Fail(Describe(label, "cannot be read at " + file.string()));
    std::ostringstream text;
    text << in.rdbuf();
    std::shared_ptr<nlohmann::json> document;
    try {
        document = std::make_shared<nlohmann::json>(nlohmann::json::parse(text.str()));
    } catch (const nlohmann::json::parse_error& e) {
        return Result::Fail(Describe(label, std::string("malformed JSON: ") + e.what()));
    }
    // Has to come before any conversion to a field type, where such a number would already be
    // cast.
    if (const std::string where = AssetNumbers::FirstOutOfRange(*document); !where.empty()) {
        return Result::Fail(Describe(label, "the number " + where + " is beyond what any field holds"));
    }
    return Result::Ok(std::move(document));
}

}  // namespace Platform
