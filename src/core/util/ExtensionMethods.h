#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/util/TextFormat.h"
#include "items/attributes/Attribute.h"
#include "items/attributes/AttributeEffect.h"
#include "platform/math/Color.h"
#include "platform/math/Random.h"
#include "platform/text/Format.h"
#include "platform/time/DateTime.h"
#include "platform/time/DayOfWeek.h"

namespace Platform {
class Transform;
}

namespace Corvane::Utils {

namespace Detail {

template <class T>
struct PointerLike : std::false_type {};
template <class U>
struct PointerLike<U*> : std::true_type {
    using Pointee = U;
};
template <class U>
struct PointerLike<std::shared_ptr<U>> : std::true_type {
    using Pointee = U;
};

// Objects compare by their own equality when they have one, otherwise by identity.
template <class T>
bool ItemsEqual(const T& a, const T& b) {
    if constexpr (PointerLike<T>::value) {
        using U = typename PointerLike<T>::Pointee;
        if (a == nullptr || b == nullptr) return false;
        if constexpr (std::equality_comparable<U>) {
            return *a == *b;
        } else {
            return a == b;
        }
    } else {
        return a == b;
    }
}

template <class T>
bool IsAbsent(const T& item) {
    if constexpr (PointerLike<T>::value) {
        return item == nullptr;
    } else {
        return false;
    }
}

}  // namespace Detail

// Small operations the game calls as if they belonged to the types they work on.
class ExtensionMethods {
public:
    using Attribute = Units::Attributes::Attribute;
    using AttributeEffect = Units::Attributes::AttributeEffect;
    using AttributeIndex = Units::Attributes::AttributeIndex;

    // Transforms. Absent transforms are stepped over.
    static Platform::Transform* Reset(Platform::Transform* trans);
    static void CopyTo(const Platform::Transform* transform, Platform::Transform* other);
    // The descendant named name: the child (or child path) of trans, else the same search in each
    // child, in order.
    static Platform::Transform* FindDeepChildren(Platform::Transform* trans, std::string_view name);
    // Every descendant (trans excluded) for which condition holds, depth first, parents first.
    static std::vector<Platform::Transform*> FindDeepChildren(Platform::Transform* trans,
                                                              const std::function<bool(Platform::Transform*)>& condition);

    // Colours. Normalize of a colour without red, green or blue gives black of the clamped alpha.
    static Platform::Color Normalize(Platform::Color color);
    static Platform::Color Clamp(Platform::Color color);

    // Attribute effects. The sum of two effects of different types is none (logged).
    static std::optional<AttributeEffect> Plus(const AttributeEffect& firstAttributeEffect,
                                               const AttributeEffect& secondAttributeEffect);
    // A new list: the first list's effects, the second's added onto the effect of the same type or
    // appended. Neither input changes.
    static std::vector<AttributeEffect> Plus(const std::vector<AttributeEffect>& firstEffects,
                                             const std::vector<AttributeEffect>& secondEffects);
    // Position of the first effect of the type, or -1.
    static int Has(const std::vector<AttributeEffect>& effectsList, AttributeIndex attribute);

    // Attribute lists; each changes a1 and returns it.
    static std::vector<Attribute>& Copy(std::vector<Attribute>& a1, const std::vector<Attribute>& a2);
    static std::vector<Attribute>& Plus(std::vector<Attribute>& a1, const std::vector<Attribute>& a2);
    static std::vector<Attribute>& SetAs(std::vector<Attribute>& a1, const std::vector<Attribute>& a2);
    static std::vector<Attribute>& Multiply(std::vector<Attribute>& a1, float quantity);
    // Attributes without a multiplier at their position stay as they are (logged).
    static std::vector<Attribute>& MultiplyCurrentValues(std::vector<Attribute>& a1, const std::vector<float>& multipliers);

    // Lists. An absent list is a null pointer.
    template <class T, class F>
    static std::optional<T> Find(const std::vector<T>& list, F&& validation) {
        for (const T& item : list) {
            if (validation(item)) return item;
        }
        return std::nullopt;
    }

    template <class T, class F>
    static auto Select(const std::vector<T>* list, F&& selection) {
        using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
        std::vector<R> selected;
        if (list == nullptr) return selected;
        selected.reserve(list->size());
        for (const T& item : *list) selected.push_back(selection(item));
        return selected;
    }

    template <class T>
    static std::vector<T> Except(const std::vector<T>* listA, const std::vector<T>* listB) {
        std::vector<T> result;
        if (listA == nullptr) return result;
        if (listB == nullptr) return *listA;
        for (const T& a : *listA) {
            if (Detail::IsAbsent(a)) continue;
            bool excluded = false;
            for (const T& b : *listB) {
                if (Detail::ItemsEqual(a, b)) {
                    excluded = true;
                    break;
                }
            }
            if (!excluded) result.push_back(a);
        }
        return result;
    }

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        Platform::Random& random = ShuffleRandom();
        for (int n = static_cast<int>(list.size()); n > 1; --n) {
            const int k = random.Next(n);
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
        }
    }
    // The generator of Shuffle, made on first use from the tick count; tests seed it.
    static Platform::Random& ShuffleRandom();

    // Player-entered text, against the profanity languages of the configuration (every language
    // the filter knows while the configuration is not loaded).
    static bool IsProfanityFree(std::string_view inputStr);
    static std::string MasqueradeProfanity(std::string_view inputStr);

    // Composite formatting of the parameters ("{0}", "{1:d2}", "{2,-6}"); a malformed item throws
    // std::invalid_argument naming the text.
    template <class... A>
    static std::string Format(std::string_view text, const A&... parameters) {
        return Util::TextFormat::FormatValues(text, parameters...);
    }

    // The next toFind at hourToSum o'clock on the server clock: today when it is toFind and the hour
    // is still ahead, otherwise within the next seven days.
    static Platform::DateTime GetNextDayOfWeekAndHour(Platform::DayOfWeek toFind, int hourToSum);
    static Platform::DateTime GetNextDayOfWeekAndHour(Platform::DateTime now, Platform::DayOfWeek toFind,
                                                      int hourToSum);

private:
    static std::vector<std::string> ProfanityLanguages();
};

}  // namespace Corvane::Utils
