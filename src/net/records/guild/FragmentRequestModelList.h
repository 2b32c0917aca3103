#pragma once

#include "net/records/base/ReturnPackage.h"

namespace POCO::Guild {

// The answer of the fragment request retrieval. Its keys are not known to the client: on the wire it carries the envelope alone, and the guild
// record keeps such values whole.
struct FragmentRequestModelList : Misc::ReturnPackage {
    static constexpr auto WireKeys = Wire::Keys<FragmentRequestModelList>();
};

using FragmentRequestModelListFormatter = Wire::Formatter<FragmentRequestModelList>;

}  // namespace POCO::Guild
