#include "units/core/passives/MultipleAttributeEffectsPassiveSkill.h"

namespace Corvane::Gameplay::Unit::Passives {

void MultipleAttributeEffectsPassiveSkill::AddChildSkill(std::unique_ptr<AttributeEffectPassiveSkill> child) {
    if (child != nullptr) _childSkills.push_back(std::move(child));
}

bool MultipleAttributeEffectsPassiveSkill::Setup() {
    for (auto& child : _childSkills) {
        if (!child->Setup()) return false;
    }
    return true;
}

void MultipleAttributeEffectsPassiveSkill::Release() {
    for (auto& child : _childSkills) child->Release();
}

void MultipleAttributeEffectsPassiveSkill::Register() {
    for (auto& child : _childSkills) child->Register();
}

void MultipleAttributeEffectsPassiveSkill::Unregister() {
    for (auto& child : _childSkills) child->Unregister();
}

}  // namespace Corvane::Gameplay::Unit::Passives
