#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/social/BossForHire.h"

namespace POCO::Boss {

// The bosses offered for hire, in the server's order.
struct BossForHireList : Misc::ReturnPackage {
    Wire::List<std::shared_ptr<BossForHire>> Bosses;

    static constexpr auto WireKeys = Wire::Keys<BossForHireList>(Wire::Key<0>(&BossForHireList::Bosses, "Bosses"));
};

using BossForHireListFormatter = Wire::Formatter<BossForHireList>;

}  // namespace POCO::Boss
