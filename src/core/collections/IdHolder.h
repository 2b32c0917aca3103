#pragma once

#include <cstdint>

#include "core/collections/IIdentifier.h"

namespace Corvane::Gameplay::Utils {

// An object whose identity is a plain stored Id, set by whoever hands it out (a pool, a registry).
class IdHolder : public IIdentifier {
public:
    int32_t Id() const override { return _id; }
    void SetId(int32_t id) override { _id = id; }

private:
    int32_t _id = 0;
};

}  // namespace Corvane::Gameplay::Utils
