#pragma once

#include <cstdint>

#include "core/collections/IIdentifier.h"

namespace Corvane::Gameplay::Unit::Encounters {

class GeniusRingUnit;

// The ring controller's record of one ring.
class GeniusRingWrapper final : public Utils::IIdentifier {
public:
    int32_t Id() const override { return _id; }
    void SetId(int32_t id) override { _id = id; }

    GeniusRingUnit* RingUnit = nullptr;

private:
    int32_t _id = 0;
};

}  // namespace Corvane::Gameplay::Unit::Encounters
