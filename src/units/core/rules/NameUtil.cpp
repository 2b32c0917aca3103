#include "units/core/rules/NameUtil.h"

#include <algorithm>
#include <cstddef>

#include "core/util/CVRandom.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit {

NameUtil::State& NameUtil::S() { return UnitContext::StateOf<State>(); }

void NameUtil::Setup(std::shared_ptr<const Units::NameCollectionAsset> collection, TextLookup lookup) {
    S()._availableNames = std::make_unique<Collections::CVCollection<std::vector<const std::string*>*>>(6);
    S()._lists.clear();
    S()._collection = std::move(collection);
    S()._lookup = std::move(lookup);
    // Each kind's list is made here with room for all its names, so that a unit named mid-level
    // (a champion of a later wave) draws and refills without asking the heap.
    if (S()._collection == nullptr) return;
    for (const auto& entry : S()._collection->NameList) {
        if (S()._availableNames->Item(entry.Specific, nullptr) != nullptr) continue;
        S()._lists.push_back(std::make_unique<std::vector<const std::string*>>());
        S()._lists.back()->reserve(std::max<std::size_t>(entry.Names.size(), 5));
        S()._availableNames->Add(entry.Specific, S()._lists.back().get());
    }
}

void NameUtil::Release() {
    if (S()._availableNames != nullptr) S()._availableNames->Clear();
    S()._availableNames.reset();
    S()._lists.clear();
    S()._collection.reset();
    S()._lookup = nullptr;
}

std::string NameUtil::GetRandomName(int specific) {
    static const std::string NoName = "<NO_NAME>";
    if (S()._availableNames == nullptr) return NoName;
    std::vector<const std::string*>* names = S()._availableNames->Item(specific, nullptr);
    if (names == nullptr || names->empty()) {
        if (names == nullptr) {
            S()._lists.push_back(std::make_unique<std::vector<const std::string*>>());
            names = S()._lists.back().get();
            S()._availableNames->Add(specific, names);
        }
        names->reserve(5);
        if (S()._collection != nullptr) {
            for (const auto& entry : S()._collection->NameList) {
                if (entry.Specific == specific) {
                    for (const std::string& key : entry.Names) names->push_back(&key);
                    break;
                }
            }
        }
    }
    // A kind without names: the behaviour the game leaves open; it gets no name rather than a crash.
    if (names->empty()) return NoName;
    const int index = Wrappers::CVRandom::GlobalRandom().RangeI(static_cast<int>(names->size()) - 1);
    const auto drawn = names->begin() + index;
    std::string name = S()._lookup ? S()._lookup(**drawn) : **drawn;
    names->erase(drawn);
    return name;
}

}  // namespace Corvane::Gameplay::Unit
