#include "screens/map/entry/LuckyCharmHoldCounter.h"

#include "meta/vip/VIPGUIUtil.h"

namespace Corvane::GUI::Entry {

void LuckyCharmHoldCounter::Start(Platform::Component& host, VIP::LuckyCharmAmmountWidget& widget, bool increase) {
    Stop(host);
    _task = host.StartCoroutine(Run(&widget, increase));
}

void LuckyCharmHoldCounter::Stop(Platform::Component& host) {
    if (_task.IsRunning()) host.StopCoroutine(_task);
    _task = {};
}

Platform::Task LuckyCharmHoldCounter::Run(VIP::LuckyCharmAmmountWidget* widget, bool increase) {
    _counterInterval = CounterInterval;
    const int step = increase ? widget->LuckyCharmChangeRate : -widget->LuckyCharmChangeRate;
    while (step != 0 && VIP::VIPGUIUtil::CanUpdatedSelectedLuckyCharm(*widget, step) == VIP::CheckLuckyCharmQuantityResult::Ok) {
        if (increase) {
            VIP::VIPGUIUtil::IncreaseLuckyCharmClicked(*widget);
        } else {
            VIP::VIPGUIUtil::DecreaseLuckyCharmClicked(*widget);
        }
        co_yield Platform::WaitForSeconds{_counterInterval};
        _counterInterval *= 0.99f;
    }
}

}  // namespace Corvane::GUI::Entry
