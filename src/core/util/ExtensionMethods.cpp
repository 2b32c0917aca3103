/*
 * Resets, copies and searches transforms, rescales colours, screens player text and works out the
 * next weekly date. Both text checks take their languages from ProfanityLanguages, and the date
 * lookup picks a clock before handing over to the overload that does the arithmetic. The one state
 * kept here is the generator behind Shuffle.
 */
#include "core/util/ExtensionMethods.h"

#include <algorithm>

#include "core/collections/EnumCache.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "core/util/ProfanityLanguages.h"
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
    // The parent goes first because local values are relative to it; written afterwards, they also
    // replace anything the change of parent did to them.
    other->SetParent(transform->Parent());
    other->SetLocalPosition(transform->LocalPosition());
    other->SetLocalRotation(transform->LocalRotation());
    other->SetLocalScale(transform->LocalScale());
}

Transform* ExtensionMethods::FindDeepChildren(Transform* trans, std::string_view name) {
    if (trans == nullptr) return nullptr;
    // Direct children are tried before descending, but each child's whole subtree is searched
    // before the next child's. A deep match under the first child therefore wins over a shallower
    // one under the second.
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
        // A match does not end the descent, and a child that fails the condition still has its own
        // children tested.
        if (condition(child)) found.push_back(child);
        CollectDescendants(child, condition, found);
    }
}

}  // namespace

std::vector<Transform*> ExtensionMethods::FindDeepChildren(Transform* trans,
                                                           const std::function<bool(Transform*)>& condition) {
    std::vector<Transform*> found;
    // An empty condition gives an empty list; calling it would throw std::bad_function_call.
    if (trans != nullptr && condition) CollectDescendants(trans, condition, found);
    return found;
}

// Scales the channels to add up to 1: (0.5, 0.5, 1) has sum 2 and becomes (0.25, 0.25, 0.5). A
// zero sum is handled apart because dividing by it would give no usable colour.
Color ExtensionMethods::Normalize(Color color) {
    const float sum = color.r + color.g + color.b;
    const float alpha = Platform::Mathf::Clamp01(color.a);
    if (sum == 0.0f) return {0.0f, 0.0f, 0.0f, alpha};
    return {color.r / sum, color.g / sum, color.b / sum, alpha};
}

Color ExtensionMethods::Clamp(Color color) {
    const float largest = color.maxColorComponent();
    if (largest <= 1.0f) return color;
    // One factor for all three channels keeps their proportions: (2, 1, 0.5) becomes (1, 0.5,
    // 0.25).
    const float factor = 1.0f / largest;
    return {color.r * factor, color.g * factor, color.b * factor, Platform::Mathf::Clamp01(color.a)};
}

Platform::Random& ExtensionMethods::ShuffleRandom() {
    // Callers get the generator itself, so seeding it or drawing from it changes what the
    // following shuffles produce.
    static Platform::Random random;
    return random;
}

std::vector<std::string> ExtensionMethods::ProfanityLanguages() {
    // Looked up on every call, so a configuration that arrives later applies from the next check
    // on.
    if (const auto languages = Util::Alias::Get<Util::ProfanityLanguages>()) return *languages;
    return Platform::ProfanityFilter::Languages();
}

bool ExtensionMethods::IsProfanityFree(std::string_view inputStr) {
    return !Platform::ProfanityFilter::ContainsProfanity(inputStr, ProfanityLanguages());
}

std::string ExtensionMethods::MasqueradeProfanity(std::string_view inputStr) {
    return Platform::ProfanityFilter::Mask(inputStr, ProfanityLanguages());
}

DateTime ExtensionMethods::GetNextDayOfWeekAndHour(Platform::DayOfWeek toFind, int hourToSum) {
    if (auto* gameManager = Util::Alias::Manager<Util::IServerClock>().Get()) {
        return GetNextDayOfWeekAndHour(gameManager->ServerDateSkewed(), toFind, hourToSum);
    }
    Platform::Debug::LogError("GetNextDayOfWeekAndHour: no game manager for the server clock; the device clock is used");
    return GetNextDayOfWeekAndHour(DateTime::UtcNow(), toFind, hourToSum);
}

DateTime ExtensionMethods::GetNextDayOfWeekAndHour(DateTime now, Platform::DayOfWeek toFind, int hourToSum) {
    const DateTime today = now.Date();
    // The hour must be strictly ahead: on a Wednesday at 18:30, asking for Wednesday at 20 gives
    // today 20:00, while asking for 18 gives Wednesday of next week.
    if (now.DayOfWeek() == toFind && now.Hour() < hourToSum) return today.AddHours(hourToSum);
    DateTime day = today;
    // Starts at tomorrow because today is already ruled out, and runs to 7 so that today's own
    // weekday is found again a week later.
    for (int i = 1; i <= 7; ++i) {
        day = today.AddDays(i);
        if (day.DayOfWeek() == toFind) break;
    }
    return day.AddHours(hourToSum);
}

}  // namespace Corvane::Utils
