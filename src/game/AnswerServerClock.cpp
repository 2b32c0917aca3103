/*
 * Copies the server time of an answer into the game manager, paired with the local clock reading
 * at which it held.
 */
#include "game/AnswerServerClock.h"

#include "app/GameManager.h"
#include "platform/engine/Object.h"

namespace Corvane::Game {

void AnswerServerClock::SetServerTime(int serverTimeSkew, Platform::DateTime rawServerTime, float timeSinceStartup) {
    (void)serverTimeSkew;
    auto* manager = Platform::Object::FindObjectOfType<App::GameManager>();
    // Without a game manager the time is dropped, not kept for later.
    if (manager == nullptr) return;
    manager->RawServerTime = rawServerTime;
    manager->TimeSinceStartupAtRawServerTime = timeSinceStartup;
}

}  // namespace Corvane::Game
