/*
 * Repeats a chooser's step while its button is held, using one coroutine whose handle and current
 * interval belong to the host.
 */
#include "screens/map/entry/LuckyCharmHoldCounter.h"

#include "meta/vip/VIPGUIUtil.h"

namespace Corvane::GUI::Entry {

void LuckyCharmHoldCounter::Start(Platform::Component& host, const Parts& parts, VIP::LuckyCharmAmmountWidget& widget,
                                  bool increase) {
    Stop(host, parts.Task);
    // Stopping first keeps two counters from changing one widget.
    parts.Task = host.StartCoroutine(Run(&widget, increase, parts.CounterInterval, &parts.RunningInterval));
}

void LuckyCharmHoldCounter::Stop(Platform::Component& host, Platform::TaskHandle& task) {
    if (task.IsRunning()) host.StopCoroutine(task);
    task = {};
}

Platform::Task LuckyCharmHoldCounter::Run(VIP::LuckyCharmAmmountWidget* widget, bool increase, float first, float* interval) {
    *interval = first;
    // The sign serves the check only: at rate 5 a decrease tests -5. A zero rate skips the loop.
    const int step = increase ? widget->LuckyCharmChangeRate : -widget->LuckyCharmChangeRate;
    while (step != 0 && VIP::VIPGUIUtil::CanUpdatedSelectedLuckyCharm(*widget, step) == VIP::CheckLuckyCharmQuantityResult::Ok) {
        if (increase) {
            VIP::VIPGUIUtil::IncreaseLuckyCharmClicked(*widget);
        } else {
            VIP::VIPGUIUtil::DecreaseLuckyCharmClicked(*widget);
        }
        // Starting from 0.1, the waits run 0.1, 0.099, 0.09801 seconds.
        co_yield Platform::WaitForSeconds{*interval};
        *interval *= 0.99f;
    }
}

}  // namespace Corvane::GUI::Entry
