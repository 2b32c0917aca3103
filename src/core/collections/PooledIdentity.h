#pragma once

#include <cstdint>

#include "core/collections/ITypeIdentifier.h"
#include "core/collections/IdHolder.h"

namespace Corvane::Gameplay::Utils {

// The identity a pooled object carries: its own instance Id and the UniqueId of the template it was
// cloned from, which keys its pool.
class PooledIdentity : public IdHolder, public ITypeIdentifier {
public:
    int32_t UniqueId() const override { return _uniqueId; }
    void SetUniqueId(int32_t uniqueId) override { _uniqueId = uniqueId; }

private:
    int32_t _uniqueId = 0;
};

}  // namespace Corvane::Gameplay::Utils
