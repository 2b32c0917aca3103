#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "net/records/base/Codec.h"
#include "net/records/base/FormatterNotRegisteredError.h"
#include "net/records/base/IFormatterResolver.h"
#include "net/records/base/TypeInfo.h"
#include "net/records/base/WireTypes.h"

namespace Wire {

// The members of a value are written and read by codecs chosen at build time, yet a resolver decides
// which types have a formatter: a value whose members (nested records' members too, list elements,
// dictionary keys and values) include a type the resolver does not know fails with the
// missing-formatter error, as the resolver's own lookup of that member would. Integers of 32 and 64
// bits, booleans and single-precision numbers are written directly and are not asked for; nor are a
// collection's own shape (its elements are) and the encoder's kept raw values and reserved slots,
// which no table holds. The walk runs once per value type and resolver.
template <class T>
class MemberFormatters {
public:
    static void Require(const IFormatterResolver& resolver) {
        static std::atomic<const IFormatterResolver*> checked{nullptr};
        if (checked.load(std::memory_order_acquire) == &resolver) return;
        std::vector<const TypeInfo*> visited;
        Inside<T>(resolver, visited);
        checked.store(&resolver, std::memory_order_release);
    }

private:
    template <class M>
    struct Asked {
        using Type = M;
    };
    template <Record R>
    struct Asked<std::shared_ptr<R>> {
        using Type = R;
    };

    template <class M>
    static constexpr bool Direct = std::is_same_v<M, std::int32_t> || std::is_same_v<M, std::int64_t> ||
                                   std::is_same_v<M, bool> || std::is_same_v<M, float> || std::is_same_v<M, RawValue> ||
                                   std::is_same_v<M, Reserved>;

    template <class>
    struct IsList : std::false_type {};
    template <class E>
    struct IsList<std::optional<std::vector<E>>> : std::true_type {
        using Element = E;
    };
    template <class E>
    struct IsList<std::vector<E>> : std::true_type {
        using Element = E;
    };
    template <class>
    struct IsDictionary : std::false_type {};
    template <class K, class V>
    struct IsDictionary<std::optional<std::map<K, V>>> : std::true_type {
        using Key = K;
        using Value = V;
    };

    template <class M>
    static void Need(const IFormatterResolver& resolver, std::vector<const TypeInfo*>& visited) {
        using A = typename Asked<M>::Type;
        if constexpr (IsList<A>::value || IsDictionary<A>::value) {
            Inside<M>(resolver, visited);
        } else if constexpr (!Direct<M>) {
            if (resolver.template GetFormatter<A>() == nullptr) throw FormatterNotRegisteredError(TypeOf<A>().Name);
            Inside<M>(resolver, visited);
        }
    }

    template <class M>
    static void Inside(const IFormatterResolver& resolver, std::vector<const TypeInfo*>& visited) {
        using A = typename Asked<M>::Type;
        if constexpr (Record<A>) {
            const TypeInfo* type = &TypeOf<A>();
            if (std::find(visited.begin(), visited.end(), type) != visited.end()) return;
            visited.push_back(type);
            Apply([&](const auto&... e) { (Need<typename std::remove_cvref_t<decltype(e)>::Member>(resolver, visited), ...); },
                  RecordLayout<A>::Entries);
        } else if constexpr (IsList<A>::value) {
            Need<typename IsList<A>::Element>(resolver, visited);
        } else if constexpr (IsDictionary<A>::value) {
            Need<typename IsDictionary<A>::Key>(resolver, visited);
            Need<typename IsDictionary<A>::Value>(resolver, visited);
        }
    }
};

}  // namespace Wire
