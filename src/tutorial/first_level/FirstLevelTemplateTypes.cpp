#include "tutorial/first_level/FirstLevelTemplateTypes.h"

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "screens/map/results/EndGamePanelFailureInitialTutorial.h"
#include "ui/UIClickAction.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tutorial/first_level/IngameTutorialGameInitialization.h"
#include "tutorial/first_level/IngameTutorialGoToPositionTrigger.h"
#include "tutorial/first_level/IngameTutorialIntroManager.h"
#include "tutorial/first_level/IngameTutorialManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "ui/CVUIAnimation.h"

namespace Corvane::Tutorials {

void FirstLevelTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    ComponentTypeRegistry::Register<GUI::Panels::EndGamePanelFailureInitialTutorial>("EndGamePanelFailureInitialTutorial");
    Corvane::UI::UIClickAction::RegisterAction("EndGamePanelFailureInitialTutorial.ReleaseSpiritButton", [](Platform::GameObject& target) {
        if (auto* panel = target.GetComponent<GUI::Panels::EndGamePanelFailureInitialTutorial>()) panel->ReleaseSpiritButton();
    });
    ComponentTypeRegistry::Register<IngameTutorialGameInitialization>("IngameTutorialGameInitialization")
        .Link("GameLogicHolder", [](IngameTutorialGameInitialization& c, Platform::Transform& t) { c.GameLogicHolder = t.GetGameObject(); });
    ComponentTypeRegistry::Register<IngameTutorialGoToPositionTrigger>("IngameTutorialGoToPositionTrigger")
        .Field("Radius", &IngameTutorialGoToPositionTrigger::Radius);
    ComponentTypeRegistry::Register<IngameTutorialIntroManager>("IngameTutorialIntroManager")
        .Link("SpawnPointHolder", [](IngameTutorialIntroManager& c, Platform::Transform& t) { c.SpawnPointHolder = t.GetGameObject(); })
        .LinkList("Destinations", [](IngameTutorialIntroManager& c, const std::vector<Platform::Transform*>& places) {
            c.Destinations.clear();
            for (Platform::Transform* place : places) c.Destinations.emplace_back(place);
        });
    ComponentTypeRegistry::Register<IngameTutorialManager>("IngameTutorialManager")
        .Link("SkillTutorialArrow", [](IngameTutorialManager& c, Platform::Transform& t) { c.SkillTutorialArrow = t.GetGameObject()->GetComponent<Platform::UI::Widget>(); })
        .Link("InstructionAnimation", [](IngameTutorialManager& c, Platform::Transform& t) { c.InstructionAnimation = t.GetGameObject()->GetComponent<Corvane::UI::CVUIAnimation>(); })
        .Link("InstructionLabel", [](IngameTutorialManager& c, Platform::Transform& t) { c.InstructionLabel = t.GetGameObject()->GetComponent<Platform::UI::Label>(); })
        .Link("BlackFade", [](IngameTutorialManager& c, Platform::Transform& t) { c.BlackFade = t.GetGameObject()->GetComponent<Platform::UI::Widget>(); });
}

void FirstLevelTemplateTypes::FinishTheScenesTutorial() {
    if (auto* script = Platform::Object::FindObjectOfType<IngameTutorialManager>()) {
        script->FinishTutorial();
        return;
    }
    Platform::Debug::LogError("FirstLevelTemplateTypes: the scene has no IngameTutorialManager to finish");
}

}  // namespace Corvane::Tutorials
