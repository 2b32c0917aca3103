#include "units/core/rules/NameUtil.h"

#include "core/util/CVRandom.h"

namespace Corvane::Gameplay::Unit {

void NameUtil::Setup(std::shared_ptr<const Units::NameCollectionAsset> collection, TextLookup lookup) {
    _availableNames = std::make_unique<Collections::CVCollection<std::vector<std::string>*>>(6);
    _lists.clear();
    _collection = std::move(collection);
    _lookup = std::move(lookup);
}

void NameUtil::Release() {
    if (_availableNames != nullptr) _availableNames->Clear();
    _availableNames.reset();
    _lists.clear();
    _collection.reset();
    _lookup = nullptr;
}

std::string NameUtil::GetRandomName(int specific) {
    static const std::string NoName = "<NO_NAME>";
    if (_availableNames == nullptr) return NoName;
    std::vector<std::string>* names = _availableNames->Item(specific, nullptr);
    if (names == nullptr || names->empty()) {
        if (names == nullptr) {
            _lists.push_back(std::make_unique<std::vector<std::string>>());
            names = _lists.back().get();
            _availableNames->Add(specific, names);
        }
        names->reserve(5);
        if (_collection != nullptr) {
            for (const auto& entry : _collection->NameList) {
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
    return _lookup ? _lookup(key) : key;
}

}  // namespace Corvane::Gameplay::Unit
