/*
 * Scripts a run that raises the selected boss to level 70 through the administrator's overlay and
 * then checks the result against the server's record. Prepare has to succeed before the boot,
 * since it has the server grant the device its rights. Build then queues stages that each rely on
 * the screen the one before left open: boss selection, the overlay, its level section, the level
 * button. The stages keep no pointers between calls; they look up the overlay, the panel and the
 * player afresh, and a missing one counts as not ready yet.
 */
#include "DeveloperRoad.h"

#include "RoadScripts.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/config/BossModel.h"
#include "net/records/player/PlayerModel.h"
#include "platform/engine/Object.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/log/LogSink.h"
#include "player/model/Player.h"
#include "screens/lair/CharacterSelectionPanel.h"
#include "screens/lair/LairPlayer.h"
#include "tools/admin/TutorialTest.h"
#include "ui/CVUIStateMachine.h"

namespace {

using Corvane::UI::CVUIPanelType;
using Gui = Platform::ImmediateGui;

// Must match the identifier main gives the device when the run is not for a new player; otherwise
// the rights go to another player than the one who plays.
constexpr const char* Device = "tyrantfall-returning";
// Used for the button pressed and for both checks of the result. The level section's stage spells
// the label "Lv70" out, so the two change together.
constexpr int RaisedLevel = 70;

Corvane::Tools::TutorialTest* Overlay() { return Platform::Object::FindObjectOfType<Corvane::Tools::TutorialTest>(); }

// Returns a borrowed pointer, or null while the panel or player is missing or the slot is out of
// range: with three bosses, slots 0 to 2 pass and 3 gives null.
const Corvane::Players::Player::Boss* SelectedBoss() {
    const auto* panel = Corvane::Lair::CharacterSelectionPanel::Instance();
    const auto* player = Corvane::Lair::LairPlayer::Get();
    if (panel == nullptr || player == nullptr || panel->SelectedBossSlot < 0 ||
        static_cast<std::size_t>(panel->SelectedBossSlot) >= player->Bosses.size()) {
        return nullptr;
    }
    return player->Bosses[static_cast<std::size_t>(panel->SelectedBossSlot)].get();
}

}  // namespace

bool DeveloperRoad::Prepare(const std::string& server, RoadTransport& transport, std::string& problem) {
    auto data = Platform::HttpRequestData::Post(server + "/api/dev/set_administrator",
                                                Wire::MessagePackSerializer::Serialize<std::string>(std::string(Device)),
                                                {{"Content-Type", "application/x-msgpack"}});
    data.TimeoutSeconds = 10;
    const auto request = transport.Send(std::move(data));
    // No frame loop runs yet to finish the exchange, so it is settled here before the answer is
    // read.
    transport.Settle();
    if (!request->IsDone() || request->Status() != 200) {
        problem = "the development server did not make " + std::string(Device) + " an administrator (status " +
                  std::to_string(request->Status()) + ")";
        return false;
    }
    return true;
}

// Stages keep a reference to the road, so it must stay in place for as long as they can run.
void DeveloperRoad::Build(Road& road) {
    road.Where = &RoadScripts::CurrentState;

    RoadStage boot;
    boot.Name = "boot to boss selection";
    boot.FrameBudget = 600;
    boot.ExpectedPopups = {"Downloads"};
    boot.Done = [](std::string& waiting) {
        waiting = "boss selection showing the first boss";
        const auto* machine = Corvane::UI::CVUIStateMachine::Instance();
        const auto* panel = Corvane::Lair::CharacterSelectionPanel::Instance();
        return machine != nullptr && machine->CurrentState && machine->CurrentState->State == CVUIPanelType::CharSceneState &&
               !machine->IsAnimating() && panel != nullptr && panel->SelectedBoss != nullptr && Overlay() != nullptr;
    };
    road.Add(std::move(boot));

    RoadStage taps;
    taps.Name = "three taps on the hidden button";
    taps.FrameBudget = 60;
    // This check also does the stage's work: a call that finds the panel closed taps once and
    // returns false, so the taps come from repeated calls. Asking first means no further tap once
    // the panel is open.
    taps.Done = [&road](std::string& waiting) {
        waiting = "the administrator's panel to open";
        auto* overlay = Overlay();
        if (overlay == nullptr) return false;
        if (overlay->OpenPanel()) {
            road.Log().Line("developer", "the administrator's panel opened after " + std::to_string(overlay->Clicks()) + " taps");
            return true;
        }
        // One tap a frame, in the hidden button's corner.
        Gui::ClickAt(1.0f, 1.0f);
        return false;
    };
    road.Add(std::move(taps));

    RoadStage section;
    section.Name = "open the level section";
    section.FrameBudget = 30;
    section.Begin = [] {
        Gui::Toggle("LevelHack;");
        return std::string();
    };
    section.Done = [](std::string& waiting) {
        waiting = "the Lv70 button";
        return Gui::Shows("Lv70");
    };
    road.Add(std::move(section));

    RoadStage raise;
    raise.Name = "press Lv70";
    raise.FrameBudget = 300;
    raise.Begin = [] {
        Gui::Click("Lv" + std::to_string(RaisedLevel));
        return std::string();
    };
    raise.Done = [&road](std::string& waiting) {
        waiting = "the boss at level 70, rank 1";
        const auto* boss = SelectedBoss();
        if (boss == nullptr || boss->ExperienceLevel() != RaisedLevel || boss->Rank != 1) return false;
        road.Log().Line("developer", boss->Name + " is level " + std::to_string(boss->ExperienceLevel()) + ", rank " +
                                         std::to_string(boss->Rank));
        return true;
    };
    road.Add(std::move(raise));

    // Comes after the local boss has changed. An empty string means agreement, other text says
    // what differs: a stored 69 gives "the server holds experience 69".
    road.Add(RoadScripts::ServerRecordAgrees(
        road, "the server holds the experience sent", "boss experience", [] { return std::string("the level sent"); },
        [](const POCO::PlayerModel& record) -> std::string {
            const auto* boss = SelectedBoss();
            if (boss == nullptr || !record.Bosses) return "no boss";
            // Matched by Id, so the order of the server's list need not follow the panel's slots.
            for (const auto& stored : *record.Bosses) {
                if (stored && stored->Id == boss->Id) {
                    return stored->Experience == RaisedLevel ? std::string()
                                                             : "the server holds experience " + std::to_string(stored->Experience);
                }
            }
            return "the server holds no boss " + std::to_string(boss->Id);
        }));
    road.EndsWith("the administrator's overlay raised the boss; the bots wait for campaign equipment of every tier and slot in the shipped catalogue");
}
