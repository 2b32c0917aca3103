#include "tutorial/pvp/PvpTutorialTemplateTypes.h"

#include "tutorial/engine/InterfaceTutorialTemplateFields.h"
#include "tutorial/pvp/MultiplayerIntroductionTutorialReferences.h"
#include "tutorial/pvp/MultiplayerIntroductionTutorialScript.h"
#include "tutorial/pvp/MultiplayerTutorialHandDrag.h"
#include "tutorial/pvp/PreMultiplayerTutorialScript.h"
#include "platform/ui/Texture.h"

namespace Corvane::Tutorials {

void PvpTutorialTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    using Platform::Transform;
    InterfaceTutorialTemplateFields::RegisterShared();
    using Introduction = MultiplayerIntroductionTutorialScript;
    auto introduction = ComponentTypeRegistry::Register<Introduction>("MultiplayerIntroductionTutorialScript");
    InterfaceTutorialTemplateFields::Script(introduction)
        .Field("TutorialButton", &Introduction::TutorialButton)
        .Field("AnalyticsTutorialName", &Introduction::AnalyticsTutorialName);
    auto question = ComponentTypeRegistry::Register<PreMultiplayerTutorialScript>("PreMultiplayerTutorialScript");
    InterfaceTutorialTemplateFields::Script(question)
        .Field("ShowConfirmationPopup", &PreMultiplayerTutorialScript::ShowConfirmationPopup)
        .Field("PlayAnotherTutorial", &PreMultiplayerTutorialScript::PlayAnotherTutorial);
    using References = MultiplayerIntroductionTutorialReferences;
    ComponentTypeRegistry::Register<References>("MultiplayerIntroductionTutorialReferences")
        .Link("MultiplayerButton", [](References& c, Transform& t) { c.MultiplayerButton = t.GetGameObject(); });
    using Hand = MultiplayerTutorialHandDrag;
    ComponentTypeRegistry::Register<Hand>("MultiplayerTutorialHandDrag")
        .Field("HandDownTexture", &Hand::HandDownTexture)
        .Field("HandUpTexture", &Hand::HandUpTexture)
        .Field("GoInOneDirection", &Hand::GoInOneDirection)
        .Link("Hand", [](Hand& c, Transform& t) { c.Hand = t.GetGameObject()->GetComponent<Platform::UI::Texture>(); })
        .Link("HandLeftPos", [](Hand& c, Transform& t) { c.HandLeftPos = t.GetGameObject(); })
        .Link("HandRightPos", [](Hand& c, Transform& t) { c.HandRightPos = t.GetGameObject(); });
}

}  // namespace Corvane::Tutorials
