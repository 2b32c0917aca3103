/*
 * Ties the names that lair tutorial templates use to C++ types, members and functions. Register
 * starts with the shared types, enters several tutorials itself and then calls a helper for each
 * remaining group. In a chain, Field binds a name to a member, Link gives a callback that stores
 * the object or component found at a transform, and LinkList does the same for a list of
 * transforms; no component is touched until those callbacks run. Click actions are registered
 * apart from the types, under names that lead to script methods.
 */
#include "tutorial/lair/LairTutorialTemplateTypes.h"

#include <vector>

#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"
#include "tutorial/engine/InterfaceTutorialTemplateFields.h"
#include "platform/ui/Texture.h"
#include "player/platform/ClassSkillsPostTutorialEventTracker.h"
#include "tutorial/lair/ClassSkillsTutorialReferences.h"
#include "tutorial/lair/ClassSkillsTutorialScript.h"
#include "tutorial/lair/CraftingTutorialReferences.h"
#include "tutorial/lair/CraftingTutorialScript.h"
#include "tutorial/lair/DynamicSkillTutorialReferences.h"
#include "tutorial/lair/DynamicSkillTutorialScript.h"
#include "tutorial/lair/DynamicSkillTutorialStarter.h"
#include "tutorial/lair/FirstBossDragFeedbackHandler.h"
#include "ui/UIButtonEnhanced.h"
#include "tutorial/lair/FirstBossReferences.h"
#include "tutorial/lair/FirstBossTutorialScript.h"
#include "tutorial/lair/InventoryTutorialReferences.h"
#include "tutorial/lair/InventoryTutorialScript.h"
#include "tutorial/lair/ItemSkinsTutorialReferences.h"
#include "tutorial/lair/ItemSkinsTutorialScript.h"
#include "tutorial/lair/MineralIntroductionTutorialReferences.h"
#include "tutorial/lair/MineralIntroductionTutorialScript.h"
#include "screens/map/worldmap/MapPanel.h"
#include "tutorial/lair/PlayAgainTutorialReferences.h"
#include "tutorial/lair/PlayAgainTutorialScript.h"
#include "tutorial/lair/PlayTutorialReferences.h"
#include "tutorial/lair/PlaythroughTutorialReferences.h"
#include "tutorial/lair/PlaythroughTutorialScript.h"
#include "tutorial/lair/GuildRaidTutorialReferences.h"
#include "tutorial/lair/GuildRaidTutorialScript.h"
#include "tutorial/lair/GuildTutorialReferences.h"
#include "tutorial/lair/GuildTutorialScript.h"
#include "tutorial/lair/MailboxTutorialReferences.h"
#include "tutorial/lair/MailboxTutorialScript.h"
#include "tutorial/lair/OptionalObjectivesTutorialReferences.h"
#include "tutorial/lair/OptionalObjectivesTutorialScript.h"
#include "tutorial/lair/PlayTutorialScript.h"
#include "tutorial/lair/PowerUpBossForHireTutorialScript.h"
#include "tutorial/lair/QuestsTutorialReferences.h"
#include "tutorial/lair/QuestsTutorialScript.h"
#include "tutorial/lair/RaidTutorialReferences.h"
#include "tutorial/lair/RaidTutorialScript.h"
#include "tutorial/lair/ShopBoosterTutorialReferences.h"
#include "tutorial/lair/ShopBoosterTutorialScript.h"
#include "ui/UIClickAction.h"

namespace Corvane::Tutorials {

// Has to run before a template that names these types is built, since a type can be found by name
// only once it is registered. The helpers rely on the shared registration made here and don't
// repeat it, so they are to be reached through this method and not on their own.
void LairTutorialTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    using Platform::Transform;
    InterfaceTutorialTemplateFields::RegisterShared();
    auto play = ComponentTypeRegistry::Register<PlayTutorialScript>("PlayTutorialScript");
    // The builder is kept in a local because Script takes it as an argument. The chain goes on
    // from what Script returns, so the fields below join the same script type. The other tutorial
    // scripts are registered in the same way.
    InterfaceTutorialTemplateFields::Script(play)
        .Field("MapButtonTutorialStepIndex", &PlayTutorialScript::MapButtonTutorialStepIndex)
        .Field("HowlingWoodsTutorialStepIndex", &PlayTutorialScript::HowlingWoodsTutorialStepIndex)
        .Field("QuestDescriptionStepIndex", &PlayTutorialScript::QuestDescriptionStepIndex)
        .Field("QuestLootStepIndex", &PlayTutorialScript::QuestLootStepIndex)
        .Field("PlayButtonTutorialStepIndex", &PlayTutorialScript::PlayButtonTutorialStepIndex);
    using References = PlayTutorialReferences;
    // The compiler checks the member used in a callback but not the string beside it, so a renamed
    // member still builds while its key must go on matching the templates. QuestDescriptionHolder
    // keeps the linked object itself, whereas QuestDescriptionPanel keeps the Panel component
    // found on its object; the two are separate links, and filling one does not fill the other.
    ComponentTypeRegistry::Register<References>("PlayTutorialReferences")
        .Link("MapButton", [](References& c, Transform& t) { c.MapButton = t.GetGameObject(); })
        .Link("QuestDescriptionHolder", [](References& c, Transform& t) { c.QuestDescriptionHolder = t.GetGameObject(); })
        .Link("QuestDescriptionPanel", [](References& c, Transform& t) { c.QuestDescriptionPanel = t.GetGameObject()->GetComponent<Platform::UI::Panel>(); })
        .Link("QuestLootHolder", [](References& c, Transform& t) { c.QuestLootHolder = t.GetGameObject(); })
        .Link("PlayButton", [](References& c, Transform& t) { c.PlayButton = t.GetGameObject(); });
    auto playthrough = ComponentTypeRegistry::Register<PlaythroughTutorialScript>("PlaythroughTutorialScript");
    // Two steps of this tutorial have indices of their own. They are bound as members, so the step
    // order can be changed in the template without touching the code.
    InterfaceTutorialTemplateFields::Script(playthrough)
        .Field("ClickMapIndex", &PlaythroughTutorialScript::ClickMapIndex)
        .Field("ChangeModeIndex", &PlaythroughTutorialScript::ChangeModeIndex);
    // MapButton is a key of other references types too. Keys are entered on the builder of one
    // type, so equal names under different types stay apart.
    ComponentTypeRegistry::Register<PlaythroughTutorialReferences>("PlaythroughTutorialReferences")
        .Link("MapButton", [](PlaythroughTutorialReferences& c, Transform& t) { c.MapButton = t.GetGameObject(); });
    auto playAgain = ComponentTypeRegistry::Register<PlayAgainTutorialScript>("PlayAgainTutorialScript");
    InterfaceTutorialTemplateFields::Script(playAgain)
        .Field("MapButtonTutorialStepIndex", &PlayAgainTutorialScript::MapButtonTutorialStepIndex)
        .Field("WailingCavernsTutorialStepIndex", &PlayAgainTutorialScript::WailingCavernsTutorialStepIndex)
        .Field("QuestDescriptionStepIndex", &PlayAgainTutorialScript::QuestDescriptionStepIndex)
        .Field("PlayButtonTutorialStepIndex", &PlayAgainTutorialScript::PlayButtonTutorialStepIndex);
    // The template's play control cannot link the world map's own play button: it ends the tutorial and
    // plays the chosen level, as the lifted button would.
    UI::UIClickAction::RegisterAction("PlayAgainTutorialScript.PlayButtonPressed", [](Platform::GameObject& target) {
        // The script is looked for on the target object itself, so the action has to be aimed at
        // the object that carries the script and not at the pressed control.
        auto* script = target.GetComponent<PlayAgainTutorialScript>();
        // Without the script the map is left alone too, so the press does not open a level.
        if (script == nullptr) return;
        script->PlayButtonPressed();
        // The script hears of the press before the map acts on it. The map panel is looked up only
        // now and may be missing, in which case the press ends with the script.
        if (auto* map = GUI::WorldMap::MapPanel::Instance()) map->PlayButton();
    });
    using Again = PlayAgainTutorialReferences;
    // Only QuestDescriptionPanel asks its object for a component; the other links keep the object
    // as it is, even where the name speaks of a button.
    ComponentTypeRegistry::Register<Again>("PlayAgainTutorialReferences")
        .Link("MapButton", [](Again& c, Transform& t) { c.MapButton = t.GetGameObject(); })
        .Link("WailingCavernsButton", [](Again& c, Transform& t) { c.WailingCavernsButton = t.GetGameObject(); })
        .Link("QuestDescriptionHolder", [](Again& c, Transform& t) { c.QuestDescriptionHolder = t.GetGameObject(); })
        .Link("QuestDescriptionPanel", [](Again& c, Transform& t) { c.QuestDescriptionPanel = t.GetGameObject()->GetComponent<Platform::UI::Panel>(); })
        .Link("PlayButton", [](Again& c, Transform& t) { c.PlayButton = t.GetGameObject(); });
    using Skills = ClassSkillsTutorialScript;
    // Builds a link callback from a member pointer: object(&Skills::UnlockButtonArrow) gives a
    // function that, handed a component and a transform, stores the transform's object in that
    // component's UnlockButtonArrow. It accepts only members that refer to a game object, which is
    // why ActiveSkillsHighlight, filled with a Widget, has its callback written out below.
    const auto object = [](Platform::ObjectRef<Platform::GameObject> Skills::* member) {
        // The member pointer is captured by value because the callback is used after this call has
        // returned; a captured reference to the parameter would dangle by then.
        return [member](Skills& c, Transform& t) { c.*member = t.GetGameObject(); };
    };
    auto skills = ComponentTypeRegistry::Register<Skills>("ClassSkillsTutorialScript");
    // Fields and links of one script share a chain here: the steps are bound as members, the
    // arrows as objects in the template. PlayButton sits among the fields, unlike the PlayButton
    // of the references types above, which is a link. The keys repeat the members' spelling to the
    // letter, as in PassiveHilightArrow, and a respelt key would no longer match templates written
    // with this one.
    InterfaceTutorialTemplateFields::Script(skills)
        .Field("BossButtonStep", &Skills::BossButtonStep)
        .Field("SkillPointsStep", &Skills::SkillPointsStep)
        .Field("PassiveSkillsStep", &Skills::PassiveSkillsStep)
        .Field("SkillLevelStep", &Skills::SkillLevelStep)
        .Field("ActiveSkillsStep", &Skills::ActiveSkillsStep)
        .Field("SkillDescriptionStep", &Skills::SkillDescriptionStep)
        .Field("SkillLearnStep", &Skills::SkillLearnStep)
        .Field("SkillResetStep", &Skills::SkillResetStep)
        .Field("LearnPassiveSkillsStep", &Skills::LearnPassiveSkillsStep)
        .Field("SelectActiveSkillsStep", &Skills::SelectActiveSkillsStep)
        .Field("LearnActiveSkillsStep", &Skills::LearnActiveSkillsStep)
        .Field("BackButtonStep", &Skills::BackButtonStep)
        .Field("PlayMapButtonStep", &Skills::PlayMapButtonStep)
        .Field("SelectWaillingCavernsStep", &Skills::SelectWaillingCavernsStep)
        .Field("PlayButton", &Skills::PlayButton)
        .Link("PassiveHilightArrow", object(&Skills::PassiveHilightArrow))
        .Link("UnlockButtonArrow", object(&Skills::UnlockButtonArrow))
        .Link("ActiveSkillArrow", object(&Skills::ActiveSkillArrow))
        .Link("GenericArrowTransform", object(&Skills::GenericArrowTransform))
        .Link("ActiveSkillsHighlight", [](Skills& c, Transform& t) { c.ActiveSkillsHighlight = t.GetGameObject()->GetComponent<Platform::UI::Widget>(); });
    // The screen's checklist after the tutorial: the tutorial manager adds it to an object of its own
    // when the script finishes, and a template may carry it under its name as well.
    ComponentTypeRegistry::Register<Analytics::ClassSkillsPostTutorialEventTracker>("ClassSkillsPostTutorialEventTracker");
    using SkillReferences = ClassSkillsTutorialReferences;
    // A pointer to member carries its class in its type, so the helper made for the script can't
    // serve its references and a like one is made for them.
    const auto one = [](Platform::ObjectRef<Platform::GameObject> SkillReferences::* member) {
        return [member](SkillReferences& c, Transform& t) { c.*member = t.GetGameObject(); };
    };
    // The counterpart for members that hold several objects. It goes with LinkList, whose callback
    // takes all the transforms at once, so the member is replaced as a whole.
    const auto many = [](SkillReferences::Objects SkillReferences::* member) {
        return [member](SkillReferences& c, const std::vector<Transform*>& list) {
            (c.*member).clear();
            // The member was emptied just before, so a second pass replaces the entries and does
            // not add to them: two old entries and a list of three leave three. Order and
            // duplicates are kept as given, an empty list leaves the member empty, and the
            // pointers in the list must not be null.
            for (Transform* t : list) (c.*member).emplace_back(t->GetGameObject());
        };
    };
    // Stores the button component and not the object. Only the linked object is searched, so the
    // link has to name the very object that carries the UIButtonEnhanced and not a parent of it.
    const auto button = [](Platform::ObjectRef<UI::UIButtonEnhanced> SkillReferences::* member) {
        return [member](SkillReferences& c, Transform& t) { c.*member = t.GetGameObject()->GetComponent<UI::UIButtonEnhanced>(); };
    };
    // The choice between Link and LinkList follows the member's type: BossButton is a list here,
    // though a single object in the crafting references. PlayButtonTransform and PlayButtonButton
    // are two links, one keeping an object and the other a button component, so a template has to
    // give both.
    ComponentTypeRegistry::Register<SkillReferences>("ClassSkillsTutorialReferences")
        .LinkList("BossButton", many(&SkillReferences::BossButton))
        .Link("SkillPointsWindow", one(&SkillReferences::SkillPointsWindow))
        .LinkList("PassiveSkills", many(&SkillReferences::PassiveSkills))
        .LinkList("SkillDescriptionWindow", many(&SkillReferences::SkillDescriptionWindow))
        .Link("SkillLevelWindow", one(&SkillReferences::SkillLevelWindow))
        .Link("BuyButton", one(&SkillReferences::BuyButton))
        .Link("ResetButton", one(&SkillReferences::ResetButton))
        .LinkList("ActiveSkills", many(&SkillReferences::ActiveSkills))
        .Link("BackButton", one(&SkillReferences::BackButton))
        .Link("PlayButtonTransform", one(&SkillReferences::PlayButtonTransform))
        .Link("PlayButtonButton", button(&SkillReferences::PlayButtonButton))
        .Link("LairWorldMapState", one(&SkillReferences::LairWorldMapState))
        .Link("MapButtonInnerButton", button(&SkillReferences::MapButtonInnerButton));
    auto dynamicSkill = ComponentTypeRegistry::Register<DynamicSkillTutorialScript>("DynamicSkillTutorialScript");
    // This script adds no fields or links of its own, so the result of Script is not chained
    // further.
    InterfaceTutorialTemplateFields::Script(dynamicSkill);
    // Unlike the other references types here, this one takes plain values and no links: the items
    // are given by index and the button by name, so finding the actual objects is left to code
    // that runs later.
    ComponentTypeRegistry::Register<DynamicSkillTutorialReferences>("DynamicSkillTutorialReferences")
        .Field("SkillItemIndex", &DynamicSkillTutorialReferences::SkillItemIndex)
        .Field("SkillButtonName", &DynamicSkillTutorialReferences::SkillButtonName)
        .Field("BallArrowItemIndex", &DynamicSkillTutorialReferences::BallArrowItemIndex);
    // Registered by name alone: the starter can be placed in a template but takes no values from
    // it here.
    ComponentTypeRegistry::Register<DynamicSkillTutorialStarter>("DynamicSkillTutorialStarter");
    auto firstBoss = ComponentTypeRegistry::Register<FirstBossTutorialScript>("FirstBossTutorialScript");
    // The two input blockers are linked on the script itself and not on its references type, so
    // they are given in the script's own template entry, next to its step indices.
    InterfaceTutorialTemplateFields::Script(firstBoss)
        .Link("RaceInputBlocker", [](FirstBossTutorialScript& c, Transform& t) { c.RaceInputBlocker = t.GetGameObject(); })
        .Link("ClassInputBlocker", [](FirstBossTutorialScript& c, Transform& t) { c.ClassInputBlocker = t.GetGameObject(); })
        .Field("NavigateRaceTutorialIndex", &FirstBossTutorialScript::NavigateRaceTutorialIndex)
        .Field("SelectRaceTutorialIndex", &FirstBossTutorialScript::SelectRaceTutorialIndex)
        .Field("SelectClassTutorialIndex", &FirstBossTutorialScript::SelectClassTutorialIndex)
        .Field("NameCreationTutorialIndex", &FirstBossTutorialScript::NameCreationTutorialIndex)
        .Field("CharSelectionTutorialIndex", &FirstBossTutorialScript::CharSelectionTutorialIndex);
    using Hand = FirstBossDragFeedbackHandler;
    // Serves the members that refer to a Texture component on a linked object. HandDownTexture and
    // HandUpTexture don't go through it; they are bound as fields below.
    const auto texture = [](Platform::ObjectRef<Platform::UI::Texture> Hand::* member) {
        return [member](Hand& c, Transform& t) { c.*member = t.GetGameObject()->GetComponent<Platform::UI::Texture>(); };
    };
    // Hand is both the local alias for the handler type and the name of one of its members, so
    // &Hand::Hand is the member. The two position links keep whole objects, so where those are at
    // the time can be read from them later.
    ComponentTypeRegistry::Register<Hand>("FirstBossDragFeedbackHandler")
        .Field("HandDownTexture", &Hand::HandDownTexture)
        .Field("HandUpTexture", &Hand::HandUpTexture)
        .Link("Hand", texture(&Hand::Hand))
        .Link("Line01", texture(&Hand::Line01))
        .Link("Line02", texture(&Hand::Line02))
        .Link("HandLeftPos", [](Hand& c, Transform& t) { c.HandLeftPos = t.GetGameObject(); })
        .Link("HandRightPos", [](Hand& c, Transform& t) { c.HandRightPos = t.GetGameObject(); });
    using Boss = FirstBossReferences;
    // The same kind of factory once more, for the first boss references. The factories in this
    // function need different names because they live in one scope.
    const auto link = [](Platform::ObjectRef<Platform::GameObject> Boss::* member) {
        return [member](Boss& c, Transform& t) { c.*member = t.GetGameObject(); };
    };
    // Every link here stores a plain object, NameCreationPanel included, in spite of its name. A
    // new link to a component can't use this factory and needs one that calls GetComponent.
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
    // A helper's name doesn't give all that it registers: RegisterCrafting also enters the mineral
    // introduction and quests tutorials, RegisterInventory the item skins tutorial and
    // RegisterGuild the guild raid tutorial. The helpers pass nothing to one another; each makes
    // its own builders and callbacks. A helper left out here would leave its types and click
    // actions unknown by name.
    RegisterShop();
    RegisterPowerUps();
    RegisterOptionalObjectives();
    RegisterMailbox();
    RegisterGuild();
    RegisterInventory();
    RegisterCrafting();
    RegisterRaid();
}

void LairTutorialTemplateTypes::RegisterGuild() {
    using Platform::ComponentTypeRegistry;
    using Platform::Transform;
    auto guild = ComponentTypeRegistry::Register<GuildTutorialScript>("GuildTutorialScript");
    // The arrow is linked on the script while the button it can point at is on the references type
    // below, so the two come from separate components.
    InterfaceTutorialTemplateFields::Script(guild)
        .Link("GenericArrowTransform", [](GuildTutorialScript& c, Transform& t) { c.GenericArrowTransform = t.GetGameObject(); })
        .Field("OpenGuildIndex", &GuildTutorialScript::OpenGuildIndex)
        .Field("BackButtonStep", &GuildTutorialScript::BackButtonStep);
    // The references are a type of their own, so they can sit on another object than the script,
    // such as one in the screen.
    ComponentTypeRegistry::Register<GuildTutorialReferences>("GuildTutorialReferences")
        .Link("GuildButton", [](GuildTutorialReferences& c, Transform& t) { c.GuildButton = t.GetGameObject(); });
    auto raid = ComponentTypeRegistry::Register<GuildRaidTutorialScript>("GuildRaidTutorialScript");
    // RankingInxed and DonationTicketIndice are spelt alike in key and member. The string is the
    // half that templates depend on, so it has to stay even if the member is renamed.
    InterfaceTutorialTemplateFields::Script(raid)
        .Field("RankingInxed", &GuildRaidTutorialScript::RankingInxed)
        .Field("DonationTicketIndice", &GuildRaidTutorialScript::DonationTicketIndice)
        .Field("OpenRaidIndex", &GuildRaidTutorialScript::OpenRaidIndex);
    using Raid = GuildRaidTutorialReferences;
    // Raid stands for the guild raid's references in this function, while in RegisterRaid the same
    // alias names a script. Both aliases end with their function, so code moved from one to the
    // other would bind to a different type.
    ComponentTypeRegistry::Register<Raid>("GuildRaidTutorialReferences")
        .Link("RankingButton", [](Raid& c, Transform& t) { c.RankingButton = t.GetGameObject(); })
        .Link("DonationTicket", [](Raid& c, Transform& t) { c.DonationTicket = t.GetGameObject(); })
        .Link("GuildRaidButton", [](Raid& c, Transform& t) { c.GuildRaidButton = t.GetGameObject(); });
}

void LairTutorialTemplateTypes::RegisterMailbox() {
    using Platform::ComponentTypeRegistry;
    using Platform::Transform;
    using Mailbox = MailboxTutorialScript;
    auto mailbox = ComponentTypeRegistry::Register<Mailbox>("MailboxTutorialScript");
    // Three steps are told apart by index. The last of them goes with the collecting of a message,
    // which reaches the script through the click action below and not through a field.
    InterfaceTutorialTemplateFields::Script(mailbox)
        .Field("MailboxButtonTutorialStepIndex", &Mailbox::MailboxButtonTutorialStepIndex)
        .Field("SelectMessageTutorialStepIndex", &Mailbox::SelectMessageTutorialStepIndex)
        .Field("CollectMessageTutorialStepIndex", &Mailbox::CollectMessageTutorialStepIndex);
    // A click action is not entered on a type's builder, so its name carries the script's name in
    // front. That keeps equal method names apart: PlayButtonPressed is registered for three
    // different scripts.
    UI::UIClickAction::RegisterAction("MailboxTutorialScript.OnMessageCollected", [](Platform::GameObject& target) {
        // A target without the script is passed over silently, so a control aimed at the wrong
        // object shows up as a press that does nothing.
        if (auto* script = target.GetComponent<Mailbox>()) script->OnMessageCollected();
    });
    using References = MailboxTutorialReferences;
    // MailboxPanel is kept as an object here, not as a Panel component as the quest description
    // panels are.
    ComponentTypeRegistry::Register<References>("MailboxTutorialReferences")
        .Link("MailboxPanel", [](References& c, Transform& t) { c.MailboxPanel = t.GetGameObject(); })
        .Link("MailboxButton", [](References& c, Transform& t) { c.MailboxButton = t.GetGameObject(); })
        .Link("MailboxCollectButton", [](References& c, Transform& t) { c.MailboxCollectButton = t.GetGameObject(); });
}

void LairTutorialTemplateTypes::RegisterOptionalObjectives() {
    using Platform::ComponentTypeRegistry;
    using Platform::Transform;
    using Objectives = OptionalObjectivesTutorialScript;
    auto objectives = ComponentTypeRegistry::Register<Objectives>("OptionalObjectivesTutorialScript");
    // The indices are independent of one another: nothing here checks that they are in range,
    // distinct or in order, so that is up to the template and the script that reads them.
    InterfaceTutorialTemplateFields::Script(objectives)
        .Field("MapButtonStepIndex", &Objectives::MapButtonStepIndex)
        .Field("CursedChapelTutorialStepIndex", &Objectives::CursedChapelTutorialStepIndex)
        .Field("QuestDescriptionStepIndex", &Objectives::QuestDescriptionStepIndex)
        .Field("PlayButtonTutorialStepIndex", &Objectives::PlayButtonTutorialStepIndex);
    // Only the script is told of the press. The play again tutorial's action also calls PlayButton
    // on the map panel; this one does not, so the two are not interchangeable.
    UI::UIClickAction::RegisterAction("OptionalObjectivesTutorialScript.PlayButtonPressed", [](Platform::GameObject& target) {
        if (auto* script = target.GetComponent<Objectives>()) script->PlayButtonPressed();
    });
    using References = OptionalObjectivesTutorialReferences;
    // Holder and panel are again two links, one for an object and one for the Panel component on
    // an object. A template may point both at the same object if that object carries the Panel.
    ComponentTypeRegistry::Register<References>("OptionalObjectivesTutorialReferences")
        .Link("MapButton", [](References& c, Transform& t) { c.MapButton = t.GetGameObject(); })
        .Link("QuestDescriptionHolder", [](References& c, Transform& t) { c.QuestDescriptionHolder = t.GetGameObject(); })
        .Link("QuestDescriptionPanel", [](References& c, Transform& t) { c.QuestDescriptionPanel = t.GetGameObject()->GetComponent<Platform::UI::Panel>(); })
        .Link("PlayButton", [](References& c, Transform& t) { c.PlayButton = t.GetGameObject(); });
}

void LairTutorialTemplateTypes::RegisterPowerUps() {
    using Platform::ComponentTypeRegistry;
    using PowerUps = PowerUpBossForHireTutorialScript;
    auto powerUps = ComponentTypeRegistry::Register<PowerUps>("PowerUpBossForHireTutorialScript");
    // This tutorial has no references type and no links here, which is why the function needs no
    // Transform alias. What it takes from the template is a set of values bound as fields.
    InterfaceTutorialTemplateFields::Script(powerUps)
        .Field("PowerUpsStep", &PowerUps::PowerUpsStep)
        .Field("PowerUpsAlertStep", &PowerUps::PowerUpsAlertStep)
        .Field("PowerUpsStepNext", &PowerUps::PowerUpsStepNext)
        .Field("PotionStep", &PowerUps::PotionStep)
        .Field("LuckyCharmStep", &PowerUps::LuckyCharmStep)
        .Field("BossForHireBossListStep", &PowerUps::BossForHireBossListStep)
        .Field("BossForHireNextStep", &PowerUps::BossForHireNextStep);
    // The method is called from the template's control by this name, so renaming OnPowerUpNext in
    // the code leaves the string as it is, or the control loses its action.
    UI::UIClickAction::RegisterAction("PowerUpBossForHireTutorialScript.OnPowerUpNext", [](Platform::GameObject& target) {
        if (auto* script = target.GetComponent<PowerUps>()) script->OnPowerUpNext();
    });
}

void LairTutorialTemplateTypes::RegisterCrafting() {
    using Platform::ComponentTypeRegistry;
    using Platform::Transform;
    using Crafting = CraftingTutorialScript;
    auto crafting = ComponentTypeRegistry::Register<Crafting>("CraftingTutorialScript");
    // Not all the step keys end in Step: RecipesItemSetMenu, CraftGiveMinerals and PlayButton are
    // bound in the same manner as their neighbours. A search for the ending alone would therefore
    // miss some when steps are added or renumbered.
    InterfaceTutorialTemplateFields::Script(crafting)
        .Link("GenericArrowTransform", [](Crafting& c, Transform& t) { c.GenericArrowTransform = t.GetGameObject(); })
        .Field("CraftButtonStep", &Crafting::CraftButtonStep)
        .Field("RecipeLoadingStep", &Crafting::RecipeLoadingStep)
        .Field("RecipesFilterListPanelStep", &Crafting::RecipesFilterListPanelStep)
        .Field("RecipesRemainingStep", &Crafting::RecipesRemainingStep)
        .Field("RecipesSelectItemStep", &Crafting::RecipesSelectItemStep)
        .Field("RecipesItemSetScreenStep", &Crafting::RecipesItemSetScreenStep)
        .Field("RecipesItemSetMenu", &Crafting::RecipesItemSetMenu)
        .Field("RecipeChapterListStep", &Crafting::RecipeChapterListStep)
        .Field("RecipeItemStatsStep", &Crafting::RecipeItemStatsStep)
        .Field("RecipeCraftButtonStep", &Crafting::RecipeCraftButtonStep)
        .Field("CraftMineralSlotsStep", &Crafting::CraftMineralSlotsStep)
        .Field("CraftMineralListStep", &Crafting::CraftMineralListStep)
        .Field("CraftGiveMinerals", &Crafting::CraftGiveMinerals)
        .Field("CraftDragMineralsStep", &Crafting::CraftDragMineralsStep)
        .Field("CraftItemStatsStep", &Crafting::CraftItemStatsStep)
        .Field("BackButtonStep", &Crafting::BackButtonStep)
        .Field("PlayMapButtonStep", &Crafting::PlayMapButtonStep)
        .Field("SelectWaillingCavernsStep", &Crafting::SelectWaillingCavernsStep)
        .Field("PlayButton", &Crafting::PlayButton);
    // The action leads to a public method of the script, so a press on a template control takes
    // the same path as a call from code.
    UI::UIClickAction::RegisterAction("CraftingTutorialScript.CraftButtonPressed", [](Platform::GameObject& target) {
        if (auto* script = target.GetComponent<Crafting>()) script->CraftButtonPressed();
    });
    using References = CraftingTutorialReferences;
    // Stores the linked object itself. Its parameter type rejects members of another kind at
    // compile time, so an object link can't be given a Panel member by mistake.
    const auto one = [](Platform::ObjectRef<Platform::GameObject> References::* member) {
        return [member](References& c, Transform& t) { c.*member = t.GetGameObject(); };
    };
    // Looks for the Panel on the linked object itself. GetComponent can come back with null, as
    // the click actions allow for, so code that reads a panel member has to be ready for an empty
    // reference.
    const auto panel = [](Platform::ObjectRef<Platform::UI::Panel> References::* member) {
        return [member](References& c, Transform& t) { c.*member = t.GetGameObject()->GetComponent<Platform::UI::Panel>(); };
    };
    // RecipesList and RecipesListPanel are linked separately, as are CraftMineralList and its
    // panel: the first of each pair gives the object, the second its Panel. RecipesFilterListPanel
    // has no object link beside it.
    ComponentTypeRegistry::Register<References>("CraftingTutorialReferences")
        .Link("BossButton", one(&References::BossButton))
        .Link("RecipesList", one(&References::RecipesList))
        .Link("RecipesListPanel", panel(&References::RecipesListPanel))
        .Link("RecipesFilterListPanel", panel(&References::RecipesFilterListPanel))
        .Link("RecipeSetBonuses", one(&References::RecipeSetBonuses))
        .Link("RecipeItemStats", one(&References::RecipeItemStats))
        .Link("RecipeCraftButton", one(&References::RecipeCraftButton))
        .LinkList("CraftMineralSlots",
                  [](References& c, const std::vector<Transform*>& list) {
                      // Emptied first, so a repeated link replaces the slots instead of doubling
                      // them. The callback is written out because a single member needs it; one
                      // and panel above handle one transform, not a list.
                      c.CraftMineralSlots.clear();
                      for (Transform* t : list) c.CraftMineralSlots.emplace_back(t->GetGameObject());
                  })
        .Link("CraftMineralList", one(&References::CraftMineralList))
        .Link("CraftMineralListPanel", panel(&References::CraftMineralListPanel))
        .Link("CraftItemStats", one(&References::CraftItemStats))
        .Link("DroppedLevels", one(&References::DroppedLevels));
    using Minerals = MineralIntroductionTutorialScript;
    auto minerals = ComponentTypeRegistry::Register<Minerals>("MineralIntroductionTutorialScript");
    // The mineral introduction shares this function with crafting but is a script of its own, with
    // its own indices. MapButtonTutorialStepIndex here has nothing to do with the field of that
    // name on the play tutorial.
    InterfaceTutorialTemplateFields::Script(minerals)
        .Field("MapButtonTutorialStepIndex", &Minerals::MapButtonTutorialStepIndex)
        .Field("WailingCavernsTutorialStepIndex", &Minerals::WailingCavernsTutorialStepIndex)
        .Field("QuestLootStepIndex", &Minerals::QuestLootStepIndex)
        .Field("PlayButtonTutorialStepIndex", &Minerals::PlayButtonTutorialStepIndex);
    // As with the optional objectives, the press goes to the script alone and the map's PlayButton
    // is not called from here.
    UI::UIClickAction::RegisterAction("MineralIntroductionTutorialScript.PlayButtonPressed", [](Platform::GameObject& target) {
        if (auto* script = target.GetComponent<Minerals>()) script->PlayButtonPressed();
    });
    using MineralReferences = MineralIntroductionTutorialReferences;
    // Named link because one already stands for the crafting references in this scope, and that
    // helper takes members of that class only.
    const auto link = [](Platform::ObjectRef<Platform::GameObject> MineralReferences::* member) {
        return [member](MineralReferences& c, Transform& t) { c.*member = t.GetGameObject(); };
    };
    // QuestLootPanel has its callback written out: link stores objects, and the panel helper above
    // is tied to the crafting references. A further panel in this type would be a reason for a
    // helper of its own.
    ComponentTypeRegistry::Register<MineralReferences>("MineralIntroductionTutorialReferences")
        .Link("MapButton", link(&MineralReferences::MapButton))
        .Link("WailingCavernsButton", link(&MineralReferences::WailingCavernsButton))
        .Link("QuestLootHolder", link(&MineralReferences::QuestLootHolder))
        .Link("QuestLootPanel", [](MineralReferences& c, Transform& t) { c.QuestLootPanel = t.GetGameObject()->GetComponent<Platform::UI::Panel>(); })
        .Link("PlayButton", link(&MineralReferences::PlayButton));
    using Quests = QuestsTutorialScript;
    auto quests = ComponentTypeRegistry::Register<Quests>("QuestsTutorialScript");
    // The arrow is a link to an object, while the steps, PlayButton among them, are fields.
    // Several keys, such as BackButtonStep and PlayMapButtonStep, recur in the crafting, inventory
    // and class skills scripts, but each is bound to a member of its own class.
    InterfaceTutorialTemplateFields::Script(quests)
        .Link("GenericArrowTransform", [](Quests& c, Transform& t) { c.GenericArrowTransform = t.GetGameObject(); })
        .Field("QuestsButtonTutorialStep", &Quests::QuestsButtonTutorialStep)
        .Field("DailyRewardsButtonTutorialStep", &Quests::DailyRewardsButtonTutorialStep)
        .Field("DailyRewardsSelectTutorialStep", &Quests::DailyRewardsSelectTutorialStep)
        .Field("DailyRewardsCollectButtonTutorialStep", &Quests::DailyRewardsCollectButtonTutorialStep)
        .Field("DailyRewardsCollectAnimationTutorialStep", &Quests::DailyRewardsCollectAnimationTutorialStep)
        .Field("AchievementsButtonTutorialStep", &Quests::AchievementsButtonTutorialStep)
        .Field("BackButtonStep", &Quests::BackButtonStep)
        .Field("PlayMapButtonStep", &Quests::PlayMapButtonStep)
        .Field("SelectWaillingCavernsStep", &Quests::SelectWaillingCavernsStep)
        .Field("PlayButton", &Quests::PlayButton);
    using QuestReferences = QuestsTutorialReferences;
    // The third object helper of this function, again because its member pointers belong to a
    // different class.
    const auto quest = [](Platform::ObjectRef<Platform::GameObject> QuestReferences::* member) {
        return [member](QuestReferences& c, Transform& t) { c.*member = t.GetGameObject(); };
    };
    // These links cover the buttons of the quests screens; the references type takes no indices,
    // which are held by the script registered above.
    ComponentTypeRegistry::Register<QuestReferences>("QuestsTutorialReferences")
        .Link("QuestsButton", quest(&QuestReferences::QuestsButton))
        .Link("DailyRewardsButton", quest(&QuestReferences::DailyRewardsButton))
        .Link("DailyRewardsCollectButton", quest(&QuestReferences::DailyRewardsCollectButton))
        .Link("AchievementsButton", quest(&QuestReferences::AchievementsButton));
}

void LairTutorialTemplateTypes::RegisterInventory() {
    using Platform::ComponentTypeRegistry;
    using Platform::Transform;
    using Inventory = InventoryTutorialScript;
    auto inventory = ComponentTypeRegistry::Register<Inventory>("InventoryTutorialScript");
    // SpeakersPanel is linked as an object on the script, next to the arrow, and not on the
    // references. The three selling steps after StartSelling have an index each, so an added step
    // in between means a new field here, a new member and a new value in the template.
    InterfaceTutorialTemplateFields::Script(inventory)
        .Link("GenericArrowTransform", [](Inventory& c, Transform& t) { c.GenericArrowTransform = t.GetGameObject(); })
        .Link("SpeakersPanel", [](Inventory& c, Transform& t) { c.SpeakersPanel = t.GetGameObject(); })
        .Field("BossButtonTutorialStepIndex", &Inventory::BossButtonTutorialStepIndex)
        .Field("BossFrameTutorialStepIndex", &Inventory::BossFrameTutorialStepIndex)
        .Field("StatsFrameTutorialStepIndex", &Inventory::StatsFrameTutorialStepIndex)
        .Field("ItemListTutorialStepIndex", &Inventory::ItemListTutorialStepIndex)
        .Field("SelectItemTutorialStepIndex", &Inventory::SelectItemTutorialStepIndex)
        .Field("EquipItemTutorialStepIndex", &Inventory::EquipItemTutorialStepIndex)
        .Field("ExpandInventoryTutorialStepIndex", &Inventory::ExpandInventoryTutorialStepIndex)
        .Field("ExpandInventoryConfirmTutorialStepIndex", &Inventory::ExpandInventoryConfirmTutorialStepIndex)
        .Field("GiveScrapsTutorialStepIndex", &Inventory::GiveScrapsTutorialStepIndex)
        .Field("StartSellingTutorialStepIndex", &Inventory::StartSellingTutorialStepIndex)
        .Field("SelectSellingItemsTutorialStepIndex", &Inventory::SelectSellingItemsTutorialStepIndex)
        .Field("ConfirmSellingTutorialStepIndex", &Inventory::ConfirmSellingTutorialStepIndex)
        .Field("ConfirmPopupSellingTutorialStepIndex", &Inventory::ConfirmPopupSellingTutorialStepIndex)
        .Field("FinalInventoryStep", &Inventory::FinalInventoryStep)
        .Field("BackButtonStep", &Inventory::BackButtonStep)
        .Field("PlayMapButtonStep", &Inventory::PlayMapButtonStep)
        .Field("SelectWaillingCavernsStep", &Inventory::SelectWaillingCavernsStep)
        .Field("PlayButton", &Inventory::PlayButton);
    using References = InventoryTutorialReferences;
    // For single objects only; the two list members below need callbacks that take the whole list.
    const auto one = [](Platform::ObjectRef<Platform::GameObject> References::* member) {
        return [member](References& c, Transform& t) { c.*member = t.GetGameObject(); };
    };
    ComponentTypeRegistry::Register<References>("InventoryTutorialReferences")
        .LinkList("BossButton",
                  [](References& c, const std::vector<Transform*>& list) {
                      // The old entries go before the new ones are added, so linking again can't
                      // leave buttons from an earlier pass at the front.
                      c.BossButton.clear();
                      for (Transform* t : list) c.BossButton.emplace_back(t->GetGameObject());
                  })
        .Link("BossFrameWindow", one(&References::BossFrameWindow))
        .Link("StatsFrameWindow", one(&References::StatsFrameWindow))
        .Link("InventoryFrameWindow", one(&References::InventoryFrameWindow))
        .LinkList("InventoryFramePanels",
                  [](References& c, const std::vector<Transform*>& list) {
                      c.InventoryFramePanels.clear();
                      // No entry is filtered out: four linked objects give four entries even when
                      // one of them has no Panel. Positions therefore match the template's list,
                      // and a reader has to test each entry before using it.
                      for (Transform* t : list) c.InventoryFramePanels.emplace_back(t->GetGameObject()->GetComponent<Platform::UI::Panel>());
                  })
        .Link("SellingStartButton", one(&References::SellingStartButton))
        .Link("SellingConfirmButton", one(&References::SellingConfirmButton));
    auto skins = ComponentTypeRegistry::Register<ItemSkinsTutorialScript>("ItemSkinsTutorialScript");
    // The bound member starts at 0, so a value that is not set points at the first item. The range
    // is not checked here but in the script's Awake, which lifts nothing when the index falls
    // outside its items.
    InterfaceTutorialTemplateFields::Script(skins).Field("ToggleSkinsIndex", &ItemSkinsTutorialScript::ToggleSkinsIndex);
    // The script's Awake tests this container once and lifts it only if it is set, so the link has
    // to be filled before that Awake runs. One filled later is not picked up.
    ComponentTypeRegistry::Register<ItemSkinsTutorialReferences>("ItemSkinsTutorialReferences")
        .Link("ItemSkinsButtonContainer", [](ItemSkinsTutorialReferences& c, Transform& t) { c.ItemSkinsButtonContainer = t.GetGameObject(); });
}

void LairTutorialTemplateTypes::RegisterShop() {
    using Platform::ComponentTypeRegistry;
    using Platform::Transform;
    using Shop = ShopBoosterTutorialScript;
    auto shop = ComponentTypeRegistry::Register<Shop>("ShopBoosterTutorialScript");
    // BackButtonIndex and BackButtonStep are two separate fields, as this script binds both a
    // BackButton reference's step and the closing steps; a value given under one key does not
    // reach the other. VipButtonIndex and VIPBarIndex differ in their capitals, and the keys
    // follow the members exactly.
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
    // Calls the script's PurchaseBooster and nothing else, so whatever a press on the control
    // leads to is decided inside the script.
    UI::UIClickAction::RegisterAction("ShopBoosterTutorialScript.PurchaseBooster", [](Platform::GameObject& target) {
        if (auto* script = target.GetComponent<Shop>()) script->PurchaseBooster();
    });
    using ShopReferences = ShopBoosterTutorialReferences;
    // Makes the callbacks for all the links of the shop references, since each of those members
    // refers to a plain object.
    const auto link = [](Platform::ObjectRef<Platform::GameObject> ShopReferences::* member) {
        return [member](ShopReferences& c, Transform& t) { c.*member = t.GetGameObject(); };
    };
    // VIPBenefitsTitle and VIPBenefits are linked apart, so the title need not be a child of the
    // benefits object.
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
}

void LairTutorialTemplateTypes::RegisterRaid() {
    using Platform::ComponentTypeRegistry;
    using Platform::Transform;
    using Raid = RaidTutorialScript;
    auto raid = ComponentTypeRegistry::Register<Raid>("RaidTutorialScript");
    // The arrow's key is GenericArrow here, not GenericArrowTransform as in the other scripts that
    // link one, so a template entry copied from them needs its key changed. Back, Map and Play are
    // fields of the script, not links to buttons.
    InterfaceTutorialTemplateFields::Script(raid)
        .Link("GenericArrow", [](Raid& c, Transform& t) { c.GenericArrow = t.GetGameObject(); })
        .Field("MapStep", &Raid::MapStep)
        .Field("CursedChapelStep", &Raid::CursedChapelStep)
        .Field("PlayRaidStep", &Raid::PlayRaidStep)
        .Field("RaidStep", &Raid::RaidStep)
        .Field("OpenChestStep", &Raid::OpenChestStep)
        .Field("FinishOpenChest", &Raid::FinishOpenChest)
        .Field("CollectRewards", &Raid::CollectRewards)
        .Field("Back", &Raid::Back)
        .Field("Map", &Raid::Map)
        .Field("Play", &Raid::Play);
    using References = RaidTutorialReferences;
    // Only two buttons come from the references. The script has more steps than that, so a step
    // without a link here has to get its object in another way.
    ComponentTypeRegistry::Register<References>("RaidTutorialReferences")
        .Link("MapButton", [](References& c, Transform& t) { c.MapButton = t.GetGameObject(); })
        .Link("PlayRaidButton", [](References& c, Transform& t) { c.PlayRaidButton = t.GetGameObject(); });
}

}  // namespace Corvane::Tutorials
