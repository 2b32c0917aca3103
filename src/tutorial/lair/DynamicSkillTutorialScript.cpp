/*
 * Holds the level still while the dynamic skill tutorial runs. Awake pauses bosses and units, the
 * first step looks up the skill button and the ball's arrow by way of the scene's references, and
 * the next two steps show and hide that arrow. Both the finish and the destruction lift the pause,
 * with _paused making sure it is lifted once.
 */
#include "tutorial/lair/DynamicSkillTutorialScript.h"

#include <string>

#include "core/registry/LocalPrefsUtils.h"
#include "level/presentation/effects/ArrowGizmo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/AIBossController.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/entities/StopOption.h"
#include "units/core/rules/UnitUtil.h"
#include "units/npc/encounters/soccer/BallController.h"

namespace Corvane::Tutorials {

namespace {

using Gameplay::Unit::StopOption;
using Gameplay::Unit::UnitUtil;
using Gameplay::Unit::Controllers::AIBossController;
using Gameplay::Unit::Controllers::BossController;

}  // namespace

void DynamicSkillTutorialScript::SetActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active) {
    if (Platform::GameObject* o = object.Get()) o->SetActive(active);
}

void DynamicSkillTutorialScript::PauseAll() {
    BossController::StopAndPauseAll(StopOption::All);
    AIBossController::StopAndPauseAll(StopOption::All);
    UnitUtil::StopAndPauseAllUnits(StopOption::All);
}

void DynamicSkillTutorialScript::UnpauseAll() {
    // After a finish, OnDestroy calls this again; the flag keeps that second call from lifting a
    // pause that something else may have set since.
    if (!_paused) return;
    _paused = false;
    BossController::UnpauseAll();
    AIBossController::UnpauseAll();
    UnitUtil::UnpauseAllUnits();
}

void DynamicSkillTutorialScript::Awake() {
    InterfaceTutorialScript::Awake();
    PauseAll();
    _paused = true;
}

void DynamicSkillTutorialScript::ShowStep(int index, float cooldown) {
    InterfaceTutorialScript::ShowStep(index, cooldown);
    if (Finished()) return;
    if (index == 0) {
        // Units spawned since the creation stand still too.
        PauseAll();
        DynamicSkillTutorialReferences* references = Platform::Object::FindObjectOfType<DynamicSkillTutorialReferences>();
        if (references == nullptr) {
            Platform::Debug::LogError(std::string(MissingReferences));
            // The pause stays on here, and with _references unset the arrow steps do nothing.
            return;
        }
        _references = references;
        Platform::GameObject* button = Platform::GameObject::Find(references->SkillButtonName);
        if (button == nullptr) {
            Platform::Debug::LogError("DynamicSkillTutorialScript: no skill button named \"" + references->SkillButtonName + "\" in the level");
        }
        references->SkillButtonReference = button;
        LiftIntoStep(references->SkillItemIndex, button);
        // Drops any arrow authored or found earlier, so the check below reports on this level's
        // ball alone.
        references->BallArrowReference.Reset();
        if (auto* ball = Gameplay::Unit::Encounters::BallController::Ball()) {
            if (auto* arrow = ball->GetGameObject()->GetComponentInChildren<Gameplay::Gizmos::ArrowGizmo>(true)) {
                references->BallArrowReference = arrow->GetGameObject();
            }
        }
        if (!references->BallArrowReference) Platform::Debug::LogError("DynamicSkillTutorialScript: the level's ball carries no arrow to show");
    } else if (index == 1 || index == 2) {
        // Index 1 shows the arrow and index 2 hides it; a missing arrow is skipped by SetActive.
        if (DynamicSkillTutorialReferences* references = _references.Get()) SetActive(references->BallArrowReference, index == 1);
    }
}

void DynamicSkillTutorialScript::OnDestroy() {
    // A tutorial gone before its finish leaves no unit standing still.
    UnpauseAll();
    InterfaceTutorialScript::OnDestroy();
}

void DynamicSkillTutorialScript::FinishTutorial() {
    UnpauseAll();
    // Only the finish leaves this mark. A tutorial destroyed midway does not, so
    // DynamicSkillTutorialStarter still finds it due at a later level start.
    Utils::LocalPrefsUtils::SetDynamicSkill(SkillName);
    FinishCurrentTutorial();
}

}  // namespace Corvane::Tutorials
