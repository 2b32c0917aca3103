#pragma once

#include "net/records/base/TableResolver.h"

namespace Wire {

// Answers for the untyped value (Platform::MsgPack::Value), written and read by its run-time kind,
// and for the primitive value, which keeps the width of its integers.
class PrimitiveObjectResolver final : public TableResolver {
public:
    static const PrimitiveObjectResolver& Instance();

private:
    PrimitiveObjectResolver();
};

}  // namespace Wire
