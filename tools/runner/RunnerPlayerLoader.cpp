/*
 * Asks the server for its status and, once it answers, reports whether the player has finished the
 * tutorial, which is decided by the constructor's flag and not by the answer.
 */
#include "RunnerPlayerLoader.h"

#include "net/service/PlayerService.h"
#include "platform/log/LogSink.h"

using Corvane::Network::Service::BusinessErrors;

void RunnerPlayerLoader::LoadPlayer(std::function<void(bool)> loaded) {
    // Copied into the callback, which therefore doesn't need this loader to be alive when it runs.
    const bool finished = !newPlayer_;
    Assets::Scripts::Service::PlayerService::Instance()->RetrieveServerStatus(
        [loaded, finished](const std::shared_ptr<POCO::Server::ServerStatusModel>& status) {
            Platform::Debug::Log(std::string("player: the server answers (") +
                                 (status->Status == POCO::Server::ServerStatus::OnLine ? "online" : "in maintenance") +
                                 "); " + (finished ? "a returning player" : "a new player"));
            if (loaded) loaded(finished);
        },
        [](BusinessErrors error) { Platform::Debug::LogError("player: the server refused: " + ToString(error)); });
}
