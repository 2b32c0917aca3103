#pragma once

#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/DynamicSkillTutorialReferences.h"

namespace Corvane::Tutorials {

// The dynamic skill tutorial, run inside the ball event's level: every boss and unit stands paused
// while it shows the skill button and the ball's arrow, and goes on once it finishes. It records
// nothing on the server; its finish leaves a local mark.
class DynamicSkillTutorialScript : public InterfaceTutorialScript {
public:
    // The skill the finish marks as taught (its preference key is "WORLDCUP_TUTORIAL").
    static constexpr std::string_view SkillName = TutorialManager::DynamicSkillSkillName;
    static constexpr std::string_view MissingReferences = "Dynamic Skill Tutorial References were not found! They should already be on the scene!";

    DynamicSkillTutorialReferences* References() const { return _references.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    static void PauseAll();
    void UnpauseAll();
    static void SetActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active);

    Platform::ObjectRef<DynamicSkillTutorialReferences> _references;
    // The pause is the script's: lifted by its finish, or by its going unfinished.
    bool _paused = false;
};

}  // namespace Corvane::Tutorials
