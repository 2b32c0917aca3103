#include "core/util/ExtensionMethods.h"

#include <algorithm>

#include "app/config/MiscConfiguration.h"
#include "core/collections/EnumCache.h"
#include "core/registry/Alias.h"
#include "items/attributes/AttributeIndexNames.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/text/ProfanityFilter.h"

namespace Corvane::Utils {

using Platform::Color;
using Platform::DateTime;
using Platform::Transform;

Transform* ExtensionMethods::Reset(Transform* trans) {
    if (trans == nullptr) return nullptr;
    trans->SetLocalPosition(Platform::Vector3::zero);
    trans->SetLocalRotation(Platform::Quaternion::identity);
    trans->SetLocalScale(Platform::Vector3::one);
    return trans;
}

void ExtensionMethods::CopyTo(const Transform* transform, Transform* other) {
    if (transform == nullptr || other == nullptr) return;
    other->SetParent(transform->Parent());
    other->SetLocalPosition(transform->LocalPosition());
    other->SetLocalRotation(transform->LocalRotation());
    other->SetLocalScale(transform->LocalScale());
}

Transform* ExtensionMethods::FindDeepChildren(Transform* trans, std::string_view name) {
    if (trans == nullptr) return nullptr;
    if (Transform* found = trans->Find(name)) return found;
    for (std::size_t i = 0; i < trans->ChildCount(); ++i) {
        if (Transform* found = FindDeepChildren(trans->GetChild(i), name)) return found;
    }
    return nullptr;
}

namespace {

void CollectDescendants(Transform* trans, const std::function<bool(Transform*)>& condition,
                        std::vector<Transform*>& found) {
    for (std::size_t i = 0; i < trans->ChildCount(); ++i) {
        Transform* child = trans->GetChild(i);
        if (condition(child)) found.push_back(child);
        CollectDescendants(child, condition, found);
    }
}

}  // namespace

std::vector<Transform*> ExtensionMethods::FindDeepChildren(Transform* trans,
                                                           const std::function<bool(Transform*)>& condition) {
    std::vector<Transform*> found;
    if (trans != nullptr && condition) CollectDescendants(trans, condition, found);
    return found;
}

Color ExtensionMethods::Normalize(Color color) {
    const float sum = color.r + color.g + color.b;
    const float alpha = Platform::Mathf::Clamp01(color.a);
    if (sum == 0.0f) return {0.0f, 0.0f, 0.0f, alpha};
    return {color.r / sum, color.g / sum, color.b / sum, alpha};
}

Color ExtensionMethods::Clamp(Color color) {
    const float largest = color.maxColorComponent();
    if (largest <= 1.0f) return color;
    const float factor = 1.0f / largest;
    return {color.r * factor, color.g * factor, color.b * factor, Platform::Mathf::Clamp01(color.a)};
}

std::optional<ExtensionMethods::AttributeEffect> ExtensionMethods::Plus(const AttributeEffect& firstAttributeEffect,
                                                                        const AttributeEffect& secondAttributeEffect) {
    if (firstAttributeEffect.Type != secondAttributeEffect.Type) {
        Platform::Debug::LogError("Cannot add effects with different attribute indexes");
        return std::nullopt;
    }
    return AttributeEffect{firstAttributeEffect.Type, firstAttributeEffect.Value + secondAttributeEffect.Value};
}

std::vector<ExtensionMethods::AttributeEffect> ExtensionMethods::Plus(const std::vector<AttributeEffect>& firstEffects,
                                                                      const std::vector<AttributeEffect>& secondEffects) {
    std::vector<AttributeEffect> sum(firstEffects);
    for (const AttributeEffect& effect : secondEffects) {
        const int at = Has(sum, effect.Type);
        if (at >= 0) {
            sum[static_cast<std::size_t>(at)].Value += effect.Value;
        } else {
            sum.push_back(effect);
        }
    }
    return sum;
}

int ExtensionMethods::Has(const std::vector<AttributeEffect>& effectsList, AttributeIndex attribute) {
    const std::string& wanted = EnumCache<AttributeIndex>::String(attribute);
    for (std::size_t i = 0; i < effectsList.size(); ++i) {
        Platform::Debug::Log("Searching for " + wanted + " against " +
                             EnumCache<AttributeIndex>::String(effectsList[i].Type));
        if (effectsList[i].Type == attribute) {
            Platform::Debug::Log("Returned True");
            return static_cast<int>(i);
        }
    }
    Platform::Debug::Log("Returned false");
    return -1;
}

namespace {

const Units::Attributes::Attribute* FirstWithIndex(const std::vector<Units::Attributes::Attribute>& list,
                                                   Units::Attributes::AttributeIndex index) {
    for (const auto& a : list) {
        if (a.Index == index) return &a;
    }
    return nullptr;
}

}  // namespace

std::vector<ExtensionMethods::Attribute>& ExtensionMethods::Copy(std::vector<Attribute>& a1,
                                                                 const std::vector<Attribute>& a2) {
    if (&a1 == &a2) return a1;
    a1.clear();
    for (const Attribute& a : a2) a1.push_back(Attribute{a.Index, a.CurrentValue, a.DefaultValue});
    return a1;
}

std::vector<ExtensionMethods::Attribute>& ExtensionMethods::Plus(std::vector<Attribute>& a1,
                                                                 const std::vector<Attribute>& a2) {
    for (Attribute& a : a1) {
        if (const Attribute* other = FirstWithIndex(a2, a.Index)) {
            a.DefaultValue += other->DefaultValue;
            a.CurrentValue += other->CurrentValue;
        }
    }
    return a1;
}

std::vector<ExtensionMethods::Attribute>& ExtensionMethods::SetAs(std::vector<Attribute>& a1,
                                                                  const std::vector<Attribute>& a2) {
    for (Attribute& a : a1) {
        if (const Attribute* other = FirstWithIndex(a2, a.Index)) {
            a.DefaultValue = other->DefaultValue;
            a.CurrentValue = other->CurrentValue;
        }
    }
    return a1;
}

std::vector<ExtensionMethods::Attribute>& ExtensionMethods::Multiply(std::vector<Attribute>& a1, float quantity) {
    for (Attribute& a : a1) {
        a.DefaultValue *= quantity;
        a.CurrentValue *= quantity;
    }
    return a1;
}

std::vector<ExtensionMethods::Attribute>& ExtensionMethods::MultiplyCurrentValues(std::vector<Attribute>& a1,
                                                                                  const std::vector<float>& multipliers) {
    if (multipliers.size() < a1.size()) {
        Platform::Debug::LogError("MultiplyCurrentValues: " + std::to_string(a1.size()) + " attributes but only " +
                                  std::to_string(multipliers.size()) + " multipliers; the rest stay as they are");
    }
    const std::size_t n = std::min(a1.size(), multipliers.size());
    for (std::size_t i = 0; i < n; ++i) a1[i].CurrentValue *= multipliers[i];
    return a1;
}

Platform::Random& ExtensionMethods::ShuffleRandom() {
    static Platform::Random random;
    return random;
}

std::vector<std::string> ExtensionMethods::ProfanityLanguages() {
    if (const auto& config = Util::Alias::MiscConfig) return config->ProfanityLanguagesList;
    return Platform::ProfanityFilter::Languages();
}

bool ExtensionMethods::IsProfanityFree(std::string_view inputStr) {
    return !Platform::ProfanityFilter::ContainsProfanity(inputStr, ProfanityLanguages());
}

std::string ExtensionMethods::MasqueradeProfanity(std::string_view inputStr) {
    return Platform::ProfanityFilter::Mask(inputStr, ProfanityLanguages());
}

DateTime ExtensionMethods::GetNextDayOfWeekAndHour(Platform::DayOfWeek toFind, int hourToSum) {
    if (auto* gameManager = Util::Alias::GameManager.Get()) {
        return GetNextDayOfWeekAndHour(gameManager->ServerDateSkewed(), toFind, hourToSum);
    }
    Platform::Debug::LogError("GetNextDayOfWeekAndHour: no game manager for the server clock; the device clock is used");
    return GetNextDayOfWeekAndHour(DateTime::UtcNow(), toFind, hourToSum);
}

DateTime ExtensionMethods::GetNextDayOfWeekAndHour(DateTime now, Platform::DayOfWeek toFind, int hourToSum) {
    const DateTime today = now.Date();
    if (now.DayOfWeek() == toFind && now.Hour() < hourToSum) return today.AddHours(hourToSum);
    DateTime day = today;
    for (int i = 1; i <= 7; ++i) {
        day = today.AddDays(i);
        if (day.DayOfWeek() == toFind) break;
    }
    return day.AddHours(hourToSum);
}

}  // namespace Corvane::Utils
