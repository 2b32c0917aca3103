/*
 * Sends a burst of player look-ups from Start and prints the answers as they come. The loop does
 * not wait for one answer before sending the next, so the requests can overlap.
 */
#include "tools/server/StressTestServer.h"

#include <algorithm>

#include "net/service/PlayerService.h"
#include "platform/log/LogSink.h"
#include "platform/log/StandardOutput.h"
#include "tools/DeveloperSwitch.h"

namespace Corvane::Tools {

std::string StressTestServer::TextOf(const POCO::PlayerModel& player) {
    // Absent optionals print as "null" and a missing boss list counts as 0; the device id shows as
    // "***" when present, which tells only that there is one.
    return "PlayerModel { Id: " + player.Id.value_or("null") + ", Name: " + player.Name.value_or("null") +
           ", UniqueDeviceId: " + (player.UniqueDeviceId ? std::string("***") : std::string("null")) +
           ", Experience: " + std::to_string(player.Experience) + ", Bosses: " +
           std::to_string(player.Bosses ? player.Bosses->size() : 0) + " }";
}

void StressTestServer::Start() {
    // Nothing to send leaves quietly, before the developer switch is asked.
    if (times <= 0) return;
    if (!DeveloperSwitch::Allows("StressTestServer")) return;
    // With times at 1500 and MaxTimes at 1000, 1000 are sent and the warning names both numbers.
    const int count = std::min(times, MaxTimes);
    if (count < times) {
        Platform::Debug::LogWarning("The stress test sends " + std::to_string(count) + " look-ups, not " +
                                    std::to_string(times) + ": that is its most");
    }
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    for (int i = 0; i < count; ++i) {
        service->RetrieveByUniqueDeviceId(
            playerId,
            Assets::Scripts::Service::PlayerService::Answer<POCO::PlayerModel>(
                this, [](const std::shared_ptr<POCO::PlayerModel>& player) {
                    if (player) Platform::StandardOutput::WriteLine(TextOf(*player));
                }),
            nullptr);
        // Counts look-ups handed to the service, not answers received.
        ++_sent;
    }
}

}  // namespace Corvane::Tools
