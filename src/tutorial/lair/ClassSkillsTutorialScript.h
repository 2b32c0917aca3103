#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/lair/ClassSkillsTutorialReferences.h"
#include "tutorial/lair/LairClosingSteps.h"
#include "tutorial/lair/PlayTutorialReferences.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::GUI::WorldMap {
class MapPanel;
class Node;
}
namespace Corvane::Lair {
class ClassSkillsPanel;
}
namespace Corvane::UI {
class CVUIState;
}

namespace Corvane::Tutorials {

// The class-skills tutorial: from the lair to the boss's skill tree, two passive points spent and an
// active skill unlocked on the mock, then back to the world map and into the next level. The three
// choices are made again on the server once the tutorial is recorded.
class ClassSkillsTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view VersionId = "ClassSkills_v1";
    static constexpr std::string_view MissingReferences = "Class Skills Tutorial References were not found! They should already be on the scene!";
    static constexpr std::string_view WailingCavernsNodeName = "Map-Node-WailingCaverns";

    int BossButtonStep = 1;
    int SkillPointsStep = 3;
    int PassiveSkillsStep = 4;
    int SkillLevelStep = 5;
    int ActiveSkillsStep = 6;
    int SkillDescriptionStep = 7;
    int SkillLearnStep = 8;
    int SkillResetStep = 9;
    int LearnPassiveSkillsStep = 10;
    int SelectActiveSkillsStep = 11;
    int LearnActiveSkillsStep = 12;
    int BackButtonStep = 13;
    int PlayMapButtonStep = 14;
    int SelectWaillingCavernsStep = 15;
    int PlayButton = 16;

    Platform::ObjectRef<Platform::GameObject> PassiveHilightArrow;
    Platform::ObjectRef<Platform::GameObject> UnlockButtonArrow;
    Platform::ObjectRef<Platform::GameObject> ActiveSkillArrow;
    Platform::ObjectRef<Platform::GameObject> GenericArrowTransform;
    Platform::ObjectRef<Platform::UI::Widget> ActiveSkillsHighlight;

    // The three skills chosen: the first and second passive purchase, then the active unlock.
    const std::array<int, 3>& ChosenSkills() const { return _skillsIds; }
    int PassivePurchases() const { return _currentBroughtPassiveSkills; }

    void SkillSelected(int skillId);
    void PassiveSkillBought(int skillId);
    void ActiveSkillSelected(int skillId);
    void ActiveSkillUnlocked(int skillId);

    void RemapReferences(const Platform::CloneMap& map) override;

    // Makes the three choices on the server, one after the other's answer, for that boss; it keeps
    // what it needs itself, since the template usually goes before the last answer.
    static void ReplayChoices(const std::string& playerId, std::int32_t bossId, const std::array<int, 3>& skills);

protected:
    void Awake() override;
    // The arrow points from under the lair's buttons: it goes with the template, not with them.
    void OnDisable() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    // Listens for the switch a lifted lair button makes; `expected` is the substate that completes it.
    void ListenForSwitch(Platform::GameObject* button, UI::CVUIPanelType expected);
    void ListenToPanel();
    void StopListening();
    void StopListeningToPanel();
    static void SetActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active);
    void FadeHighlight(bool in);

    Platform::ObjectRef<ClassSkillsTutorialReferences> _references;
    Platform::ObjectRef<PlayTutorialReferences> _mapReferences;
    LairClosingSteps _closing{"ClassSkillsTutorialScript"};
    Platform::ObjectRef<Lair::ClassSkillsPanel> _panel;
    bool _listeningToSelection = false;
    bool _listeningToPurchases = false;
    bool _listeningToActiveSelection = false;
    bool _listeningToUnlock = false;
    std::array<int, 3> _skillsIds{};
    int _currentBroughtPassiveSkills = 0;
};

}  // namespace Corvane::Tutorials
