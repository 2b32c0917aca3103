#include "tutorial/lair/LairTutorialTemplateTypes.h"

#include "platform/ui/Panel.h"
#include "tutorial/engine/InterfaceTutorialTemplateFields.h"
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
}

}  // namespace Corvane::Tutorials
