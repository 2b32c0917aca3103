/*
 * Implements IClock from the machine's wall clock, giving Utc values.
 */
#pragma once

#include "platform/time/IClock.h"

namespace Platform {

class SystemClock final : public IClock {
public:
    DateTime UtcNow() const override;
};

}  // namespace Platform
