// Any bytes read as the gzip'd text tables of downloaded bundles and levels: the localization and
// shop text tables and a level's world cache. Each reader either gives its table or fails with a
// reason, and never crashes, hangs or leaks. The bytes go in both as the compressed file and as the
// text inside it, so that the text readers are driven past the checksums a fuzzer seldom forges.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "platform/gzip/Gzip.h"
#include "units/core/world/WorldUtil.h"

namespace {

using Corvane::Gameplay::Unit::World::WorldUtil;
using Corvane::Localization::LocalizationManager;
using Corvane::Localization::LocalizationUtil;

void ReadWorld(const Platform::AssetResult<Corvane::Gameplay::Unit::World::WorldCacheData>& world) {
    if (!world) {
        if (world.Error.empty()) std::abort();
        return;
    }
    // What reads back must write the same text again.
    const std::string text = WorldUtil::SerializeWorldData(*world.Asset);
    const auto again = WorldUtil::DeserializeData(text);
    if (!again || WorldUtil::SerializeWorldData(*again.Asset) != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    LocalizationManager table;
    table.Data = {{"Kept", "kept"}};
    std::string error;
    if (!LocalizationUtil::SetDataFromCompressed(table, std::string(text), &error)) {
        // A table that cannot be read leaves the one in use whole.
        if (error.empty() || table.Data.size() != 1 || table.Data.count("Kept") != 1) std::abort();
    }
    std::unordered_map<std::string, std::string> plain;
    error.clear();
    if (!LocalizationUtil::ParseText(text, plain, &error) && error.empty()) std::abort();

    ReadWorld(WorldUtil::LoadWorldData(bytes));
    ReadWorld(WorldUtil::DeserializeData(text));
    return 0;
}
