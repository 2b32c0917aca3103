#pragma once

#include "support/TestMeleeSkill.h"
#include "units/core/Entity.h"
#include "units/core/rules/BasicUnitComponents.h"

namespace TestSupport {

// A walking, fighting unit with one melee basic attack: its components are set up when the object
// wakes (the scene pool makes it) and released when it is destroyed.
class TestMeleeUnit final : public Corvane::Gameplay::Unit::Entity {
public:
    Corvane::Gameplay::Unit::BasicUnitComponents Components;
    TestMeleeSkill Melee;

    void Awake() override;
    void OnDestroy() override;

    bool IsSetUp() const { return _setUp; }

    // Registers the unit and the animator as scene template types ("TestMeleeUnit", "Animator").
    static void RegisterTemplateTypes();

private:
    bool _setUp = false;
};

}  // namespace TestSupport
