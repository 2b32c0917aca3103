#include "TutorialRoad.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RoadScripts.h"
#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/Touchscreen.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "level/flow/conditions/LevelConditionTrackerHandler.h"
#include "level/presentation/followers/UIFollowTargetEnhanced.h"
#include "level/presentation/effects/ArrowGizmo.h"
#include "level/presentation/hud/BossSkillItem.h"
#include "platform/ui/TouchDriver.h"
#include "tutorial/first_level/InGameSkillHandlerTutorial.h"
#include "tutorial/first_level/IngameTutorialGoToPositionTrigger.h"
#include "tutorial/first_level/IngameTutorialIntroManager.h"
#include "tutorial/first_level/IngameTutorialManager.h"
#include "units/npc/archetypes/StationarySkilllessUnit.h"
#include "screens/map/results/EndGamePanelFailureInitialTutorial.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/InitialTutorialBossController.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/MovementComponent.h"
#include "platform/pathfinding/Path.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace {

using Corvane::Tutorials::IngameTutorialGoToPositionTrigger;
using Corvane::Tutorials::IngameTutorialManager;

IngameTutorialManager* IngameScript() { return Platform::Object::FindObjectOfType<IngameTutorialManager>(); }

std::string Where(const Platform::Vector3& at) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(at.x), static_cast<double>(at.z));
    return text;
}

bool OnScreen(const Platform::Camera& camera, const Platform::Vector3& screen) {
    return screen.x >= 0.0f && screen.y >= 0.0f && screen.x <= camera.PixelWidth() && screen.y <= camera.PixelHeight();
}

// A finger down on the floor at a point of the world, lifted on the next frame.
struct FloorFinger {
    int Phase = 0;
    Platform::Vector2 At;

    // True when a touch was begun. A point beyond the screen's edge is walked towards: the finger
    // taps the floor where the screen shows the way to it.
    bool Down(const Platform::Vector3& world) {
        Platform::Camera* camera = Platform::Camera::Main();
        if (camera == nullptr) return false;
        Platform::Vector3 screen = camera->WorldToScreenPoint(world);
        auto* boss = Corvane::Gameplay::Unit::Controllers::InitialTutorialBossController::PlayerControlledBoss();
        if (boss != nullptr && boss->GetTransform() != nullptr) {
            const Platform::Vector3 from = boss->GetTransform()->Position();
            for (float part = 0.5f; part > 0.05f && !OnScreen(*camera, screen); part *= 0.5f) {
                screen = camera->WorldToScreenPoint(from + (world - from) * part);
            }
        }
        At = Platform::Vector2(screen.x, screen.y);
        Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, At, Platform::TouchPhase::Began}});
        Phase = 1;
        return true;
    }
    // Moves a touch on; true while one is under way.
    bool Step() {
        if (Phase == 1) {
            Platform::Touchscreen::SetTouches({Platform::ScreenTouch{0, At, Platform::TouchPhase::Ended}});
            Phase = 2;
            return true;
        }
        if (Phase == 2) {
            Platform::Touchscreen::Reset();
            Phase = 0;
            return true;
        }
        return false;
    }
};


// The screen pointers following targets over the level, as the tutorial's steps ask for them (each
// hides while its target is on screen).
int PointersShown() {
    auto* pointers = Corvane::Gameplay::Level::LevelConditionTrackerHandler::Instance();
    if (pointers == nullptr) return 0;
    int following = 0;
    for (const auto& follower : pointers->LiveFollowers()) {
        if (follower.Get() != nullptr) ++following;
    }
    return following;
}

IngameTutorialGoToPositionTrigger* ArmedPlace() {
    // The road's own look, gathered in the level's steady frames.
    const AllocationCount::RunnersOwn own;
    for (auto* trigger : Platform::Object::FindObjectsOfType<IngameTutorialGoToPositionTrigger>()) {
        if (trigger->Active) return trigger;
    }
    return nullptr;
}

// What a stage's finger keeps between frames.
struct Driver {
    FloorFinger Finger;
    int Wait = 0;
    int Taps = 0;
    bool Pressed = false;
    const IngameTutorialGoToPositionTrigger* Tapped = nullptr;
    int MostPointers = 0;
    bool IntroHeard = false;
};

// One step of the tutorial played by touch: each frame, once the finger's last touch is over and the
// script is there, `act` looks at it and may touch again; it answers true when the step is done.
using Act = std::function<bool(Driver&, IngameTutorialManager&, Road&, std::string&)>;

RoadStage TutorialStage(Road& road, std::string name, int frameBudget, Act act) {
    RoadStage stage;
    stage.Name = std::move(name);
    stage.FrameBudget = frameBudget;
    auto driver = std::make_shared<Driver>();
    stage.Begin = [driver] {
        *driver = Driver{};
        return std::string();
    };
    stage.Done = [driver, act = std::move(act), logging = &road](std::string& waiting) {
        if (driver->Finger.Step()) return false;
        IngameTutorialManager* script = IngameScript();
        waiting = "the tutorial's script";
        if (script == nullptr) return false;
        return act(*driver, *script, *logging, waiting);
    };
    return stage;
}

// The places of the first instruction, each tapped once it is marked; done when the script has moved
// on to the dummies.
bool WalkToThePlaces(Driver& walk, IngameTutorialManager& script, Road& road, std::string& waiting) {
    waiting = "the tutorial's first instruction and its marked place";
    if (script.Step() >= 2) {
        road.Log().Line("tutorial", "the boss stood on " + std::to_string(walk.Taps) + " marked places; the next instruction is \"" +
                                        script.InstructionKey() + "\"");
        return walk.Taps == 3;
    }
    IngameTutorialGoToPositionTrigger* place = ArmedPlace();
    if (place == nullptr) return false;
    waiting = "the boss to reach the marked place";
    if (place == walk.Tapped && walk.Wait-- > 0) return false;
    const Platform::Vector3 at = place->GetGameObject()->GetTransform().Position();
    if (place != walk.Tapped) {
        ++walk.Taps;
        road.Log().Line("tutorial", "\"" + script.InstructionKey() + "\": the floor is tapped at the marked place " + Where(at));
    }
    walk.Tapped = place;
    // A tap that did not bring the boss there is made again after a while.
    walk.Wait = 120;
    walk.Finger.Down(at);
    return false;
}

// The dummies, each tapped once its arrow shows it; done once the script asks for the lever.
bool FellTheDummies(Driver& attack, IngameTutorialManager& script, Road& road, std::string& waiting) {
    waiting = "the training dummies to come up";
    attack.MostPointers = std::max(attack.MostPointers, PointersShown());
    if (script.Step() >= 3) {
        road.Log().Line("tutorial", "the dummies are down after " + std::to_string(attack.Taps) + " taps, up to " + std::to_string(attack.MostPointers) +
                                        " screen pointers on them; the next instruction is \"" + script.InstructionKey() + "\"");
        return true;
    }
    if (attack.Wait-- > 0) return false;
    for (const auto& ref : script.DummyDolls) {
        Corvane::Gameplay::Unit::Npc::StationarySkilllessUnit* dummy = ref.Get();
        if (dummy == nullptr || dummy->GetGameObject()->GetComponentInChildren<Corvane::Gameplay::Gizmos::ArrowGizmo>() == nullptr) continue;
        const Platform::Vector3 at = dummy->GetGameObject()->GetTransform().Position();
        ++attack.Taps;
        road.Log().Line("tutorial", "\"" + script.InstructionKey() + "\": the dummy under the arrow at " + Where(at) + " is tapped; " +
                                        std::to_string(script.DummiesStanding()) + " stand");
        attack.Finger.Down(at);
        attack.Wait = 90;
        return false;
    }
    waiting = "a dummy under an arrow";
    return false;
}

// The lever, tapped once its arrow shows it; done once the cage is down and the bar asks for Heroic Leap.
bool FellTheLever(Driver& attack, IngameTutorialManager& script, Road& road, std::string& waiting) {
    waiting = "the lever under its arrow";
    if (script.InstructionKey() == "TutorialInitialInstruction03") {
        road.Log().Line("tutorial", "the lever is down and the cage has fallen; the next instruction is \"" + script.InstructionKey() + "\"");
        return true;
    }
    if (attack.Wait-- > 0) return false;
    Corvane::Gameplay::Unit::Npc::StationarySkilllessUnit* lever = script.LeverUnit.Get();
    if (lever == nullptr || lever->GetGameObject()->GetComponentInChildren<Corvane::Gameplay::Gizmos::ArrowGizmo>() == nullptr) return false;
    const Platform::Vector3 at = lever->GetGameObject()->GetTransform().Position();
    road.Log().Line("tutorial", "\"" + script.InstructionKey() + "\": the lever under the arrow at " + Where(at) + " is tapped");
    attack.Finger.Down(at);
    attack.Wait = 600;
    return false;
}

// The button of the bar's container that shows that skill alone, once the bar is built.
Platform::GameObject* SingleButtonOf(int index) {
    auto* bar = Corvane::Tutorials::InGameSkillHandlerTutorial::InScene();
    const auto* skills = bar != nullptr ? bar->Skills() : nullptr;
    if (skills == nullptr || index >= skills->Count) return nullptr;
    auto* item = (*skills)[index].UI[Corvane::Gameplay::UI::Ingame::InitialTutorialBossSkillInstance::SingleButton].Get();
    return item != nullptr ? item->GetGameObject() : nullptr;
}

// Heroic Leap pressed on the bar as it asks, then the cage and its heroes fought down by taps at the
// cage; done once the script has gone on to its next step.
bool FightTheCageDown(Driver& fight, IngameTutorialManager& script, Road& road, std::string& waiting) {
    if (script.Step() >= 4) {
        road.Log().Line("tutorial", "the cage and its heroes are down after " + std::to_string(fight.Taps) + " taps at the cage; the next step begins");
        return true;
    }
    if (!fight.Pressed) {
        waiting = "the bar's Heroic Leap button";
        Platform::GameObject* button = SingleButtonOf(0);
        if (button == nullptr || !Platform::UI::TouchDriver::Tap(button).Reached) return false;
        fight.Pressed = true;
        road.Log().Line("tutorial", "\"TutorialInitialInstruction03\": Heroic Leap is pressed on the bar; the next instruction is \"" +
                                        script.InstructionKey() + "\", " + std::to_string(script.CageUnitsStanding()) + " of the cage to fell");
        return false;
    }
    {
        // The road's own words, written in the level's steady frames.
        const AllocationCount::RunnersOwn own;
        waiting = "the cage and its heroes to fall (" + std::to_string(script.CageUnitsStanding()) + " stand)";
    }
    if (fight.Wait-- > 0) return false;
    Platform::GameObject* cage = script.HeroicLeapCage.Get();
    if (cage == nullptr) return false;
    ++fight.Taps;
    fight.Finger.Down(cage->GetTransform().Position());
    fight.Wait = 60;
    return false;
}

// The warrior and the priests that come to heal it, tapped in turn, Blood Thirst pressed on the bar
// once it asks; done once the script has gone on to its next step.
bool FightTheBuffKill(Driver& fight, IngameTutorialManager& script, Road& road, std::string& waiting) {
    if (script.Step() >= 5) {
        road.Log().Line("tutorial", "the warrior and its priests are down after " + std::to_string(fight.Taps) + " taps; the next step begins");
        return true;
    }
    if (script.AsksForBloodThirst() && !fight.Pressed) {
        waiting = "the bar's Blood Thirst button";
        Platform::GameObject* button = SingleButtonOf(1);
        if (button == nullptr || !Platform::UI::TouchDriver::Tap(button).Reached) return false;
        fight.Pressed = true;
        road.Log().Line("tutorial", "\"TutorialInitialInstruction07\": Blood Thirst is pressed on the bar after the warrior's " +
                                        std::to_string(script.BuffWarriorHits()) + " hits; " + std::to_string(script.BuffKillUnitsStanding()) + " stand");
        return false;
    }
    Platform::Vector3 at;
    {
        // The road's own words and list of places, made in the level's steady frames.
        const AllocationCount::RunnersOwn own;
        waiting = "the warrior and its priests to fall (" + std::to_string(script.BuffKillUnitsStanding()) + " stand)";
        if (fight.Wait-- > 0) return false;
        // Each in turn where it stands: they stay by the boss, fighting it.
        std::vector<Platform::Vector3> places;
        for (const auto& ref : script.BuffKillUnits()) {
            if (ref.Get() != nullptr && ref->GetTransform() != nullptr) places.push_back(ref->GetTransform()->Position());
        }
        if (places.empty()) return false;
        at = places[static_cast<std::size_t>(fight.Taps) % places.size()];
    }
    ++fight.Taps;
    fight.Finger.Down(at);
    fight.Wait = 30;
    return false;
}

// A finger that fights what stands at a point: a boss too far from it to strike is first walked up to
// it by a tap on the floor short of it (a tap on a far unit only names the target), then the unit is
// tapped.
void TapToStrike(FloorFinger& finger, const Platform::Vector3& at) {
    constexpr float Reach = 2.0f;
    auto* boss = Corvane::Gameplay::Unit::Controllers::InitialTutorialBossController::PlayerControlledBoss();
    if (boss == nullptr || boss->GetTransform() == nullptr) return;
    const Platform::Vector3 from = boss->GetTransform()->Position();
    Platform::Vector3 towards = from - at;
    towards.y = 0.0f;
    if (towards.magnitude() <= Reach) {
        finger.Down(at);
        return;
    }
    finger.Down(at + towards.normalized() * (Reach * 0.9f));
}

// The nearest living enemy of the tutorial's boss that a finger can pick.
bool TutorialNearestEnemy(Platform::Vector3& at) {
    namespace Unit = Corvane::Gameplay::Unit;
    auto* boss = Unit::Controllers::InitialTutorialBossController::PlayerControlledBoss();
    if (boss == nullptr || boss->GetTransform() == nullptr) return false;
    return RoadScripts::NearestPickableEnemy(boss->GetTransform()->Position(), boss->UnitComponent.GetTeam(), at);
}

// The charge lever, tapped once its arrow shows it; done once the three cages are down and the
// charge's place is marked.
bool FellTheChargeLever(Driver& attack, IngameTutorialManager& script, Road& road, std::string& waiting) {
    waiting = "the charge lever under its arrow";
    if (script.InstructionKey() == "TutorialInitialInstruction09" && ArmedPlace() != nullptr) {
        road.Log().Line("tutorial", "the charge lever is down and " + std::to_string(script.ChargeCageUnits().size()) +
                                        " cages have fallen; the next instruction is \"" + script.InstructionKey() + "\"");
        return true;
    }
    if (attack.Wait-- > 0) return false;
    Corvane::Gameplay::Unit::Npc::StationarySkilllessUnit* lever = script.ChargeLeverUnit.Get();
    if (lever == nullptr || lever->GetGameObject()->GetComponentInChildren<Corvane::Gameplay::Gizmos::ArrowGizmo>() == nullptr) return false;
    const Platform::Vector3 at = lever->GetGameObject()->GetTransform().Position();
    if (attack.Taps++ == 0) road.Log().Line("tutorial", "\"" + script.InstructionKey() + "\": the charge lever under the arrow at " + Where(at) + " is tapped");
    TapToStrike(attack.Finger, at);
    attack.Wait = 60;
    return false;
}

// The charge's place tapped until the boss stands on it; done once the bar asks for Charge.
bool WalkToTheChargePlace(Driver& walk, IngameTutorialManager& script, Road& road, std::string& waiting) {
    waiting = "the boss to reach the charge's place";
    if (script.AsksForCharge()) {
        road.Log().Line("tutorial", "the boss stands on the charge's place; the next instruction is \"" + script.InstructionKey() + "\"");
        return true;
    }
    if (walk.Wait-- > 0) return false;
    IngameTutorialGoToPositionTrigger* place = ArmedPlace();
    if (place == nullptr) return false;
    const Platform::Vector3 at = place->GetGameObject()->GetTransform().Position();
    if (walk.Taps++ == 0) road.Log().Line("tutorial", "\"" + script.InstructionKey() + "\": the floor is tapped at the charge's place " + Where(at));
    walk.Wait = 120;
    walk.Finger.Down(at);
    return false;
}

// Charge pressed on the bar, then the floor tapped away from the cages: the first tap only asks for
// the aim's confirmation, the second casts, and the forced place sends the charge through the cages
// wherever the finger was. Done once the cast has given the boss its input back.
bool ChargeThroughTheCages(Driver& charge, IngameTutorialManager& script, Road& road, std::string& waiting) {
    if (!charge.Pressed) {
        waiting = "the bar's Charge button";
        Platform::GameObject* button = SingleButtonOf(2);
        if (button == nullptr || !Platform::UI::TouchDriver::Tap(button).Reached) return false;
        charge.Pressed = true;
        road.Log().Line("tutorial", "\"TutorialInitialInstruction10\": Charge is pressed on the bar; the next instruction is \"" +
                                        script.InstructionKey() + "\"");
        // The instruction is read first: the cages are targets by the time the charge reaches them.
        charge.Wait = 60;
        return false;
    }
    if (script.ChargeAimed() && !script.AimsCharge()) {
        road.Log().Line("tutorial", "the charge is cast after " + std::to_string(charge.Taps) + " floor taps; " +
                                        std::to_string(script.ChargeUnitsStanding()) + " of the cages stand");
        return true;
    }
    waiting = "the charge's aim to take the floor taps";
    if (charge.Wait-- > 0 || !script.AimsCharge()) return false;
    auto* boss = Corvane::Gameplay::Unit::Controllers::InitialTutorialBossController::PlayerControlledBoss();
    if (boss == nullptr || boss->GetTransform() == nullptr) return false;
    // Behind the boss, away from where the charge goes.
    Platform::Vector3 at = boss->GetTransform()->Position();
    at.z -= 3.0f;
    ++charge.Taps;
    road.Log().Line("tutorial", "\"" + script.InstructionKey() + "\": the floor is tapped at " + Where(at));
    charge.Finger.Down(at);
    charge.Wait = 20;
    return false;
}

// The nearest enemy tapped to strike it, and a pause for the blow to land before the next tap.
void StrikeTheNearestEnemy(Driver& fight) {
    Platform::Vector3 at;
    if (!TutorialNearestEnemy(at)) return;
    ++fight.Taps;
    TapToStrike(fight.Finger, at);
    fight.Wait = 45;
}

// What is left standing of the cages tapped down; done once Bladestorm is asked for.
bool FightTheCagesDown(Driver& fight, IngameTutorialManager& script, Road& road, std::string& waiting) {
    if (script.Step() >= 6) {
        road.Log().Line("tutorial", "the cages are down after " + std::to_string(fight.Taps) + " taps; the next step begins");
        return true;
    }
    waiting = "the cages to fall (" + std::to_string(script.ChargeUnitsStanding()) + " stand";
    if (auto* boss = Corvane::Gameplay::Unit::Controllers::InitialTutorialBossController::PlayerControlledBoss(); boss != nullptr && boss->GetTransform() != nullptr) {
        waiting += ", the boss at " + Where(boss->GetTransform()->Position());
    }
    for (const auto& ref : script.ChargeCageUnits()) {
        if (ref.Get() != nullptr && !Corvane::Gameplay::Unit::AliveUtil::IsDead(*ref.Get())) waiting += ", a cage at " + Where(ref->GetGameObject()->GetTransform().Position());
    }
    waiting += ")";
    if (fight.Wait-- > 0) return false;
    // A tap would cut the charge short: the finger waits for it to end.
    if (auto* boss = Corvane::Gameplay::Unit::Controllers::InitialTutorialBossController::PlayerControlledBoss(); boss != nullptr && boss->SkillCasterComponent.IsCasting()) {
        return false;
    }
    StrikeTheNearestEnemy(fight);
    return false;
}

// What the middle cutscene's cues ask of the level's intro: its units spawned, then each sent to its
// place. Heard once, on the frame every spawned unit walks to its own place.
void HearTheIntro(Driver& fight, IngameTutorialManager& script, Road& road) {
    if (fight.IntroHeard) return;
    // The intro deactivates its own object as it starts: it is found beside the script, in the level's spawner.
    Platform::Transform* spawner = script.GetGameObject()->GetTransform().Parent();
    auto* intro = spawner != nullptr ? spawner->GetGameObject()->GetComponentInChildren<Corvane::Tutorials::IngameTutorialIntroManager>(true) : nullptr;
    if (intro == nullptr || intro->SpawnedCount() == 0) return;
    // The road's own line, written in the level's steady frames.
    const AllocationCount::RunnersOwn own;
    std::string line = "the middle cutscene's intro spawned " + std::to_string(intro->SpawnedCount()) + " units and walks each to its place:";
    const auto& units = intro->SpawnedUnits();
    for (std::size_t i = 0; i < units.size(); ++i) {
        Corvane::Gameplay::Unit::Entity* unit = units[i].Get();
        Platform::Transform* place = i < intro->Destinations.size() ? intro->Destinations[i].Get() : nullptr;
        if (unit == nullptr || place == nullptr) return;
        auto* movement = unit->GetEntityComponent<Corvane::Gameplay::Unit::Components::MovementComponent>(Corvane::Gameplay::Unit::EntityComponentIds::MovementComponent);
        if (movement == nullptr) return;
        // The walk's path, asked for or under way, ends at the nearest walkable point to the place.
        const Platform::Pathfinding::Path* path = movement->CalculatingPath != nullptr ? movement->CalculatingPath : movement->CurrentPath;
        if (path == nullptr || (path->OriginalEndPoint - place->Position()).sqrMagnitude() > 1.0f) return;
        line += std::string(i == 0 ? " " : ", ") + Where(unit->GetGameObject()->GetTransform().Position()) + " to " + Where(place->Position());
    }
    fight.IntroHeard = true;
    road.Log().Line("tutorial", line);
}

// Bladestorm pressed as the bar asks, then the wave's heroes tapped down; done once the middle
// cutscene has played and the script asks for auto fight.
bool BladestormTheWave(Driver& fight, IngameTutorialManager& script, Road& road, std::string& waiting) {
    if (script.AsksForAutoFight()) {
        road.Log().Line("tutorial", "the wave is down after " + std::to_string(fight.Taps) + " taps and the middle cutscene has played; the next instruction is \"" +
                                        script.InstructionKey() + "\"");
        return true;
    }
    if (script.AsksForBladestorm() && !fight.Pressed) {
        waiting = "the bar's Bladestorm button";
        Platform::GameObject* button = SingleButtonOf(3);
        if (button == nullptr || !Platform::UI::TouchDriver::Tap(button).Reached) return false;
        fight.Pressed = true;
        road.Log().Line("tutorial", "\"TutorialInitialInstruction13\": Bladestorm is pressed on the bar; the next instruction is \"" +
                                        script.InstructionKey() + "\"");
        return false;
    }
    HearTheIntro(fight, script, road);
    waiting = "the wave to fall and the middle cutscene to end";
    if (!fight.Pressed || fight.Wait-- > 0) return false;
    StrikeTheNearestEnemy(fight);
    return false;
}

// The auto-fight toggle tapped as asked; the boss then fights the auto-fight wave and the last one
// alone until it falls. Done once the first level's failure screen shows.
bool AutoFightToTheEnd(Driver& fight, IngameTutorialManager& script, Road& road, std::string& waiting) {
    if (!fight.Pressed) {
        waiting = "the tutorial's auto-fight toggle";
        Platform::GameObject* toggle = Platform::GameObject::Find("TutorialAutoFightButton");
        if (!script.AsksForAutoFight() || toggle == nullptr || !Platform::UI::TouchDriver::Tap(toggle).Reached) return false;
        fight.Pressed = true;
        road.Log().Line("tutorial", "\"TutorialInitialInstruction15\": auto fight is switched on");
        return false;
    }
    waiting = script.FinalWaveStarted() ? "the boss to fall to the last wave" : "the auto-fight wave to fall";
    if (script.InstructionKey() == "TutorialInitialInstruction16" && fight.Taps == 0) {
        fight.Taps = 1;
        road.Log().Line("tutorial", "the auto-fight wave is down; the last wave comes with \"" + script.InstructionKey() + "\"");
    }
    auto* screen = Platform::Object::FindObjectOfType<Corvane::GUI::Panels::EndGamePanelFailureInitialTutorial>();
    if (screen == nullptr || !screen->GetGameObject()->ActiveInHierarchy() || screen->IsAnimating()) return false;
    road.Log().Line("tutorial", "the boss has fallen and the final cutscene has opened the failure screen");
    return true;
}

// The failure screen's release pressed; done once boss selection is open with the tutorial recorded.
bool ReleaseTheSpirit(Driver& release, IngameTutorialManager&, Road& road, std::string& waiting) {
    waiting = "the failure screen's release button";
    if (!release.Pressed) {
        Platform::GameObject* button = Platform::GameObject::Find("ReleaseSpiritButton");
        if (button == nullptr || !Platform::UI::TouchDriver::Tap(button).Reached) return false;
        release.Pressed = true;
        road.Log().Line("tutorial", "the failure screen's release is pressed");
        return true;
    }
    return false;
}

}  // namespace

void TutorialRoad::AddLastSteps(Road& road) {
    road.Add(TutorialStage(road, "fell the charge lever", 1800, &FellTheChargeLever));
    road.Add(TutorialStage(road, "walk the boss onto the charge's place", 1800, &WalkToTheChargePlace));
    road.Add(TutorialStage(road, "press Charge and charge through the cages", 1800, &ChargeThroughTheCages));
    road.Add(TutorialStage(road, "fight the cages down", 3600, &FightTheCagesDown));
    road.Add(TutorialStage(road, "press Bladestorm and fight the wave down", 6000, &BladestormTheWave));
    road.Add(TutorialStage(road, "switch auto fight on and fight until the boss falls", 20000, &AutoFightToTheEnd));
    road.Add(TutorialStage(road, "release the boss's spirit", 600, &ReleaseTheSpirit));
}

void TutorialRoad::AddFirstSteps(Road& road) {
    road.Add(TutorialStage(road, "walk the boss onto each marked place", 3000, &WalkToThePlaces));
    road.Add(TutorialStage(road, "fell the training dummies", 3000, &FellTheDummies));
    road.Add(TutorialStage(road, "fell the lever", 1800, &FellTheLever));
    road.Add(TutorialStage(road, "press Heroic Leap and fight the cage down", 3600, &FightTheCageDown));
    // Slowed to a fifth while Blood Thirst is asked for.
    road.Add(TutorialStage(road, "fight the warrior and its priests with Blood Thirst", 6000, &FightTheBuffKill));
}
