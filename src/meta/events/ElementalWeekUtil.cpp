/*
 * Works out which element a moment's week belongs to and where that week begins and ends, and
 * dresses title widgets to match. The element comes from counting whole weeks since week zero,
 * while the boundaries come from comparing weekdays in GetDateDiff. Configuration, maintenance
 * hour and clock are looked up afresh when needed; only the widgets dressed last are kept, for
 * ChooseElementalWeek to dress again.
 */
#include "meta/events/ElementalWeekUtil.h"

#include <string>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/IServerClock.h"
#include "platform/engine/Object.h"
#include "net/NetworkConfiguration.h"
#include "platform/time/TimeSpan.h"

namespace Corvane::Events {

namespace {

using POCO::EquipmentElement;

Platform::DateTime ServerTime() {
    Util::IServerClock* clock = Util::Alias::Manager<Util::IServerClock>().Get();
    return clock != nullptr ? clock->ServerDateSkewed() : Platform::DateTime();
}

// Without a holder or a network configuration the hour is 0, so weeks turn at midnight.
int HourOfMaintenance() {
    // The registry's holder; never a new one made by asking before the boot scene's exists.
    Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    if (holder == nullptr) holder = Platform::Object::FindObjectOfType<Utils::ConfigAssetHolder>();
    const auto network = holder != nullptr ? holder->Get<Network::NetworkConfiguration>() : nullptr;
    return network ? network->HourOfMaintenance : 0;
}

// The reference date plus the maintenance hour: the first week's start. An asset without a reference
// date counts as no configuration (one whose date forms none is refused when it loads).
std::optional<Platform::DateTime> WeekZero(const ElementalWeekAsset& config) {
    try {
        return config.ReferenceDate.ToDateTime().AddHours(HourOfMaintenance());
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// Rounds towards minus infinity, where C++ division rounds towards zero; the divisor must be
// positive. With a divisor of 7, -1 gives quotient 0 and remainder -1, so the result is -1, while
// -14 divides evenly and stays -2.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    if (value % divisor != 0 && value < 0) --quotient;
    return quotient;
}

}  // namespace

EquipmentElement ElementalWeekUtil::GetCurrentWeekElement() { return GetCurrentWeekElement(ServerTime()); }

EquipmentElement ElementalWeekUtil::GetCurrentWeekElement(Platform::DateTime now) {
    const auto config = Util::Alias::Get<ElementalWeekAsset>();
    if (!config || config->ElementSequence.empty()) return EquipmentElement::Regular;
    const std::optional<Platform::DateTime> zero = WeekZero(*config);
    if (!zero) return EquipmentElement::Regular;
    // Whole weeks counted down: the moment before week zero lies in week -1, the last element's.
    const std::int64_t weeks = FloorDiv(now.Ticks() - zero->Ticks(), 7 * Platform::TimeSpan::TicksPerDay);
    const auto n = static_cast<std::int64_t>(config->ElementSequence.size());
    // Adding n folds a negative remainder into 0 to n - 1. With three elements, week -1 gives (-1
    // + 3) % 3 = 2, the last entry, and week 4 gives (1 + 3) % 3 = 1.
    return config->ElementSequence[static_cast<std::size_t>(((weeks % n) + n) % n)];
}

// Today's weekday minus the reference weekday, -6 to 6; without a reference date, weekday 0 stands
// in. On the reference weekday before the maintenance hour the old week still runs, and `start`
// picks the sign: 7 sends GetStartDate a week back, -7 keeps GetEndDate on today.
int ElementalWeekUtil::GetDateDiff(Platform::DateTime now, bool start) {
    const auto config = Util::Alias::Get<ElementalWeekAsset>();
    const std::optional<Platform::DateTime> zero = config ? WeekZero(*config) : std::nullopt;
    const int zeroWeekday = zero ? static_cast<int>(zero->DayOfWeek()) : 0;
    const int d = static_cast<int>(now.DayOfWeek()) - zeroWeekday;
    if (d != 0) return d;
    const Platform::DateTime todaysMaintenance = now.Date().AddHours(HourOfMaintenance());
    if (now < todaysMaintenance) return start ? 7 : -7;
    return 0;
}

Platform::DateTime ElementalWeekUtil::GetStartDate() { return GetStartDate(ServerTime()); }

Platform::DateTime ElementalWeekUtil::GetStartDate(Platform::DateTime now) {
    const int d = GetDateDiff(now, true);
    const Platform::DateTime todaysMaintenance = now.Date().AddHours(HourOfMaintenance());
    // With d negative, the last boundary was 7 + d days ago: reference weekday 3 and today 1 give
    // d = -2 and a step of -5 days.
    return todaysMaintenance.AddDays(d >= 0 ? -d : -7 - d);
}

Platform::DateTime ElementalWeekUtil::GetEndDate() { return GetEndDate(ServerTime()); }

Platform::DateTime ElementalWeekUtil::GetEndDate(Platform::DateTime now) {
    const int d = GetDateDiff(now, false);
    // 7 is for d = 0, when a week began today. Otherwise k is the number of days left until the
    // boundary: d = 2 gives 5, d = -2 gives 2, and -7 gives 0.
    int k = 7;
    if (d >= 1 && d <= 6) {
        k = 7 - d;
    } else if (d >= -6 && d <= -1) {
        k = -d;
    } else if (d == -7) {
        k = 0;
    }
    return now.Date().AddHours(HourOfMaintenance()).AddDays(k);
}

// Dress builds sprite names and label keys from these strings, so changing one changes which
// assets and texts are asked for.
const char* ElementalWeekUtil::ElementName(EquipmentElement element) {
    switch (element) {
        case EquipmentElement::Regular: return "Regular";
        case EquipmentElement::Fire: return "Fire";
        case EquipmentElement::Poison: return "Poison";
        case EquipmentElement::Water: return "Water";
        case EquipmentElement::Shadow: return "Shadow";
    }
    return "Regular";
}

ElementalWeekTitleColors ElementalWeekUtil::GetTitleColors(EquipmentElement element) {
    if (const auto config = Util::Alias::Get<ElementalWeekAsset>()) {
        for (const ElementalWeekTitleColors& colors : config->TitleColors) {
            // The first match wins; a later entry for the same element has no effect.
            if (colors.Element == element) return colors;
        }
    }
    ElementalWeekTitleColors fallback;
    fallback.TitleTopColor = Platform::Color(0.18f, 0.17f, 0.41f, 1.0f);
    fallback.TitleBottomColor = Platform::Color(0.49f, 0.43f, 0.29f, 1.0f);
    fallback.TitleShadowColor = Platform::Color(0.46f, 0.46f, 1.0f, 1.0f);
    fallback.TitleBorderColor = Platform::Color(1.0f, 0.96f, 0.53f, 1.0f);
    return fallback;
}

// Each reference is checked on its own, so a title lacking some widgets still gets the rest
// dressed. Fire gives the sprites Background-Fire and Decoration-Fire and the key
// GuildElementWeekTitleFire.
void ElementalWeekUtil::Dress(const ElementalWeekTitleReferences& references, EquipmentElement element) {
    const std::string name = ElementName(element);
    if (auto* background = references.ElementalBackground.Get()) background->SpriteName = "Background-" + name;
    for (const auto& icon : {references.ElementalIconLeft, references.ElementalIconRight}) {
        if (auto* sprite = icon.Get()) sprite->SpriteName = "Decoration-" + name;
    }
    for (const auto& localize : {references.ElementalTitleLocalizeLabel, references.ElementalTitleShadowLocalizeLabel}) {
        if (auto* label = localize.Get()) label->SetLabelKey("GuildElementWeekTitle" + name, "{0}");
    }
    const ElementalWeekTitleColors colors = GetTitleColors(element);
    if (auto* title = references.ElementalTitle.Get()) {
        title->ApplyGradient = true;
        title->GradientTop = colors.TitleTopColor;
        title->GradientBottom = colors.TitleBottomColor;
    }
    if (auto* shadow = references.ElementalTitleShadow.Get()) {
        shadow->SetColor(colors.TitleShadowColor);
        shadow->EffectColor = colors.TitleBorderColor;
    }
}

void ElementalWeekUtil::SetElementalWeekInfo(const ElementalWeekTitleReferences& references) {
    Dress(references, GetCurrentWeekElement());
    _lastRef = references;
}

void ElementalWeekUtil::ChooseElementalWeek(EquipmentElement element) {
    // Changes the look only; the next SetElementalWeekInfo goes back to the current week's
    // element.
    if (_lastRef) Dress(*_lastRef, element);
}

}  // namespace Corvane::Events
