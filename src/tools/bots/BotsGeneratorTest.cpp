/*
 * Nothing is built unless the developer switch allows `save_bots`, and an empty result ends the
 * run before anything is counted or sent.
 */
#include "tools/bots/BotsGeneratorTest.h"

#include "net/records/config/BossModel.h"
#include "net/service/PlayerService.h"
#include "platform/log/LogSink.h"
#include "tools/DeveloperSwitch.h"
#include "tools/bots/BotUtil.h"

namespace Corvane::Tools {

void BotsGeneratorTest::Start() {
    if (!DeveloperSwitch::Allows("save_bots")) return;
    const auto bots = BotUtil::GetRandomBots();
    if (bots.empty()) {
        Platform::Debug::LogError("No bots generated: nothing is sent");
        return;
    }
    for (const auto& bot : bots) {
        // Taking the front boss without a check relies on BotUtil giving each bot one boss; the
        // equipment is optional, so it is tested before the walk.
        const auto& boss = bot->Bosses->front();
        std::string line = "Player name: [" + bot->Name.value_or("") + "] Boss name: [" + boss->Name.value_or("") +
                           "] Experience: [" + std::to_string(boss->Experience) + "] Equipment: [";
        if (boss->EquippedItems) {
            for (const auto& item : *boss->EquippedItems) line += "id: " + std::to_string(item->Id) + ",";
        }
        Platform::Debug::Log(line + "]");
    }
    Platform::Debug::Log(std::to_string(bots.size()) + " bots generated");
    // Set when the request is handed over, not when it is answered, so a count above 0 does not
    // prove that the bots were stored.
    _sent = bots.size();
    Assets::Scripts::Service::PlayerService::Instance()->SaveBots(
        bots, Network::Service::RequestCallback<>(this, [] { Platform::Debug::Log("Bots saved successfully"); }));
}

}  // namespace Corvane::Tools
