#include "tutorial/lair/LairTutorialTemplateTypes.h"

#include "platform/ui/Panel.h"
#include "tutorial/engine/InterfaceTutorialTemplateFields.h"
#include "platform/ui/Texture.h"
#include "tutorial/lair/FirstBossDragFeedbackHandler.h"
#include "tutorial/lair/FirstBossReferences.h"
#include "tutorial/lair/FirstBossTutorialScript.h"
#include "tutorial/lair/PlayTutorialReferences.h"
#include "tutorial/lair/PlayTutorialScript.h"

namespace Corvane::Tutorials {

void LairTutorialTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    using Platform::Transform;
    InterfaceTutorialTemplateFields::RegisterShared();
    auto play = ComponentTypeRegistry::Register<PlayTutorialScript>("PlayTutorialScript");
    InterfaceTutorialTemplateFields::Script(play)
        .Field("MapButtonTutorialStepIndex", &PlayTutorialScript::MapButtonTutorialStepIndex)
        .Field("HowlingWoodsTutorialStepIndex", &PlayTutorialScript::HowlingWoodsTutorialStepIndex)
        .Field("QuestDescriptionStepIndex", &PlayTutorialScript::QuestDescriptionStepIndex)
        .Field("QuestLootStepIndex", &PlayTutorialScript::QuestLootStepIndex)
        .Field("PlayButtonTutorialStepIndex", &PlayTutorialScript::PlayButtonTutorialStepIndex);
    using References = PlayTutorialReferences;
    ComponentTypeRegistry::Register<References>("PlayTutorialReferences")
        .Link("MapButton", [](References& c, Transform& t) { c.MapButton = t.GetGameObject(); })
        .Link("QuestDescriptionHolder", [](References& c, Transform& t) { c.QuestDescriptionHolder = t.GetGameObject(); })
        .Link("QuestDescriptionPanel", [](References& c, Transform& t) { c.QuestDescriptionPanel = t.GetGameObject()->GetComponent<Platform::UI::Panel>(); })
        .Link("QuestLootHolder", [](References& c, Transform& t) { c.QuestLootHolder = t.GetGameObject(); })
        .Link("PlayButton", [](References& c, Transform& t) { c.PlayButton = t.GetGameObject(); });
    auto firstBoss = ComponentTypeRegistry::Register<FirstBossTutorialScript>("FirstBossTutorialScript");
    InterfaceTutorialTemplateFields::Script(firstBoss)
        .Link("RaceInputBlocker", [](FirstBossTutorialScript& c, Transform& t) { c.RaceInputBlocker = t.GetGameObject(); })
        .Link("ClassInputBlocker", [](FirstBossTutorialScript& c, Transform& t) { c.ClassInputBlocker = t.GetGameObject(); })
        .Field("NavigateRaceTutorialIndex", &FirstBossTutorialScript::NavigateRaceTutorialIndex)
        .Field("SelectRaceTutorialIndex", &FirstBossTutorialScript::SelectRaceTutorialIndex)
        .Field("SelectClassTutorialIndex", &FirstBossTutorialScript::SelectClassTutorialIndex)
        .Field("NameCreationTutorialIndex", &FirstBossTutorialScript::NameCreationTutorialIndex)
        .Field("CharSelectionTutorialIndex", &FirstBossTutorialScript::CharSelectionTutorialIndex);
    using Hand = FirstBossDragFeedbackHandler;
    const auto texture = [](Platform::ObjectRef<Platform::UI::Texture> Hand::* member) {
        return [member](Hand& c, Transform& t) { c.*member = t.GetGameObject()->GetComponent<Platform::UI::Texture>(); };
    };
    ComponentTypeRegistry::Register<Hand>("FirstBossDragFeedbackHandler")
        .Field("HandDownTexture", &Hand::HandDownTexture)
        .Field("HandUpTexture", &Hand::HandUpTexture)
        .Link("Hand", texture(&Hand::Hand))
        .Link("Line01", texture(&Hand::Line01))
        .Link("Line02", texture(&Hand::Line02))
        .Link("HandLeftPos", [](Hand& c, Transform& t) { c.HandLeftPos = t.GetGameObject(); })
        .Link("HandRightPos", [](Hand& c, Transform& t) { c.HandRightPos = t.GetGameObject(); });
    using Boss = FirstBossReferences;
    const auto link = [](Platform::ObjectRef<Platform::GameObject> Boss::* member) {
        return [member](Boss& c, Transform& t) { c.*member = t.GetGameObject(); };
    };
    ComponentTypeRegistry::Register<Boss>("FirstBossReferences")
        .Link("RaceSelectionLeftButton", link(&Boss::RaceSelectionLeftButton))
        .Link("RaceSelectionRightButton", link(&Boss::RaceSelectionRightButton))
        .Link("RaceSelectionSelectButton", link(&Boss::RaceSelectionSelectButton))
        .Link("ClassSelectionKnightButton", link(&Boss::ClassSelectionKnightButton))
        .Link("ClassSelectionRangerButton", link(&Boss::ClassSelectionRangerButton))
        .Link("ClassSelectionMageButton", link(&Boss::ClassSelectionMageButton))
        .Link("ClassSelectionReturnButton", link(&Boss::ClassSelectionReturnButton))
        .Link("NameCreationPanel", link(&Boss::NameCreationPanel))
        .Link("NameCreationCancel", link(&Boss::NameCreationCancel))
        .Link("CharSelectionSelectButton", link(&Boss::CharSelectionSelectButton));
}

}  // namespace Corvane::Tutorials
