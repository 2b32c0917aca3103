#include "TutorialRoad.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/input/Touchscreen.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "level/flow/scene/ITutorialSkillBar.h"
#include "level/presentation/effects/ArrowGizmo.h"
#include "level/presentation/hud/BossSkillItem.h"
#include "platform/ui/TouchDriver.h"
#include "tutorial/first_level/InGameSkillHandlerTutorial.h"
#include "tutorial/first_level/IngameTutorialGoToPositionTrigger.h"
#include "tutorial/first_level/IngameTutorialManager.h"
#include "units/npc/archetypes/StationarySkilllessUnit.h"

namespace {

using Corvane::Tutorials::IngameTutorialGoToPositionTrigger;
using Corvane::Tutorials::IngameTutorialManager;

IngameTutorialManager* Script() { return Platform::Object::FindObjectOfType<IngameTutorialManager>(); }

// A finger down on the floor at a point of the world, lifted on the next frame.
struct FloorFinger {
    int Phase = 0;
    Platform::Vector2 At;

    // True when a touch was begun.
    bool Down(const Platform::Vector3& world) {
        Platform::Camera* camera = Platform::Camera::Main();
        if (camera == nullptr) return false;
        const Platform::Vector3 screen = camera->WorldToScreenPoint(world);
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

std::string Where(const Platform::Vector3& at) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", static_cast<double>(at.x), static_cast<double>(at.z));
    return text;
}

IngameTutorialGoToPositionTrigger* ArmedPlace() {
    for (auto* trigger : Platform::Object::FindObjectsOfType<IngameTutorialGoToPositionTrigger>()) {
        if (trigger->Active) return trigger;
    }
    return nullptr;
}

// The places of the first instruction, each tapped once it is marked; done when the script has moved
// on to the dummies.
RoadStage PlacesWalkedTo(Road& road) {
    RoadStage stage;
    stage.Name = "walk the boss onto each marked place";
    stage.FrameBudget = 3000;
    struct Walk {
        FloorFinger Finger;
        const IngameTutorialGoToPositionTrigger* Tapped = nullptr;
        int Places = 0;
        int Wait = 0;
    };
    auto walk = std::make_shared<Walk>();
    stage.Begin = [walk] {
        *walk = Walk{};
        return std::string();
    };
    stage.Done = [walk, logging = &road](std::string& waiting) {
        if (walk->Finger.Step()) return false;
        IngameTutorialManager* script = Script();
        waiting = "the tutorial's first instruction and its marked place";
        if (script == nullptr) return false;
        if (script->Step() >= 2) {
            logging->Log().Line("tutorial", "the boss stood on " + std::to_string(walk->Places) + " marked places; the next instruction is \"" +
                                                script->InstructionKey() + "\"");
            return walk->Places == 3;
        }
        IngameTutorialGoToPositionTrigger* place = ArmedPlace();
        if (place == nullptr) return false;
        waiting = "the boss to reach the marked place";
        if (place == walk->Tapped && walk->Wait-- > 0) return false;
        const Platform::Vector3 at = place->GetGameObject()->GetTransform().Position();
        if (place != walk->Tapped) {
            ++walk->Places;
            logging->Log().Line("tutorial", "\"" + script->InstructionKey() + "\": the floor is tapped at the marked place " + Where(at));
        }
        walk->Tapped = place;
        // A tap that did not bring the boss there is made again after a while.
        walk->Wait = 120;
        walk->Finger.Down(at);
        return false;
    };
    return stage;
}

// The dummies, each tapped once its arrow shows it; done once the script asks for the lever.
RoadStage DummiesFelled(Road& road) {
    RoadStage stage;
    stage.Name = "fell the training dummies";
    stage.FrameBudget = 3000;
    struct Attack {
        FloorFinger Finger;
        int Wait = 0;
        int Taps = 0;
    };
    auto attack = std::make_shared<Attack>();
    stage.Begin = [attack] {
        *attack = Attack{};
        return std::string();
    };
    stage.Done = [attack, logging = &road](std::string& waiting) {
        if (attack->Finger.Step()) return false;
        IngameTutorialManager* script = Script();
        waiting = "the training dummies to come up";
        if (script == nullptr) return false;
        if (script->Step() >= 3) {
            logging->Log().Line("tutorial", "the dummies are down after " + std::to_string(attack->Taps) + " taps; the next instruction is \"" +
                                                script->InstructionKey() + "\"");
            return true;
        }
        if (attack->Wait-- > 0) return false;
        for (const auto& ref : script->DummyDolls) {
            Corvane::Gameplay::Unit::Npc::StationarySkilllessUnit* dummy = ref.Get();
            if (dummy == nullptr || dummy->GetGameObject()->GetComponentInChildren<Corvane::Gameplay::Gizmos::ArrowGizmo>() == nullptr) continue;
            const Platform::Vector3 at = dummy->GetGameObject()->GetTransform().Position();
            ++attack->Taps;
            logging->Log().Line("tutorial", "\"" + script->InstructionKey() + "\": the dummy under the arrow at " + Where(at) + " is tapped; " +
                                                std::to_string(script->DummiesStanding()) + " stand");
            attack->Finger.Down(at);
            attack->Wait = 90;
            return false;
        }
        waiting = "a dummy under an arrow";
        return false;
    };
    return stage;
}

// The lever, tapped once its arrow shows it; done once the cage is down and the bar asks for Heroic Leap.
RoadStage LeverFelled(Road& road) {
    RoadStage stage;
    stage.Name = "fell the lever";
    stage.FrameBudget = 1800;
    struct Attack {
        FloorFinger Finger;
        int Wait = 0;
    };
    auto attack = std::make_shared<Attack>();
    stage.Begin = [attack] {
        *attack = Attack{};
        return std::string();
    };
    stage.Done = [attack, logging = &road](std::string& waiting) {
        if (attack->Finger.Step()) return false;
        IngameTutorialManager* script = Script();
        waiting = "the lever under its arrow";
        if (script == nullptr) return false;
        if (script->InstructionKey() == "TutorialInitialInstruction03") {
            logging->Log().Line("tutorial", "the lever is down and the cage has fallen; the next instruction is \"" + script->InstructionKey() + "\"");
            return true;
        }
        if (attack->Wait-- > 0) return false;
        Corvane::Gameplay::Unit::Npc::StationarySkilllessUnit* lever = script->LeverUnit.Get();
        if (lever == nullptr || lever->GetGameObject()->GetComponentInChildren<Corvane::Gameplay::Gizmos::ArrowGizmo>() == nullptr) return false;
        const Platform::Vector3 at = lever->GetGameObject()->GetTransform().Position();
        logging->Log().Line("tutorial", "\"" + script->InstructionKey() + "\": the lever under the arrow at " + Where(at) + " is tapped");
        attack->Finger.Down(at);
        attack->Wait = 600;
        return false;
    };
    return stage;
}

// The button of the bar's container that shows that skill alone, once the bar is built.
Platform::GameObject* SingleButtonOf(int index) {
    auto* bar = dynamic_cast<Corvane::Tutorials::InGameSkillHandlerTutorial*>(Corvane::Level::ITutorialSkillBar::Current.Get());
    const auto* skills = bar != nullptr ? bar->Skills() : nullptr;
    if (skills == nullptr || index >= skills->Count) return nullptr;
    auto* item = (*skills)[index].UI[Corvane::Gameplay::UI::Ingame::InitialTutorialBossSkillInstance::SingleButton].Get();
    return item != nullptr ? item->GetGameObject() : nullptr;
}

// Heroic Leap pressed on the bar as it asks, then the cage and its heroes fought down by taps at the
// cage; done once the script has gone on to its next step.
RoadStage CageLeapedOn(Road& road) {
    RoadStage stage;
    stage.Name = "press Heroic Leap and fight the cage down";
    stage.FrameBudget = 3600;
    struct Fight {
        FloorFinger Finger;
        bool Pressed = false;
        int Wait = 0;
        int Taps = 0;
    };
    auto fight = std::make_shared<Fight>();
    stage.Begin = [fight] {
        *fight = Fight{};
        return std::string();
    };
    stage.Done = [fight, logging = &road](std::string& waiting) {
        if (fight->Finger.Step()) return false;
        IngameTutorialManager* script = Script();
        if (script == nullptr) return false;
        if (script->Step() >= 4) {
            logging->Log().Line("tutorial", "the cage and its heroes are down after " + std::to_string(fight->Taps) + " taps at the cage; the next step begins");
            return true;
        }
        if (!fight->Pressed) {
            waiting = "the bar's Heroic Leap button";
            Platform::GameObject* button = SingleButtonOf(0);
            if (button == nullptr || !Platform::UI::TouchDriver::Tap(button).Reached) return false;
            fight->Pressed = true;
            logging->Log().Line("tutorial", "\"TutorialInitialInstruction03\": Heroic Leap is pressed on the bar; the next instruction is \"" +
                                                script->InstructionKey() + "\", " + std::to_string(script->CageUnitsStanding()) + " of the cage to fell");
            return false;
        }
        waiting = "the cage and its heroes to fall (" + std::to_string(script->CageUnitsStanding()) + " stand)";
        if (fight->Wait-- > 0) return false;
        Platform::GameObject* cage = script->HeroicLeapCage.Get();
        if (cage == nullptr) return false;
        ++fight->Taps;
        fight->Finger.Down(cage->GetTransform().Position());
        fight->Wait = 60;
        return false;
    };
    return stage;
}

// The warrior and the priests that come to heal it, tapped where they come in, Blood Thirst pressed on
// the bar once it asks; done once the script has gone on to its next step.
RoadStage BuffKill(Road& road) {
    RoadStage stage;
    stage.Name = "fight the warrior and its priests with Blood Thirst";
    // Slowed to a fifth while Blood Thirst is asked for.
    stage.FrameBudget = 6000;
    struct Fight {
        FloorFinger Finger;
        bool Pressed = false;
        int Wait = 0;
        int Taps = 0;
    };
    auto fight = std::make_shared<Fight>();
    stage.Begin = [fight] {
        *fight = Fight{};
        return std::string();
    };
    stage.Done = [fight, logging = &road](std::string& waiting) {
        if (fight->Finger.Step()) return false;
        IngameTutorialManager* script = Script();
        if (script == nullptr) return false;
        if (script->Step() >= 5) {
            logging->Log().Line("tutorial", "the warrior and its priests are down after " + std::to_string(fight->Taps) + " taps; the next step begins");
            return true;
        }
        if (script->AsksForBloodThirst() && !fight->Pressed) {
            waiting = "the bar's Blood Thirst button";
            Platform::GameObject* button = SingleButtonOf(1);
            if (button == nullptr || !Platform::UI::TouchDriver::Tap(button).Reached) return false;
            fight->Pressed = true;
            logging->Log().Line("tutorial", "\"TutorialInitialInstruction07\": Blood Thirst is pressed on the bar after the warrior's " +
                                                std::to_string(script->BuffWarriorHits()) + " hits; " + std::to_string(script->BuffKillUnitsStanding()) + " stand");
            return false;
        }
        waiting = "the warrior and its priests to fall (" + std::to_string(script->BuffKillUnitsStanding()) + " stand)";
        if (fight->Wait-- > 0) return false;
        // Each in turn where it came in: they stay there, fighting the boss.
        std::vector<Platform::Vector3> places;
        for (const auto& ref : script->BuffKillUnits()) {
            if (ref.Get() != nullptr && ref->GetTransform() != nullptr) places.push_back(ref->GetTransform()->Position());
        }
        if (places.empty()) return false;
        const Platform::Vector3 at = places[static_cast<std::size_t>(fight->Taps) % places.size()];
        ++fight->Taps;
        fight->Finger.Down(at);
        fight->Wait = 30;
        return false;
    };
    return stage;
}

}  // namespace

void TutorialRoad::AddFirstSteps(Road& road) {
    road.Add(PlacesWalkedTo(road));
    road.Add(DummiesFelled(road));
    road.Add(LeverFelled(road));
    road.Add(CageLeapedOn(road));
    road.Add(BuffKill(road));
}
