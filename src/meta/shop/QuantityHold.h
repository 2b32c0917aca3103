#pragma once

#include <functional>

#include "platform/tasks/Task.h"

namespace Corvane::Shop {

// The hold-to-repeat of the shop's quantity steppers: a step of `step` at once, then one after each
// interval, the interval 1 % shorter each time, until the count reaches its bound. The task keeps
// references to its owner's count and interval, so it runs on that owner and stops with it.
class QuantityHold {
public:
    static Platform::Task Run(int& count, int step, int min, int max, float firstInterval, float& interval,
                              std::function<void()> validate);
};

}  // namespace Corvane::Shop
