#include "tutorial/lair/LairTutorialTemplateTypes.h"

#include "platform/ui/Panel.h"
#include "tutorial/engine/InterfaceTutorialTemplateFields.h"
#include "platform/ui/Texture.h"
#include "tutorial/lair/FirstBossDragFeedbackHandler.h"
#include "tutorial/lair/FirstBossReferences.h"
#include "tutorial/lair/FirstBossTutorialScript.h"
#include "tutorial/lair/PlayTutorialReferences.h"
#include "tutorial/lair/PlayTutorialScript.h"
#include "tutorial/lair/ClassSkillsTutorialReferences.h"
#include "tutorial/lair/ShopBoosterTutorialReferences.h"
#include "tutorial/lair/ShopBoosterTutorialScript.h"
#include "ui/UIClickAction.h"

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
    RegisterShop();
}

void LairTutorialTemplateTypes::RegisterShop() {
    using Platform::ComponentTypeRegistry;
    using Platform::Transform;
    using Shop = ShopBoosterTutorialScript;
    auto shop = ComponentTypeRegistry::Register<Shop>("ShopBoosterTutorialScript");
    InterfaceTutorialTemplateFields::Script(shop)
        .Link("GenericArrowTransform", [](Shop& c, Transform& t) { c.GenericArrowTransform = t.GetGameObject(); })
        .Field("OpenShopIndex", &Shop::OpenShopIndex)
        .Field("OpenShopBoosterSectionIndex", &Shop::OpenShopBoosterSectionIndex)
        .Field("PurchaseBoosterIndex", &Shop::PurchaseBoosterIndex)
        .Field("OpenOfferIndex", &Shop::OpenOfferIndex)
        .Field("BackButtonIndex", &Shop::BackButtonIndex)
        .Field("VipButtonIndex", &Shop::VipButtonIndex)
        .Field("VIPBarIndex", &Shop::VIPBarIndex)
        .Field("VIPDailyIndex", &Shop::VIPDailyIndex)
        .Field("VIPBenefitsIndex", &Shop::VIPBenefitsIndex)
        .Field("BackButtonStep", &Shop::BackButtonStep)
        .Field("PlayMapButtonStep", &Shop::PlayMapButtonStep)
        .Field("SelectWaillingCavernsStep", &Shop::SelectWaillingCavernsStep);
    UI::UIClickAction::RegisterAction("ShopBoosterTutorialScript.PurchaseBooster", [](Platform::GameObject& target) {
        if (auto* script = target.GetComponent<Shop>()) script->PurchaseBooster();
    });
    using ShopReferences = ShopBoosterTutorialReferences;
    const auto link = [](Platform::ObjectRef<Platform::GameObject> ShopReferences::* member) {
        return [member](ShopReferences& c, Transform& t) { c.*member = t.GetGameObject(); };
    };
    ComponentTypeRegistry::Register<ShopReferences>("ShopBoosterTutorialReferences")
        .Link("ShopButton", link(&ShopReferences::ShopButton))
        .Link("ShopBoosterButton", link(&ShopReferences::ShopBoosterButton))
        .Link("PurchaseBoosterButton", link(&ShopReferences::PurchaseBoosterButton))
        .Link("ShopOfferButton", link(&ShopReferences::ShopOfferButton))
        .Link("BackButton", link(&ShopReferences::BackButton))
        .Link("LairVIPButton", link(&ShopReferences::LairVIPButton))
        .Link("VIPBar", link(&ShopReferences::VIPBar))
        .Link("VIPDaily", link(&ShopReferences::VIPDaily))
        .Link("VIPBenefitsTitle", link(&ShopReferences::VIPBenefitsTitle))
        .Link("VIPBenefits", link(&ShopReferences::VIPBenefits));
    using ClassSkills = ClassSkillsTutorialReferences;
    ComponentTypeRegistry::Register<ClassSkills>("ClassSkillsTutorialReferences")
        .Link("BackButton", [](ClassSkills& c, Transform& t) { c.BackButton = t.GetGameObject(); });
}

}  // namespace Corvane::Tutorials
