#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/CVCollection.h"
#include "units/core/NameCollectionAsset.h"
#include "core/registry/ContextStates.h"
#include "units/UnitStateSlot.h"

namespace Corvane::Gameplay::Unit {

// Random localised names for units whose health bar shows one: the names of a kind are handed out
// without repetition until all are used, then the list is refilled. Setup takes the level's name
// collection ("NameCollection" of the miscellaneous bundle) and the lookup of a key in the current
// language's table.
class NameUtil {
public:
    using TextLookup = std::function<std::string(const std::string& key)>;

    static void Setup(std::shared_ptr<const Units::NameCollectionAsset> collection, TextLookup lookup);
    static void Release();
    // "<NO_NAME>" before Setup or for a kind without names.
    static std::string GetRandomName(int specific);

private:
    // What one fight (or level) keeps of it, in the running context; see UnitContext.
    struct State final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::NameUtil;
        std::shared_ptr<const Units::NameCollectionAsset> _collection;
        TextLookup _lookup;
        // The keys not yet drawn of each kind, pointing into the collection (which the state keeps).
        std::unique_ptr<Collections::CVCollection<std::vector<const std::string*>*>> _availableNames;
        std::vector<std::unique_ptr<std::vector<const std::string*>>> _lists;
    };
    static State& S();
};

}  // namespace Corvane::Gameplay::Unit
