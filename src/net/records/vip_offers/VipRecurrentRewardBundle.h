#pragma once

#include <cstdint>

#include "net/records/base/ReturnPackage.h"

namespace POCO::VIP {

// A tier's daily VIP reward. Key 0 carries nothing: nil when written, skipped on reading.
struct VipRecurrentRewardBundle : Misc::ReturnPackage {
    std::int32_t HardCurrency = 0;
    std::int32_t SoftCurrency = 0;

    static constexpr auto WireKeys = Wire::Keys<VipRecurrentRewardBundle>(
        Wire::Key<1>(&VipRecurrentRewardBundle::HardCurrency, "HardCurrency"),
        Wire::Key<2>(&VipRecurrentRewardBundle::SoftCurrency, "SoftCurrency"));
};

using VipRecurrentRewardBundleFormatter = Wire::Formatter<VipRecurrentRewardBundle>;

}  // namespace POCO::VIP
