#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/base/Record.h"
#include "net/records/social/MessageOrigin.h"
#include "platform/time/DateTime.h"

namespace POCO {

struct RewardInfo;

// One mail message of the player, with the gift it may carry.
//
// On the wire it carries the answer envelope at keys 900 to 904 like every answer record, but it
// cannot derive from Misc::ReturnPackage: the envelope's member Message would be hidden by the
// name of this very class. The envelope members are therefore declared here, the one at key 903
// as EnvelopeMessage; its wire key and name stay "Message".
//
// Origin and ContentArguments never travel: a message read from the wire comes from the server,
// and the client's own messages carry the arguments of their text key beside it, so that a guild
// or player name holding a full stop stays whole.
struct Message {
    std::int32_t Id = 0;
    std::int32_t PrecompiledMessageId = 0;
    bool PrecompiledMessageExistsLocally = false;
    Wire::Text SenderId;
    Wire::Text SenderName;
    std::int32_t SenderProfilePicture = 0;
    Platform::DateTime Date;
    Wire::Text Subject;
    Wire::Text Content;
    std::shared_ptr<RewardInfo> Rewards;

    Wire::Text Error;
    std::int64_t ServerTime = 0;
    std::int64_t MaintenanceTime = 0;
    Wire::Text EnvelopeMessage;
    bool MaintenanceHappened = false;

    MessageOrigin Origin = MessageOrigin::Server;
    std::vector<std::string> ContentArguments;
    // Its text form (RecordTexts writes it).
    std::string ToString() const;

    static constexpr auto WireKeys = Wire::Keys<Message>(
        Wire::Key<0>(&Message::Id, "Id"),
        Wire::Key<1>(&Message::PrecompiledMessageId, "PrecompiledMessageId"),
        Wire::Key<2>(&Message::PrecompiledMessageExistsLocally, "PrecompiledMessageExistsLocally"),
        Wire::Key<3>(&Message::SenderId, "SenderId"),
        Wire::Key<4>(&Message::SenderName, "SenderName"),
        Wire::Key<5>(&Message::SenderProfilePicture, "SenderProfilePicture"),
        Wire::Key<6>(&Message::Date, "Date"),
        Wire::Key<7>(&Message::Subject, "Subject"),
        Wire::Key<8>(&Message::Content, "Content"),
        Wire::Key<9>(&Message::Rewards, "Rewards"),
        Wire::Key<900>(&Message::Error, "Error"),
        Wire::Key<901>(&Message::ServerTime, "ServerTime"),
        Wire::Key<902>(&Message::MaintenanceTime, "MaintenanceTime"),
        Wire::Key<903>(&Message::EnvelopeMessage, "Message"),
        Wire::Key<904>(&Message::MaintenanceHappened, "MaintenanceHappened"));
};

using MessageFormatter = Wire::Formatter<Message>;

}  // namespace POCO
