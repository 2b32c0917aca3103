#pragma once

#include "net/records/base/IFormatterResolver.h"

namespace Corvane::Network {

// The composite resolver of the game, in its order: the server-record resolver, the
// request-record resolver, then the encoder's built-in, attribute and untyped-value resolvers.
class RecordResolvers {
public:
    static const Wire::IFormatterResolver& Composite();
    // Makes the composite the default of all writing and reading (done once at start-up);
    // Wire::MessagePackSerializer::Release undoes it.
    static void Register();
};

}  // namespace Corvane::Network
