/*
 * Turns the flat Alloys list into a lookup by mineral combination, built on the first request and
 * then kept, so later changes to Alloys do not show in it.
 */
#include "items/AlloyConfigurationAsset.h"

#include "platform/log/LogSink.h"

namespace Corvane::Units::Items {

const Minerals::MineralsComparer& AlloyConfigurationAsset::MineralsComparer() { return MineralsComparerInstance; }

const AlloyConfigurationAsset::AlloyDictionary& AlloyConfigurationAsset::AlloysDictionary() const {
    if (!_alloysDictionary.has_value()) {
        AlloyDictionary dictionary(Alloys.size(), MineralsComparer(), MineralsComparer());
        for (const NamedAlloy& named : Alloys) {
            // emplace leaves an existing key untouched and reports false, which is how the first
            // entry wins.
            if (!dictionary.emplace(named.Types, named.Names).second) {
                Platform::Debug::LogError("The alloy configuration lists the combination " + named.Types.ToString() +
                                          " twice; the first entry is kept");
            }
        }
        _alloysDictionary = std::move(dictionary);
    }
    return *_alloysDictionary;
}

}  // namespace Corvane::Units::Items
