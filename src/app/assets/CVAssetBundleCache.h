#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/Hash128.h"

namespace Corvane::Assets {

// The version of one bundle: in a request the manifest's hash and the table's crc; in the hash cache
// the hash of the copy the device holds.
struct CVAssetBundleVersionData {
    std::string AssetBundleName;
    Platform::Hash128 CachedHash;
    std::uint32_t CheckSum = 0;

    std::string ToString() const;
};

// The hash cache: which version of each bundle the device holds. Entries are added or updated, and
// removed only when the device's copy turns out unreadable; they keep the order in which their
// names were first added.
class CVAssetBundleCache {
public:
    const CVAssetBundleVersionData* Find(std::string_view name) const;
    void AddOrUpdate(const std::string& name, const Platform::Hash128& hash);
    // Forgets the entry of a name; nothing when there is none.
    void Remove(std::string_view name);
    const std::vector<CVAssetBundleVersionData>& AllEntries() const { return _entries; }
    std::size_t Count() const { return _entries.size(); }

    // The stored text: "[" name ";" hash "]" per entry, nothing between or around them.
    std::string ToText() const;
    // The reader: text outside entries is skipped, an entry not closed before the end is dropped, and
    // an entry whose hash is not 32 hexadecimal digits is dropped (a damaged entry only costs one
    // download). A name that repeats keeps its last hash at its first place.
    static CVAssetBundleCache FromText(std::string_view text);

private:
    std::vector<CVAssetBundleVersionData> _entries;
    std::unordered_map<std::string, std::size_t> _index;
};

}  // namespace Corvane::Assets
