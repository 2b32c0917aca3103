/*
 * Builds the stages that play the mailbox tutorial and adds them to a road in playing order. The
 * first stages press the lair's buttons, the middle ones each answer one tutorial step by its
 * zero-based index, and the last waits for the outcome. The tutorial's script is looked up afresh
 * by each check and no pointer to it is kept between frames, so a script that has not arrived
 * reads as not ready. The gold counted before the message is selected reaches the last stage
 * through a shared integer.
 */
#include "MailboxTutorialRoad.h"

#include <memory>
#include <string>

#include "InterfaceTutorialSteps.h"
#include "RoadScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "social/mail/MailBoxItem.h"
#include "social/mail/MailBoxPanel.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/lair/MailboxTutorialScript.h"
#include "ui/CVUIPanelType.h"

namespace {

using Corvane::Tutorials::MailboxTutorialScript;
using Corvane::UI::CVUIPanelType;

// Null until the tutorial's template is in the scene, and null again once it has gone, which the
// last stage takes as a sign that the tutorial has closed.
MailboxTutorialScript* MailboxScript() { return Platform::Object::FindObjectOfType<MailboxTutorialScript>(); }

// Returns the script as its base type, so that this function's address can be given to the step
// helpers the tutorials share.
Corvane::Tutorials::InterfaceTutorialScript* MailboxScriptAsInterface() { return MailboxScript(); }

constexpr const char* MailboxLabel = "mailbox";

// Counts 0 when there is no current player, so the callers need no check of their own.
int MailboxGold() {
    const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
    return player != nullptr ? player->SoftCurrency() : 0;
}

}  // namespace

void MailboxTutorialRoad::Add(Road& road) {
    road.Add(RoadScripts::Tap("open the social hub", "SocialButton", 300, [] { return RoadScripts::SocialHubSettled(); }, "LairSocial to be entered on one of its screens"));
    RoadStage begins = RoadScripts::Tap("press the mailbox button, which runs its tutorial first", "MailBoxButton", 900,
                                        [] {
                                            const auto* manager = Corvane::Tutorials::TutorialManager::Current;
                                            // Being the current tutorial is not enough: step 0
                                            // must be ready as well, because the next stage
                                            // answers that step.
                                            return manager != nullptr && manager->SingleCurrentTutorial == Corvane::Tutorials::TutorialType::Mail &&
                                                   InterfaceTutorialSteps::ReadyAt(&MailboxScriptAsInterface, 0) != nullptr;
                                        },
                                        "the mailbox tutorial's template to arrive and its first step to show");
    // The tap's own Done is copied into the lambda before it is replaced, so it still decides and
    // the log line follows only its success. The line reads Current without a check, relying on
    // the condition above having found it.
    begins.Done = [done = begins.Done, logging = &road](std::string& waiting) {
        if (!done(waiting)) return false;
        logging->Log().Line("tutorial", "the tutorial \"" + Corvane::Tutorials::TutorialManager::Current->LoadingAsset() +
                                            "\" started from the mailbox button");
        return true;
    };
    road.Add(std::move(begins));
    road.Add(InterfaceTutorialSteps::Obey(road, MailboxLabel, &MailboxScriptAsInterface, "read the mailbox tutorial's greeting", 0, "the tutorial's next button",
                                          InterfaceTutorialSteps::NextButtonOf(&MailboxScriptAsInterface)));
    road.Add(InterfaceTutorialSteps::Obey(road, MailboxLabel, &MailboxScriptAsInterface, "open the mailbox from its lifted button", 1, "MailBoxButton",
                                          [] { return Platform::GameObject::Find("MailBoxButton"); }));
    auto gold = std::make_shared<int>(0);
    RoadStage select = InterfaceTutorialSteps::Obey(road, MailboxLabel, &MailboxScriptAsInterface, "select the tutorial's lifted message", 2, "the tutorial's message",
                                                    []() -> Platform::GameObject* {
                                                        const MailboxTutorialScript* script = MailboxScript();
                                                        auto* item = script != nullptr ? script->TutorialMessage() : nullptr;
                                                        return item != nullptr ? item->GetGameObject() : nullptr;
                                                    });
    // The gold is read as the selection begins, ahead of the collect step, since a later reading
    // could already include what the message gave. With 1200 then and 1450 at the end, the last
    // line reads "gold 1200 -> 1450"; the change is reported, not checked.
    select.Begin = [gold, begin = select.Begin] {
        *gold = MailboxGold();
        return begin();
    };
    road.Add(std::move(select));
    road.Add(InterfaceTutorialSteps::Obey(road, MailboxLabel, &MailboxScriptAsInterface, "collect it with the tutorial's collect control", 3, "MailCollectControl",
                                          [] { return Platform::GameObject::Find("MailCollectControl"); }));
    RoadStage recorded;
    recorded.Name = "the mailbox tutorial is recorded and its message collected";
    recorded.FrameBudget = 900;
    recorded.Done = [gold, logging = &road](std::string& waiting) {
        waiting = "\"finish_mail_tutorial\" to be answered, the tutorial to close and the message to be collected";
        const auto* player = Corvane::Players::PlayerHandler::CurrentPlayer();
        const auto* manager = Corvane::Tutorials::TutorialManager::Current;
        // The mailbox is looked at only when the finish is recorded on the player, no tutorial is
        // running and the script has left the scene.
        if (player == nullptr || !player->FinishedMailTutorial || manager == nullptr || manager->Running() || MailboxScript() != nullptr) return false;
        const auto* state = Platform::GameObject::Find(Corvane::UI::ToString(CVUIPanelType::LairMailBox));
        const auto* mailbox = state != nullptr ? state->GetComponent<Corvane::Social::MailBoxPanel>() : nullptr;
        if (mailbox == nullptr || mailbox->IsPlayingGfx()) return false;
        // The message counts as collected when no item carries its id any longer. Empty references
        // are skipped, and an empty list passes.
        for (const auto& ref : mailbox->Items) {
            if (ref.Get() != nullptr && ref->PreId == MailboxTutorialScript::MessageId) return false;
        }
        logging->Log().Line("tutorial", "the mailbox tutorial is recorded; its message is collected: gold " + std::to_string(*gold) + " -> " +
                                            std::to_string(MailboxGold()));
        return true;
    };
    road.Add(std::move(recorded));
}
