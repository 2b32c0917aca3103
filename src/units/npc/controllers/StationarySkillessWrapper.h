#pragma once

#include "core/collections/IIdentifier.h"

namespace Corvane::Gameplay::Unit::Npc {

class StationarySkilllessUnit;

// The skill-less stationary controller's record of one unit.
class StationarySkillessWrapper final : public Utils::IIdentifier {
public:
    int32_t Id() const override { return _id; }
    void SetId(int32_t id) override { _id = id; }

    StationarySkilllessUnit* Unit = nullptr;

private:
    int32_t _id = 0;
};

}  // namespace Corvane::Gameplay::Unit::Npc
