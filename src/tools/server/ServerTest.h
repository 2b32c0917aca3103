#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "platform/engine/Component.h"

namespace Corvane::Tools {

// Placed in a scene: an overlay of small forms that send the player-creation and friend-request
// actions with hand-typed values; its fields keep what was typed while their form is closed.
class ServerTest : public Platform::Component {
public:
    static constexpr float FieldWidth = 100.0f;

    void LateUpdate() override { OnGUI(); }
    void OnGUI();

private:
    // A form: its toggle and, while open, a box of labelled fields, each in a row, and "Send";
    // whether "Send" was pressed (and the developer switch lets it act).
    static bool Form(const char* title, bool& shown, std::initializer_list<std::pair<const char*, std::string*>> fields);

    bool _showFriends = false;
    bool _showSendFriendRequest = false;
    std::string _sendFriendRequestPlayerId;
    std::string _sendFriendRequestFriendId;
    bool _showAcceptFriendRequest = false;
    std::string _acceptFriendRequestPlayerId;
    std::string _acceptFriendRequestFriendId;
    bool _showRefuseFriendRequest = false;
    std::string _refuseFriendRequestPlayerId;
    std::string _refuseFriendRequestFriendId;
    bool _showCreate = false;
    bool _showBasicCreate = false;
    std::string _basicCreateUniqueDeviceId;
    std::string _basicCreateName;
    bool _showCreateByFacebookReferral = false;
    std::string _createByFacebookReferralUniqueDeviceId;
    std::string _createByFacebookReferralName;
    std::string _createByFacebookReferralFacebookId;
    std::string _createByFacebookReferralFacebookFriendId;
};

}  // namespace Corvane::Tools
