/*
 * Forwards passive-skill calls to a list of owned children in insertion order; Setup counts how
 * many came up, and Register and Unregister stop at that count.
 */
#include "units/core/passives/MultipleAttributeEffectsPassiveSkill.h"

namespace Corvane::Gameplay::Unit::Passives {

// A null child is dropped here, so the loops below can dereference without a check.
void MultipleAttributeEffectsPassiveSkill::AddChildSkill(std::unique_ptr<AttributeEffectPassiveSkill> child) {
    if (child != nullptr) _childSkills.push_back(std::move(child));
}

bool MultipleAttributeEffectsPassiveSkill::Setup() {
    _setUpChildren = 0;
    for (auto& child : _childSkills) {
        if (!child->Setup()) return false;
        ++_setUpChildren;
    }
    return true;
}

// Release reaches the children after a failed one too.
void MultipleAttributeEffectsPassiveSkill::Release() {
    for (auto& child : _childSkills) child->Release();
}

// Only the children set up: one that never found its components would register handlers on nothing.
void MultipleAttributeEffectsPassiveSkill::Register() {
    for (std::size_t i = 0; i < _setUpChildren && i < _childSkills.size(); ++i) _childSkills[i]->Register();
}

void MultipleAttributeEffectsPassiveSkill::Unregister() {
    for (std::size_t i = 0; i < _setUpChildren && i < _childSkills.size(); ++i) _childSkills[i]->Unregister();
}

}  // namespace Corvane::Gameplay::Unit::Passives
