#pragma once

#include <memory>
#include <vector>

#include "units/core/passives/AttributeEffectPassiveSkill.h"
#include "units/core/skills/IPassiveSkill.h"

namespace Corvane::Gameplay::Unit::Passives {

// Several attribute effects put by one passive skill, acting as one: each call goes to every child
// in order.
class MultipleAttributeEffectsPassiveSkill final : public Skills::IPassiveSkill {
public:
    void AddChildSkill(std::unique_ptr<AttributeEffectPassiveSkill> child);
    const std::vector<std::unique_ptr<AttributeEffectPassiveSkill>>& Children() const { return _childSkills; }

    // The children in order; false at the first that refuses (the later ones are not set up).
    bool Setup() override;
    void Release() override;
    void Register() override;
    void Unregister() override;

private:
    std::vector<std::unique_ptr<AttributeEffectPassiveSkill>> _childSkills;
    // How many children, from the first, the last Setup set up.
    std::size_t _setUpChildren = 0;
};

}  // namespace Corvane::Gameplay::Unit::Passives
