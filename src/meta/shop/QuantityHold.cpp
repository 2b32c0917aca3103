/*
 * Repeats a quantity step as a coroutine that writes straight into the caller's count and
 * interval.
 */
#include "meta/shop/QuantityHold.h"

namespace Corvane::Shop {

Platform::Task QuantityHold::Run(int& count, int step, int min, int max, float firstInterval, float& interval,
                                 std::function<void()> validate) {
    interval = firstInterval;
    while (step > 0 ? count < max : count > min) {
        count += step;
        // Runs after the step and before the wait, so the callback can clamp a step that went past
        // the bound.
        if (validate) validate();
        co_yield Platform::WaitForSeconds{interval};
        interval *= 0.99f;
    }
}

}  // namespace Corvane::Shop
