#pragma once

#include <cstdint>

#include "core/collections/IIdentifier.h"

namespace Corvane::Gameplay::Unit::Encounters {

class HammerTimeHoleUnit;

// The holes controller's record of one hole.
class HammerTimeHoleWrapper final : public Utils::IIdentifier {
public:
    int32_t Id() const override { return _id; }
    void SetId(int32_t id) override { _id = id; }

    HammerTimeHoleUnit* HoleUnit = nullptr;

private:
    int32_t _id = 0;
};

}  // namespace Corvane::Gameplay::Unit::Encounters
