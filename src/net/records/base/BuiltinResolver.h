#pragma once

#include "net/records/base/TableResolver.h"

namespace Wire {

// The encoder's own formatters: booleans, characters, integers of every width, single and double
// numbers, texts (null or not), date-times as timestamps, and the nullable forms of these values.
class BuiltinResolver final : public TableResolver {
public:
    static const BuiltinResolver& Instance();

private:
    BuiltinResolver();
};

}  // namespace Wire
