#pragma once

#include <optional>

#include "app/ElementalWeekTitleReferences.h"
#include "meta/events/ElementalWeekAsset.h"
#include "platform/engine/ObjectRef.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace Corvane::Events {

// The element of each week: weeks begin at the maintenance hour of the network configuration on the
// weekday of the reference date, and follow the element sequence from the reference on, repeating
// (marked: the forms without `now` read the server clock). Moments before the first week count back
// to the week that holds them. Without a configuration or with an empty sequence every week is
// Regular.
//
// Lifetime contract: the only state is the title widgets dressed last, held weakly until Release().
class ElementalWeekUtil {
public:
    static POCO::EquipmentElement GetCurrentWeekElement();
    static POCO::EquipmentElement GetCurrentWeekElement(Platform::DateTime now);
    // The latest weekly boundary at or before `now`, and the first one after it (start + 7 days).
    static Platform::DateTime GetStartDate();
    static Platform::DateTime GetStartDate(Platform::DateTime now);
    static Platform::DateTime GetEndDate();
    static Platform::DateTime GetEndDate(Platform::DateTime now);

    // Dresses the title for the current week's element and remembers the widgets.
    static void SetElementalWeekInfo(const ElementalWeekTitleReferences& references);
    // Dresses the widgets remembered last for `element`; nothing before any SetElementalWeekInfo.
    static void ChooseElementalWeek(POCO::EquipmentElement element);
    // The colours of the element's title, or the default colours when the configuration has none.
    static ElementalWeekTitleColors GetTitleColors(POCO::EquipmentElement element);
    static const char* ElementName(POCO::EquipmentElement element);

    static void Release() { _lastRef.reset(); }

private:
    static int GetDateDiff(Platform::DateTime now, bool start);
    static void Dress(const ElementalWeekTitleReferences& references, POCO::EquipmentElement element);
    static inline std::optional<ElementalWeekTitleReferences> _lastRef;
};

}  // namespace Corvane::Events
