/*
 * Pairs each blocker activation with one deactivation by counting; a Release at zero is ignored,
 * and destruction releases the remainder.
 */
#include "ui/FlightBlockerHold.h"

#include "ui/ScreenBlocker.h"

namespace Corvane::UI {

void FlightBlockerHold::Hold() {
    ScreenBlockerUtil::Activate();
    ++_holds;
}

void FlightBlockerHold::Release() {
    if (_holds == 0) return;
    --_holds;
    ScreenBlockerUtil::Deactivate();
}

void FlightBlockerHold::OnDestroy() {
    while (_holds > 0) Release();
}

}  // namespace Corvane::UI
