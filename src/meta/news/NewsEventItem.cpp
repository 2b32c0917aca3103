/*
 * Rewrites the date label on each update by comparing the server clock with the entry's dates.
 * Without a label, an entry or a clock the text stays as it was.
 */
#include "meta/news/NewsEventItem.h"

#include <cmath>

#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "core/util/TimeUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/math/Mathf.h"

namespace Corvane::News {

namespace {

// Rounds down, so 59.9 seconds left counts as 59.
int WholeSecondsBetween(Platform::DateTime from, Platform::DateTime to) {
    return Platform::Mathf::FloorToInt(static_cast<float>((to - from).TotalSeconds()));
}

}  // namespace

void NewsEventItem::Update() {
    Platform::UI::Label* label = EventDateLabel.Get();
    if (label == nullptr || !data) return;
    Util::IServerClock* clock = Util::Alias::Manager<Util::IServerClock>().Get();
    if (clock == nullptr) return;
    const Platform::DateTime now = clock->ServerDateSkewed();
    const auto start = data->Start();
    const auto end = data->End();
    using Localization::LocalizationUtil;
    // The end is tested first, so a past end wins even over a missing or later start. An end equal
    // to now still counts as running, with 0 seconds left.
    if (end && *end < now) {
        label->SetText(LocalizationUtil::MainTableText("WarningEventEnded"));
    } else if (!start || *start <= now) {
        // An entry without an end runs on: nothing to count down to.
        if (!end) return;
        label->SetText(Utils::TimeUtil::GetTimeFormatted(WholeSecondsBetween(now, *end), LocalizationUtil::MainTableText("EventsEnd"), true));
    } else {
        label->SetText(Utils::TimeUtil::GetTimeFormatted(WholeSecondsBetween(now, *start), LocalizationUtil::MainTableText("EventsStart"), true));
    }
}

// Without this a cloned row would keep writing to the label of the row it was copied from.
void NewsEventItem::RemapReferences(const Platform::CloneMap& map) { EventDateLabel = map.Map(EventDateLabel); }

}  // namespace Corvane::News
