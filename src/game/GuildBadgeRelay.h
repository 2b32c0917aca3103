#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace POCO::Guild {
struct PlayerRequestToGuildModel;
struct GuildMemberModel;
}  // namespace POCO::Guild

namespace Corvane::Game {

// Beside the guild client on its object: while enabled, hands the client's join request, member and
// chat announcements to the installed guild badge state. It goes with the client, so neither
// outlives the other's registration.
class GuildBadgeRelay final : public Platform::Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RequestChanged(const std::shared_ptr<POCO::Guild::PlayerRequestToGuildModel>&) { Requests(); }
    void MemberAdded(const std::shared_ptr<POCO::Guild::GuildMemberModel>&) { Requests(); }
    void ChatChanged();
    static void Requests();

    bool _following = false;
};

}  // namespace Corvane::Game
