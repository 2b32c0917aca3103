#pragma once

#include <memory>
#include <optional>

namespace Corvane::Util {

class Utility {
public:
    // True for an absent collection and for one without items.
    template <class C>
    static bool NullOrEmpty(const C* list) {
        return list == nullptr || list->empty();
    }
    template <class C>
    static bool NullOrEmpty(const std::shared_ptr<C>& list) {
        return NullOrEmpty(list.get());
    }
    template <class C>
    static bool NullOrEmpty(const std::optional<C>& list) {
        return !list.has_value() || list->empty();
    }
    // The items of a collection that may be absent: an absent one walks as empty.
    template <class C>
    static const C& Items(const std::optional<C>& list) {
        static const C none{};
        return list.has_value() ? *list : none;
    }
};

}  // namespace Corvane::Util
