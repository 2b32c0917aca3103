#include "units/core/rules/NameUtil.h"

#include "core/util/CVRandom.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit {

NameUtil::State& NameUtil::S() { return UnitContext::StateOf<State>(); }

void NameUtil::Setup(std::shared_ptr<const Units::NameCollectionAsset> collection, TextLookup lookup) {
    S()._availableNames = std::make_unique<Collections::CVCollection<std::vector<std::string>*>>(6);
    S()._lists.clear();
    S()._collection = std::move(collection);
    S()._lookup = std::move(lookup);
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
    std::vector<std::string>* names = S()._availableNames->Item(specific, nullptr);
    if (names == nullptr || names->empty()) {
        if (names == nullptr) {
            S()._lists.push_back(std::make_unique<std::vector<std::string>>());
            names = S()._lists.back().get();
            S()._availableNames->Add(specific, names);
        }
        names->reserve(5);
        if (S()._collection != nullptr) {
            for (const auto& entry : S()._collection->NameList) {
                if (entry.Specific == specific) {
                    names->assign(entry.Names.begin(), entry.Names.end());
                    break;
                }
            }
        }
    }
    // A kind without names: the behaviour the game leaves open; it gets no name rather than a crash.
    if (names->empty()) return NoName;
    const int index = Wrappers::CVRandom::GlobalRandom().RangeI(static_cast<int>(names->size()) - 1);
    const std::string key = (*names)[static_cast<std::size_t>(index)];
    names->erase(names->begin() + index);
    return S()._lookup ? S()._lookup(key) : key;
}

}  // namespace Corvane::Gameplay::Unit
