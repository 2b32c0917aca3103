/*
 * Ties the names used in scene templates to the first level's C++ components, and offers a way to
 * end the running tutorial from outside its script. Registration pairs a type name with a class,
 * then chains setters that write a plain value, a linked object or a list of linked objects into
 * one component. Most of it wires the tutorial manager, whose links reach cages, levers, triggers,
 * arrows, spawn points and speech bubbles in the scene. Nothing is stored here: registration hands
 * everything to the registry, and the finishing call looks the manager up in the scene when it is
 * made.
 */
#include "tutorial/first_level/FirstLevelTemplateTypes.h"

#include <cstdint>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/TemplateComponentType.h"
#include "units/npc/archetypes/NpcUnitTemplateFields.h"
#include "units/npc/archetypes/StationarySkilllessUnit.h"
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
#include "tutorial/first_level/InGameSkillHandlerTutorial.h"
#include "tutorial/first_level/InitialTutorialPlayerHandler.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "ui/CVUIAnimation.h"

namespace Corvane::Tutorials {

// The quoted names are what templates are matched by, and the compiler does not check them against
// the member written beside them. Renaming a C++ member leaves existing templates valid, while
// changing a quoted name means changing the templates that use it.
void FirstLevelTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    ComponentTypeRegistry::Register<GUI::Panels::EndGamePanelFailureInitialTutorial>("EndGamePanelFailureInitialTutorial");
    // The action receives the clicked target and looks for the panel on that same object. If the
    // object carries no such panel, the click does nothing.
    Corvane::UI::UIClickAction::RegisterAction("EndGamePanelFailureInitialTutorial.ReleaseSpiritButton", [](Platform::GameObject& target) {
        if (auto* panel = target.GetComponent<GUI::Panels::EndGamePanelFailureInitialTutorial>()) panel->ReleaseSpiritButton();
    });
    // The first level's stand-in player handler, copied by the tutorial's scene state as it is entered.
    ComponentTypeRegistry::Register<InitialTutorialPlayerHandler>("InitialTutorialPlayerHandler");
    // A link's setter is handed the transform of the linked object, and this field wants the
    // object itself, hence the step through GetGameObject. The same pattern serves the object
    // links further down.
    ComponentTypeRegistry::Register<IngameTutorialGameInitialization>("IngameTutorialGameInitialization")
        .Link("GameLogicHolder", [](IngameTutorialGameInitialization& c, Platform::Transform& t) { c.GameLogicHolder = t.GetGameObject(); });
    // Radius is a plain value of the component, so a pointer to the member is enough and no setter
    // is written.
    ComponentTypeRegistry::Register<IngameTutorialGoToPositionTrigger>("IngameTutorialGoToPositionTrigger")
        .Field("Radius", &IngameTutorialGoToPositionTrigger::Radius);
    ComponentTypeRegistry::Register<IngameTutorialIntroManager>("IngameTutorialIntroManager")
        .Link("SpawnPointHolder", [](IngameTutorialIntroManager& c, Platform::Transform& t) { c.SpawnPointHolder = t.GetGameObject(); })
        .LinkList("Destinations", [](IngameTutorialIntroManager& c, const std::vector<Platform::Transform*>& places) {
            // Emptying the list first makes the template's list replace what the component held,
            // where appending would leave earlier places in front of the new ones.
            c.Destinations.clear();
            // Destinations keeps the transforms themselves, in the order the template lists them,
            // unlike SpawnPointHolder, which keeps the object.
            for (Platform::Transform* place : places) c.Destinations.emplace_back(place);
        });
    // The level's training dummies, levers and cages: they stand in the level from its start and
    // become targets only when a step hands them to their controller.
    using Gameplay::Unit::Npc::StationarySkilllessUnit;
    using Json = nlohmann::json;
    using Platform::TemplateValues::Read;
    // This unit type is registered through the helper for stationary units, which is given the
    // unit's BasicComponents member and returns a registration that can be extended. The two
    // fields chained here are the ones this class adds to it.
    Gameplay::Unit::Npc::NpcUnitTemplateFields::RegisterStationary<StationarySkilllessUnit, &StationarySkilllessUnit::BasicComponents>("StationarySkilllessUnit")
        .Custom("DeathAction", [](StationarySkilllessUnit& u, const Json& v) {
            int action = 0;
            Read(v, action);
            // The cast accepts any number the template holds, even one that names no action, so
            // the switch is the actual check. Each of the five listed actions falls through to the
            // one assignment, and any other number leaves the switch and reaches the throw. A new
            // action therefore needs its own case here before templates can use it.
            switch (static_cast<Gameplay::Unit::Npc::StationarySkillessUnitDeathAction>(action)) {
                case Gameplay::Unit::Npc::StationarySkillessUnitDeathAction::DisableModelAndEnableAnother:
                case Gameplay::Unit::Npc::StationarySkillessUnitDeathAction::DisableModelAndEnableAnotherAndKeepObject:
                case Gameplay::Unit::Npc::StationarySkillessUnitDeathAction::Disable:
                case Gameplay::Unit::Npc::StationarySkillessUnitDeathAction::PlayAnimationAndKeepModel:
                case Gameplay::Unit::Npc::StationarySkillessUnitDeathAction::NormalDeath:
                    // The unit is written to after the number has been recognised, so a rejected
                    // value leaves its DeathAction as it was.
                    u.DeathAction = static_cast<Gameplay::Unit::Npc::StationarySkillessUnitDeathAction>(action);
                    return;
            }
            // The number goes into the message so that the faulty template value can be searched
            // for: an unlisted 42 reads "DeathAction: 42 is no death action".
            throw Platform::TemplateFieldError("DeathAction: " + std::to_string(action) + " is no death action");
        })
        .Field("SetupOnCreation", &StationarySkilllessUnit::SetupOnCreation);
    // The level's own skill bar, beside the script that shows its containers one at a time.
    ComponentTypeRegistry::Register<InGameSkillHandlerTutorial>("InGameSkillHandlerTutorial");
    // Held in a variable because the registration goes on after this long chain: the loop at the
    // end of the function adds the twelve sequence links to it.
    auto manager = ComponentTypeRegistry::Register<IngameTutorialManager>("IngameTutorialManager");
    // Where the manager's field is a component and not an object, the setter fetches it from the
    // linked object itself. GetComponent gives null when that object lacks the component, so a
    // template link to the wrong object leaves the field empty instead of failing at this point.
    // Link the object that carries the component, not a parent or child of it.
    manager.Link("SkillTutorialArrow", [](IngameTutorialManager& c, Platform::Transform& t) { c.SkillTutorialArrow = t.GetGameObject()->GetComponent<Platform::UI::Widget>(); })
        .Link("InstructionAnimation", [](IngameTutorialManager& c, Platform::Transform& t) { c.InstructionAnimation = t.GetGameObject()->GetComponent<Corvane::UI::CVUIAnimation>(); })
        .Link("InstructionLabel", [](IngameTutorialManager& c, Platform::Transform& t) { c.InstructionLabel = t.GetGameObject()->GetComponent<Platform::UI::Label>(); })
        .Link("BlackFade", [](IngameTutorialManager& c, Platform::Transform& t) { c.BlackFade = t.GetGameObject()->GetComponent<Platform::UI::Widget>(); })
        .Link("Position01Trigger", [](IngameTutorialManager& c, Platform::Transform& t) { c.Position01Trigger = t.GetGameObject()->GetComponent<IngameTutorialGoToPositionTrigger>(); })
        .Link("Position02Trigger", [](IngameTutorialManager& c, Platform::Transform& t) { c.Position02Trigger = t.GetGameObject()->GetComponent<IngameTutorialGoToPositionTrigger>(); })
        .Link("Position03Trigger", [](IngameTutorialManager& c, Platform::Transform& t) { c.Position03Trigger = t.GetGameObject()->GetComponent<IngameTutorialGoToPositionTrigger>(); })
        .Link("GoToPositionTemplate", [](IngameTutorialManager& c, Platform::Transform& t) { c.GoToPositionTemplate = t.GetGameObject(); })
        .Link("ArrowOverUnitTemplate", [](IngameTutorialManager& c, Platform::Transform& t) { c.ArrowOverUnitTemplate = t.GetGameObject(); })
        .Link("TrackingArrowTemplate", [](IngameTutorialManager& c, Platform::Transform& t) { c.TrackingArrowTemplate = t.GetGameObject(); })
        .Link("HeroicLeapCage", [](IngameTutorialManager& c, Platform::Transform& t) { c.HeroicLeapCage = t.GetGameObject(); })
        .Link("LeverUnit", [](IngameTutorialManager& c, Platform::Transform& t) { c.LeverUnit = t.GetGameObject()->GetComponent<Gameplay::Unit::Npc::StationarySkilllessUnit>(); })
        .Link("HeroicLeapCageModelAnimator", [](IngameTutorialManager& c, Platform::Transform& t) { c.HeroicLeapCageModelAnimator = t.GetGameObject()->GetComponent<Platform::Animator>(); })
        .Link("CageChains", [](IngameTutorialManager& c, Platform::Transform& t) { c.CageChains = t.GetGameObject(); })
        .Link("BuffKillWarriorSpawnPoint", [](IngameTutorialManager& c, Platform::Transform& t) { c.BuffKillWarriorSpawnPoint = t.GetGameObject()->GetComponent<Gameplay::Level::SerialSpawnPoint>(); })
        .LinkList("BuffKillPriestsSpawnPoints", [](IngameTutorialManager& c, const std::vector<Platform::Transform*>& points) {
            // As with Destinations, the template's list replaces the former one.
            c.BuffKillPriestsSpawnPoints.clear();
            // One entry is added per linked transform, whether or not its object has a spawn
            // point, so positions in the list match the template. With three links whose second
            // object lacks the component, the list still has three entries and the middle one is
            // empty.
            for (Platform::Transform* point : points) c.BuffKillPriestsSpawnPoints.emplace_back(point->GetGameObject()->GetComponent<Gameplay::Level::SerialSpawnPoint>());
        })
        .Link("ChargeLeverUnit", [](IngameTutorialManager& c, Platform::Transform& t) { c.ChargeLeverUnit = t.GetGameObject()->GetComponent<Gameplay::Unit::Npc::StationarySkilllessUnit>(); })
        .Link("ChargeCage01", [](IngameTutorialManager& c, Platform::Transform& t) { c.ChargeCage01 = t.GetGameObject(); })
        .Link("ChargeCage02", [](IngameTutorialManager& c, Platform::Transform& t) { c.ChargeCage02 = t.GetGameObject(); })
        .Link("ChargeCage03", [](IngameTutorialManager& c, Platform::Transform& t) { c.ChargeCage03 = t.GetGameObject(); })
        .Link("ChargeCage01UnitsHolder", [](IngameTutorialManager& c, Platform::Transform& t) { c.ChargeCage01UnitsHolder = t.GetGameObject(); })
        .Link("ChargeCage02UnitsHolder", [](IngameTutorialManager& c, Platform::Transform& t) { c.ChargeCage02UnitsHolder = t.GetGameObject(); })
        .Link("ChargeCage03UnitsHolder", [](IngameTutorialManager& c, Platform::Transform& t) { c.ChargeCage03UnitsHolder = t.GetGameObject(); })
        .Link("PositionChargeTrigger", [](IngameTutorialManager& c, Platform::Transform& t) { c.PositionChargeTrigger = t.GetGameObject()->GetComponent<IngameTutorialGoToPositionTrigger>(); })
        .Link("PositionChargeDestinationTrigger",
              [](IngameTutorialManager& c, Platform::Transform& t) { c.PositionChargeDestinationTrigger = t.GetGameObject()->GetComponent<IngameTutorialGoToPositionTrigger>(); })
        .Link("ChargeObstacles", [](IngameTutorialManager& c, Platform::Transform& t) { c.ChargeObstacles = t.GetGameObject(); })
        .Link("PartialBlockCharge", [](IngameTutorialManager& c, Platform::Transform& t) { c.PartialBlockCharge = t.GetGameObject()->GetComponent<Platform::UI::Widget>(); })
        .Link("AutoFightAnimation", [](IngameTutorialManager& c, Platform::Transform& t) { c.AutoFightAnimation = t.GetGameObject()->GetComponent<Corvane::UI::CVUIAnimation>(); })
        .Link("AutoFightArrow", [](IngameTutorialManager& c, Platform::Transform& t) { c.AutoFightArrow = t.GetGameObject()->GetComponent<Platform::UI::Widget>(); })
        .Link("AutoFightDescriptionAnimation",
              [](IngameTutorialManager& c, Platform::Transform& t) { c.AutoFightDescriptionAnimation = t.GetGameObject()->GetComponent<Corvane::UI::CVUIAnimation>(); })
        .LinkList("DummyDolls", [](IngameTutorialManager& c, const std::vector<Platform::Transform*>& dummies) {
            c.DummyDolls.clear();
            for (Platform::Transform* dummy : dummies) {
                // The same holds for the dummies: a link to an object without the unit component
                // still takes its place in the list, as an empty entry.
                c.DummyDolls.emplace_back(dummy->GetGameObject()->GetComponent<Gameplay::Unit::Npc::StationarySkilllessUnit>());
            }
        });
    // The steps' speech bubbles, one conversation each.
    using Sequence = Platform::ObjectRef<Followers::Dialogue::DialogueSequenceHandler> IngameTutorialManager::*;
    // The twelve sequences differ in nothing but name and target field, so a table of pointers to
    // members replaces twelve setters. A row that pairs a name with another step's member still
    // compiles, as all members share one type, and would play the wrong conversation, so keep the
    // two halves of a row in agreement. A new sequence needs just a row here.
    const std::pair<const char*, Sequence> sequences[] = {
        {"Step1Sequence", &IngameTutorialManager::Step1Sequence},   {"Step2Sequence", &IngameTutorialManager::Step2Sequence},
        {"Step3ASequence", &IngameTutorialManager::Step3ASequence}, {"Step3BSequence", &IngameTutorialManager::Step3BSequence},
        {"Step3CSequence", &IngameTutorialManager::Step3CSequence}, {"Step4ASequence", &IngameTutorialManager::Step4ASequence},
        {"Step4BSequence", &IngameTutorialManager::Step4BSequence}, {"Step4CSequence", &IngameTutorialManager::Step4CSequence},
        {"Step5ASequence", &IngameTutorialManager::Step5ASequence}, {"Step5BSequence", &IngameTutorialManager::Step5BSequence},
        {"Step5CSequence", &IngameTutorialManager::Step5CSequence}, {"Step6Sequence", &IngameTutorialManager::Step6Sequence},
    };
    for (const auto& [name, member] : sequences) {
        // The binding refers into the local table, which ends with this function, while the setter
        // is called later. Copying the member pointer out and capturing the copy by value gives
        // the setter its own.
        const Sequence field = member;
        manager.Link(name, [field](IngameTutorialManager& c, Platform::Transform& t) {
            // For the row "Step3BSequence" the captured pointer selects c.Step3BSequence, so this
            // one line fills a different field for each row.
            c.*field = t.GetGameObject()->GetComponent<Followers::Dialogue::DialogueSequenceHandler>();
        });
    }
}

// The manager is searched for at each call and no pointer to it is kept, so the call works on
// whichever scene is loaded at that moment. The caller gets no result either way.
void FirstLevelTemplateTypes::FinishTheScenesTutorial() {
    if (auto* script = Platform::Object::FindObjectOfType<IngameTutorialManager>()) {
        script->FinishTutorial();
        return;
    }
    // Without a manager there is no script to end, so the call leaves a log entry and changes
    // nothing.
    Platform::Debug::LogError("FirstLevelTemplateTypes: the scene has no IngameTutorialManager to finish");
}

}  // namespace Corvane::Tutorials
