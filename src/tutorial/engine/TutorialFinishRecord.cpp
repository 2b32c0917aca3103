/*
 * Sends a tutorial's finishing request and handles its answer in two independent steps: the flag
 * goes on whichever player is current by then, and the script, if it still lives, is ended or
 * handed to `then`. The preconditions are checked before anything is sent, so a failed check
 * leaves no request pending.
 */
#include "tutorial/engine/TutorialFinishRecord.h"

#include <utility>

#include "items/bosses/BossInformation.h"
#include "net/service/PlayerService.h"
#include "platform/engine/ObjectRef.h"
#include "platform/log/LogSink.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "tutorial/engine/InterfaceTutorialScript.h"

namespace Corvane::Tutorials {

void TutorialFinishRecord::Send(InterfaceTutorialScript& script, For who, const std::string& missing, Request request, bool Players::Player::*finished,
                                Then then) {
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    // For::Player leaves boss null, which the check below counts as missing just for
    // PlayerAndBoss.
    const auto* boss = who == For::PlayerAndBoss && player != nullptr ? player->CurrentBoss() : nullptr;
    if (service == nullptr || player == nullptr || (who == For::PlayerAndBoss && boss == nullptr)) {
        Platform::Debug::LogError(missing);
        script.FinishCurrentTutorial();
        return;
    }
    // The answer reaches the script only while it lives: its template may go with its scene first.
    Platform::ObjectRef<InterfaceTutorialScript> self(&script);
    request(*service, player->Id, boss != nullptr ? boss->Id : 0, [self, finished, then = std::move(then)] {
        if (Players::Player* current = Players::PlayerHandler::CurrentPlayer()) current->*finished = true;
        InterfaceTutorialScript* still = self.Get();
        if (still == nullptr) return;
        if (then) {
            then(*still);
        } else {
            still->FinishCurrentTutorial();
        }
    });
}

}  // namespace Corvane::Tutorials
