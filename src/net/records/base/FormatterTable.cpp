#include "net/records/base/FormatterTable.h"

#include <stdexcept>

namespace Wire {

void FormatterTable::Add(const TypeInfo& type, Factory factory) {
    if (sealed_) {
        throw std::logic_error("formatter table already sealed");
    }
    rows_.push_back(Row{&type, factory});
}

void FormatterTable::Seal() {
    lookup_.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!lookup_.emplace(rows_[i].Type, i).second) {
            throw std::logic_error("type twice in a formatter table: " + rows_[i].Type->Name);
        }
    }
    sealed_ = true;
}

std::unique_ptr<IFormatter> FormatterTable::Create(const TypeInfo& type) const {
    const auto it = lookup_.find(&type);
    if (it == lookup_.end()) {
        return nullptr;
    }
    return rows_[it->second].Make();
}

}  // namespace Wire
