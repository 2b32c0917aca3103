#pragma once

#include <algorithm>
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

#include "core/collections/EnumCache.h"
#include "core/util/TextFormat.h"
#include "platform/log/LogSink.h"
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

// An attribute effect of the item code: an attribute index and a value.
template <class E>
concept AttributeEffectLike = requires(E e) {
    { e.Type };
    { e.Value } -> std::convertible_to<float>;
};

// An attribute of the item code: its index, its current and its default value.
template <class A>
concept AttributeLike = requires(A a) {
    { a.Index };
    { a.CurrentValue } -> std::convertible_to<float>;
    { a.DefaultValue } -> std::convertible_to<float>;
};

// Small operations the game calls as if they belonged to the types they work on.
class ExtensionMethods {
public:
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

    // Attribute effects (a type and a value; the item code's attribute effects). The sum of two effects
    // of different types is none (logged).
    template <AttributeEffectLike E>
    static std::optional<E> Plus(const E& firstAttributeEffect, const E& secondAttributeEffect);
    // A new list: the first list's effects, the second's added onto the effect of the same type or
    // appended. Neither input changes.
    template <AttributeEffectLike E>
    static std::vector<E> Plus(const std::vector<E>& firstEffects, const std::vector<E>& secondEffects);
    // Position of the first effect of the type, or -1.
    template <AttributeEffectLike E>
    static int Has(const std::vector<E>& effectsList, decltype(E::Type) attribute);

    // Attribute lists (an index, a current and a default value); each changes a1 and returns it.
    template <AttributeLike A>
    static std::vector<A>& Copy(std::vector<A>& a1, const std::vector<A>& a2);
    template <AttributeLike A>
    static std::vector<A>& Plus(std::vector<A>& a1, const std::vector<A>& a2);
    template <AttributeLike A>
    static std::vector<A>& SetAs(std::vector<A>& a1, const std::vector<A>& a2);
    template <AttributeLike A>
    static std::vector<A>& Multiply(std::vector<A>& a1, float quantity);
    // Attributes without a multiplier at their position stay as they are (logged).
    template <AttributeLike A>
    static std::vector<A>& MultiplyCurrentValues(std::vector<A>& a1, const std::vector<float>& multipliers);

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

template <AttributeEffectLike E>
std::optional<E> ExtensionMethods::Plus(const E& firstAttributeEffect, const E& secondAttributeEffect) {
    if (firstAttributeEffect.Type != secondAttributeEffect.Type) {
        Platform::Debug::LogError("Cannot add effects with different attribute indexes");
        return std::nullopt;
    }
    E sum = firstAttributeEffect;
    sum.Value = firstAttributeEffect.Value + secondAttributeEffect.Value;
    return sum;
}

template <AttributeEffectLike E>
std::vector<E> ExtensionMethods::Plus(const std::vector<E>& firstEffects, const std::vector<E>& secondEffects) {
    std::vector<E> sum(firstEffects);
    for (const E& effect : secondEffects) {
        const int at = Has(sum, effect.Type);
        if (at >= 0) {
            sum[static_cast<std::size_t>(at)].Value += effect.Value;
        } else {
            sum.push_back(effect);
        }
    }
    return sum;
}

template <AttributeEffectLike E>
int ExtensionMethods::Has(const std::vector<E>& effectsList, decltype(E::Type) attribute) {
    using Index = decltype(E::Type);
    const std::string& wanted = EnumCache<Index>::String(attribute);
    for (std::size_t i = 0; i < effectsList.size(); ++i) {
        Platform::Debug::Log("Searching for " + wanted + " against " + EnumCache<Index>::String(effectsList[i].Type));
        if (effectsList[i].Type == attribute) {
            Platform::Debug::Log("Returned True");
            return static_cast<int>(i);
        }
    }
    Platform::Debug::Log("Returned false");
    return -1;
}

namespace Detail {

template <AttributeLike A>
const A* FirstWithIndex(const std::vector<A>& list, decltype(A::Index) index) {
    for (const auto& a : list) {
        if (a.Index == index) return &a;
    }
    return nullptr;
}

}  // namespace Detail

template <AttributeLike A>
std::vector<A>& ExtensionMethods::Copy(std::vector<A>& a1, const std::vector<A>& a2) {
    if (&a1 == &a2) return a1;
    a1.clear();
    for (const A& a : a2) a1.push_back(A{a.Index, a.CurrentValue, a.DefaultValue});
    return a1;
}

template <AttributeLike A>
std::vector<A>& ExtensionMethods::Plus(std::vector<A>& a1, const std::vector<A>& a2) {
    for (A& a : a1) {
        if (const A* other = Detail::FirstWithIndex(a2, a.Index)) {
            a.DefaultValue += other->DefaultValue;
            a.CurrentValue += other->CurrentValue;
        }
    }
    return a1;
}

template <AttributeLike A>
std::vector<A>& ExtensionMethods::SetAs(std::vector<A>& a1, const std::vector<A>& a2) {
    for (A& a : a1) {
        if (const A* other = Detail::FirstWithIndex(a2, a.Index)) {
            a.DefaultValue = other->DefaultValue;
            a.CurrentValue = other->CurrentValue;
        }
    }
    return a1;
}

template <AttributeLike A>
std::vector<A>& ExtensionMethods::Multiply(std::vector<A>& a1, float quantity) {
    for (A& a : a1) {
        a.DefaultValue *= quantity;
        a.CurrentValue *= quantity;
    }
    return a1;
}

template <AttributeLike A>
std::vector<A>& ExtensionMethods::MultiplyCurrentValues(std::vector<A>& a1, const std::vector<float>& multipliers) {
    if (multipliers.size() < a1.size()) {
        Platform::Debug::LogError("MultiplyCurrentValues: " + std::to_string(a1.size()) + " attributes but only " +
                                  std::to_string(multipliers.size()) + " multipliers; the rest stay as they are");
    }
    const std::size_t n = std::min(a1.size(), multipliers.size());
    for (std::size_t i = 0; i < n; ++i) a1[i].CurrentValue *= multipliers[i];
    return a1;
}

}  // namespace Corvane::Utils
