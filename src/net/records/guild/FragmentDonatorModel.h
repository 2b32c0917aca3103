#pragma once

#include "net/records/base/ReturnPackage.h"

namespace POCO::Guild {

// A donor to a fragment request. Its keys are not known to the client: on the wire it carries the envelope alone, and the guild
// record keeps such values whole.
struct FragmentDonatorModel : Misc::ReturnPackage {
    static constexpr auto WireKeys = Wire::Keys<FragmentDonatorModel>();
};

using FragmentDonatorModelFormatter = Wire::Formatter<FragmentDonatorModel>;

}  // namespace POCO::Guild
