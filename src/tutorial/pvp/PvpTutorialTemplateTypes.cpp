/*
 * Makes the mode's tutorial components known to the component registry, so that templates can name
 * them, fill their values and wire their references. Each type is registered under a string, then
 * gets Field entries, which tie a name to a data member, and Link entries, whose callbacks take
 * the component and a linked Transform and store that object or a component found on it. Tutorial
 * scripts go through InterfaceTutorialTemplateFields::Script before their own entries are chained
 * on, while the reference holders and the hand animation are registered directly. Click actions
 * that call a script's methods are registered here too, under "Type.Method" strings.
 */
#include "tutorial/pvp/PvpTutorialTemplateTypes.h"

#include "tutorial/engine/InterfaceTutorialTemplateFields.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "pvp/team/inventory/CustomScrollView.h"
#include "pvp/team/inventory/InventoryList.h"
#include "pvp/team/shop/MultiplayerShopPanel.h"
#include "tutorial/pvp/MultiplayerFirstFightTutorialReferences.h"
#include "tutorial/pvp/MultiplayerFreeChestTutorialScript.h"
#include "tutorial/pvp/MultiplayerInterfacePartOneTutorialReferences.h"
#include "tutorial/pvp/MultiplayerInterfacePartOneTutorialScript.h"
#include "tutorial/pvp/MultiplayerIntroductionTutorialReferences.h"
#include "tutorial/pvp/MultiplayerLoseAndRematchTutorialScript.h"
#include "tutorial/pvp/MultiplayerQuickplayLoseTutorialScript.h"
#include "tutorial/pvp/MultiplayerQuickplaySkipTutorialScript.h"
#include "tutorial/pvp/MultiplayerIntroductionTutorialScript.h"
#include "tutorial/pvp/MultiplayerTutorialHandDrag.h"
#include "tutorial/pvp/MultiplayerChampionshipTutorialScript.h"
#include "tutorial/pvp/MultiplayerWinStreakTutorialScript.h"
#include "tutorial/pvp/PreMultiplayerTutorialScript.h"
#include "platform/ui/Texture.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIClickAction.h"
#include "ui/widgets/UISimplePosAnimator.h"

namespace Corvane::Tutorials {

// The quoted names are what templates are matched by, and they are independent of the C++
// identifiers. The compiler catches a renamed member in these chains, but not a quoted name that
// no longer agrees with the template, so change the two together.
void PvpTutorialTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    using Platform::Transform;
    InterfaceTutorialTemplateFields::RegisterShared();
    using Introduction = MultiplayerIntroductionTutorialScript;
    auto introduction = ComponentTypeRegistry::Register<Introduction>("MultiplayerIntroductionTutorialScript");
    // AnalyticsTutorialName is registered as a field here, so a template can set the name this
    // script reports under.
    InterfaceTutorialTemplateFields::Script(introduction)
        .Field("TutorialButton", &Introduction::TutorialButton)
        .Field("AnalyticsTutorialName", &Introduction::AnalyticsTutorialName);
    auto question = ComponentTypeRegistry::Register<PreMultiplayerTutorialScript>("PreMultiplayerTutorialScript");
    // ShowConfirmationPopup is a step index, not a switch: ShowStep asks the question when the
    // index it is given equals this value, which is 0 unless a template sets another. There is no
    // analytics name among the fields because this script's name is a compile-time constant,
    // ANALYTICS_TUTORIAL_NAME.
    InterfaceTutorialTemplateFields::Script(question)
        .Field("ShowConfirmationPopup", &PreMultiplayerTutorialScript::ShowConfirmationPopup)
        .Field("PlayAnotherTutorial", &PreMultiplayerTutorialScript::PlayAnotherTutorial);
    using References = MultiplayerIntroductionTutorialReferences;
    // A reference holder only carries links to scene objects, so it has no step fields and does
    // not pass through Script. The object itself is kept here, not a component on it.
    ComponentTypeRegistry::Register<References>("MultiplayerIntroductionTutorialReferences")
        .Link("MultiplayerButton", [](References& c, Transform& t) { c.MultiplayerButton = t.GetGameObject(); });
    using Interface = MultiplayerInterfacePartOneTutorialScript;
    // Builds the link callback for one widget member: widget(&Interface::ChestCollectArrow) gives
    // a callback that writes c.ChestCollectArrow. The member pointer is captured by value because
    // the factory's parameter is gone by the time the callback runs.
    const auto widget = [](Platform::ObjectRef<Platform::UI::Widget> Interface::* member) {
        return [member](Interface& c, Transform& t) { c.*member = t.GetGameObject()->GetComponent<Platform::UI::Widget>(); };
    };
    auto interfaceScript = ComponentTypeRegistry::Register<Interface>("MultiplayerInterfacePartOneTutorialScript");
    // The texture, the button and the hand are written out in full because the widget factory
    // accepts only members of type ObjectRef<Widget>.
    InterfaceTutorialTemplateFields::Script(interfaceScript)
        .Field("ChestModelName", &Interface::ChestModelName)
        .Field("AnalyticsTutorialName", &Interface::AnalyticsTutorialName)
        .Link("ChestTexture", [](Interface& c, Transform& t) { c.ChestTexture = t.GetGameObject()->GetComponent<Platform::UI::Texture>(); })
        .Link("ChestButton", [](Interface& c, Transform& t) { c.ChestButton = t.GetGameObject()->GetComponent<UI::UIButtonEnhanced>(); })
        .Link("ChestCollectArrow", widget(&Interface::ChestCollectArrow))
        .Link("CollectRewardArrow", widget(&Interface::CollectRewardArrow))
        .Link("RightCenterAnchor", widget(&Interface::RightCenterAnchor))
        .Link("HandHoldSkill", [](Interface& c, Transform& t) { c.HandHoldSkill = t.GetGameObject(); });
    // The template's next buttons and its chest.
    UI::UIClickAction::RegisterAction("MultiplayerInterfacePartOneTutorialScript.CheckNextStep", [](Platform::GameObject& target) {
        // The script is looked up on the target object itself, so the action must be aimed at the
        // object that carries it. On a target without the script the click does nothing.
        if (auto* script = target.GetComponent<Interface>()) script->CheckNextStep();
    });
    UI::UIClickAction::RegisterAction("MultiplayerInterfacePartOneTutorialScript.OnCollectChest", [](Platform::GameObject& target) {
        if (auto* script = target.GetComponent<Interface>()) script->OnCollectChest();
    });
    using Lair = MultiplayerInterfacePartOneTutorialReferences;
    // A member pointer's type includes its class, so the widget factory above cannot serve this
    // type, and each class with several links of one kind gets its own factory.
    const auto button = [](Platform::ObjectRef<UI::UIButtonEnhanced> Lair::* member) {
        return [member](Lair& c, Transform& t) { c.*member = t.GetGameObject()->GetComponent<UI::UIButtonEnhanced>(); };
    };
    // Keeps the linked object itself, for members that hold a GameObject and not one of its
    // components.
    const auto object = [](Platform::ObjectRef<Platform::GameObject> Lair::* member) {
        return [member](Lair& c, Transform& t) { c.*member = t.GetGameObject(); };
    };
    // Buttons and plain objects go through the two factories. The scroll view, marker, inventory
    // list and shop panel each have a component type that occurs once here, so their callbacks are
    // written inline.
    ComponentTypeRegistry::Register<Lair>("MultiplayerInterfacePartOneTutorialReferences")
        .Link("TapToEdit", button(&Lair::TapToEdit))
        .Link("EquipSlots", object(&Lair::EquipSlots))
        .Link("Party", object(&Lair::Party))
        .Link("QuickplayPanel", object(&Lair::QuickplayPanel))
        .Link("BackButton", button(&Lair::BackButton))
        .Link("QuickPlayButton", button(&Lair::QuickPlayButton))
        .Link("MinionPanel", object(&Lair::MinionPanel))
        .Link("InventoryScrollView", [](Lair& c, Transform& t) { c.InventoryScrollView = t.GetGameObject()->GetComponent<Multiplayer::CustomScrollView>(); })
        .Link("SelectedMarker", [](Lair& c, Transform& t) { c.SelectedMarker = t.GetGameObject()->GetComponent<Platform::UI::Sprite>(); })
        .Link("CurrentFormationContainer", object(&Lair::CurrentFormationContainer))
        .Link("SellingContainer", object(&Lair::SellingContainer))
        .Link("CompareItemContainer", object(&Lair::CompareItemContainer))
        .Link("InventoryList", [](Lair& c, Transform& t) { c.InventoryList = t.GetGameObject()->GetComponent<Multiplayer::InventoryList>(); })
        .Link("ShopPanel", [](Lair& c, Transform& t) { c.ShopPanel = t.GetGameObject()->GetComponent<Multiplayer::MultiplayerShopPanel>(); });
    using Fight = MultiplayerFirstFightTutorialReferences;
    const auto fightButton = [](Platform::ObjectRef<UI::UIButtonEnhanced> Fight::* member) {
        return [member](Fight& c, Transform& t) { c.*member = t.GetGameObject()->GetComponent<UI::UIButtonEnhanced>(); };
    };
    // MultiplayerWinStreakTutorialScript also keeps a handle to this component, so a change to
    // these links can reach beyond the first fight.
    ComponentTypeRegistry::Register<Fight>("MultiplayerFirstFightTutorialReferences")
        .Link("BackButton", fightButton(&Fight::BackButton))
        .Link("EndBattleButton", fightButton(&Fight::EndBattleButton))
        .Link("ChooseFightButton", fightButton(&Fight::ChooseFightButton))
        .Link("ChooseSkipButton", fightButton(&Fight::ChooseSkipButton));
    using FreeCage = MultiplayerFreeChestTutorialScript;
    auto freeCage = ComponentTypeRegistry::Register<FreeCage>("MultiplayerFreeChestTutorialScript");
    // The type is registered under a Chest name while its step field says Cage; both spellings are
    // lookup strings and have to stay as the template has them.
    InterfaceTutorialTemplateFields::Script(freeCage)
        .Field("EnterShopStep", &FreeCage::EnterShopStep)
        .Field("CollectFreeCageStep", &FreeCage::CollectFreeCageStep)
        .Field("AnalyticsTutorialName", &FreeCage::AnalyticsTutorialName);
    using Lose = MultiplayerQuickplayLoseTutorialScript;
    auto lose = ComponentTypeRegistry::Register<Lose>("MultiplayerQuickplayLoseTutorialScript");
    // GenericArrow is linked as a whole object, whereas RightCenterAnchor is resolved to the
    // Widget on the linked object, because the two members hold different types.
    InterfaceTutorialTemplateFields::Script(lose)
        .Field("PlayAnotherTutorial", &Lose::PlayAnotherTutorial)
        .Field("ClickFightButtonStep", &Lose::ClickFightButtonStep)
        .Field("AnalyticsTutorialName", &Lose::AnalyticsTutorialName)
        .Link("GenericArrow", [](Lose& c, Transform& t) { c.GenericArrow = t.GetGameObject(); })
        .Link("RightCenterAnchor", [](Lose& c, Transform& t) { c.RightCenterAnchor = t.GetGameObject()->GetComponent<Platform::UI::Widget>(); });
    using Skip = MultiplayerQuickplaySkipTutorialScript;
    auto skip = ComponentTypeRegistry::Register<Skip>("MultiplayerQuickplaySkipTutorialScript");
    // ShowSkipButtonStep is the one step number this script exposes by itself; its arrow is linked
    // as an object, as in the lose tutorial.
    InterfaceTutorialTemplateFields::Script(skip)
        .Field("ShowSkipButtonStep", &Skip::ShowSkipButtonStep)
        .Field("PlayAnotherTutorial", &Skip::PlayAnotherTutorial)
        .Field("AnalyticsTutorialName", &Skip::AnalyticsTutorialName)
        .Link("GenericArrow", [](Skip& c, Transform& t) { c.GenericArrow = t.GetGameObject(); });
    using Streak = MultiplayerWinStreakTutorialScript;
    auto streak = ComponentTypeRegistry::Register<Streak>("MultiplayerWinStreakTutorialScript");
    // The five step numbers default to 0 to 4 in the order listed, so a template that adds or
    // moves a step has to set the ones that shift: a new step at index 1 would make
    // ClickFightButtonStep 2 and OpenCageStep 5. SLOT_ID, WinsBeforeTheChest and
    // NotchedScreenRightOffset are compile-time constants and cannot be set from a template.
    InterfaceTutorialTemplateFields::Script(streak)
        .Field("ShowStreaksStep", &Streak::ShowStreaksStep)
        .Field("ClickFightButtonStep", &Streak::ClickFightButtonStep)
        .Field("OpenCagePopupStep", &Streak::OpenCagePopupStep)
        .Field("UnlockCageStep", &Streak::UnlockCageStep)
        .Field("OpenCageStep", &Streak::OpenCageStep)
        .Field("PlayAnotherTutorial", &Streak::PlayAnotherTutorial)
        .Field("AnalyticsTutorialName", &Streak::AnalyticsTutorialName)
        .Link("RightMidAnchor", [](Streak& c, Transform& t) { c.RightMidAnchor = t.GetGameObject()->GetComponent<Platform::UI::Widget>(); })
        .Link("GenericArrow", [](Streak& c, Transform& t) { c.GenericArrow = t.GetGameObject(); });
    using Championship = MultiplayerChampionshipTutorialScript;
    auto championship = ComponentTypeRegistry::Register<Championship>("MultiplayerChampionshipTutorialScript");
    // The two animated arrows are resolved to their UISimplePosAnimator, so the script holds the
    // animator directly, while GenericArrow stays a plain object.
    InterfaceTutorialTemplateFields::Script(championship)
        .Field("ShowPanelStep", &Championship::ShowPanelStep)
        .Field("ClickLeaguePopupStep", &Championship::ClickLeaguePopupStep)
        .Field("ClickClosePopupButtonStep", &Championship::ClickClosePopupButtonStep)
        .Field("ClickFightButtonStep", &Championship::ClickFightButtonStep)
        .Field("ShowProgressBarStep", &Championship::ShowProgressBarStep)
        .Field("PlayAnotherTutorial", &Championship::PlayAnotherTutorial)
        .Field("AnalyticsTutorialName", &Championship::AnalyticsTutorialName)
        .Link("GenericArrow", [](Championship& c, Transform& t) { c.GenericArrow = t.GetGameObject(); })
        .Link("RewardArrow", [](Championship& c, Transform& t) { c.RewardArrow = t.GetGameObject()->GetComponent<UI::UISimplePosAnimator>(); })
        .Link("FightArrowAnimator",
              [](Championship& c, Transform& t) { c.FightArrowAnimator = t.GetGameObject()->GetComponent<UI::UISimplePosAnimator>(); });
    using Rematch = MultiplayerLoseAndRematchTutorialScript;
    // Does the same as the widget factory for the interface tutorial, repeated because its member
    // pointers belong to another class.
    const auto rematchWidget = [](Platform::ObjectRef<Platform::UI::Widget> Rematch::* member) {
        return [member](Rematch& c, Transform& t) { c.*member = t.GetGameObject()->GetComponent<Platform::UI::Widget>(); };
    };
    auto rematch = ComponentTypeRegistry::Register<Rematch>("MultiplayerLoseAndRematchTutorialScript");
    // No step number is registered among this script's own fields. Five of its links share their
    // names with the interface tutorial's, but they fill this class's members and are registered
    // separately.
    InterfaceTutorialTemplateFields::Script(rematch)
        .Field("PlayAnotherTutorial", &Rematch::PlayAnotherTutorial)
        .Field("AnalyticsTutorialName", &Rematch::AnalyticsTutorialName)
        .Link("ChestTexture", [](Rematch& c, Transform& t) { c.ChestTexture = t.GetGameObject()->GetComponent<Platform::UI::Texture>(); })
        .Link("ChestButton", [](Rematch& c, Transform& t) { c.ChestButton = t.GetGameObject()->GetComponent<UI::UIButtonEnhanced>(); })
        .Link("ChestCollectArrow", rematchWidget(&Rematch::ChestCollectArrow))
        .Link("CollectRewardArrow", rematchWidget(&Rematch::CollectRewardArrow))
        .Link("RightCenterAnchor", rematchWidget(&Rematch::RightCenterAnchor))
        .Link("GenericArrow", [](Rematch& c, Transform& t) { c.GenericArrow = t.GetGameObject(); });
    // The rematch template's chest; its next buttons go through the base's "InterfaceTutorialScript.NextStep".
    UI::UIClickAction::RegisterAction("MultiplayerLoseAndRematchTutorialScript.OnCollectChest", [](Platform::GameObject& target) {
        // The action needs its own registration although the interface tutorial has a method of
        // the same name: the lookup is by component type, so that tutorial's action would not find
        // this script.
        if (auto* script = target.GetComponent<Rematch>()) script->OnCollectChest();
    });
    using Hand = MultiplayerTutorialHandDrag;
    // This is a plain component, so Script is not involved. The two hand textures and the
    // direction flag are values set by field, while Hand is the Texture component found on the
    // linked object. The left and right positions are kept as whole objects.
    ComponentTypeRegistry::Register<Hand>("MultiplayerTutorialHandDrag")
        .Field("HandDownTexture", &Hand::HandDownTexture)
        .Field("HandUpTexture", &Hand::HandUpTexture)
        .Field("GoInOneDirection", &Hand::GoInOneDirection)
        .Link("Hand", [](Hand& c, Transform& t) { c.Hand = t.GetGameObject()->GetComponent<Platform::UI::Texture>(); })
        .Link("HandLeftPos", [](Hand& c, Transform& t) { c.HandLeftPos = t.GetGameObject(); })
        .Link("HandRightPos", [](Hand& c, Transform& t) { c.HandRightPos = t.GetGameObject(); });
}

}  // namespace Corvane::Tutorials
