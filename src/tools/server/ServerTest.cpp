#include "tools/server/ServerTest.h"

#include "net/records/player/PlayerModel.h"
#include "net/service/PlayerService.h"
#include "platform/gui/ImmediateGui.h"
#include "platform/log/LogSink.h"
#include "tools/DeveloperSwitch.h"

namespace Corvane::Tools {

namespace {

using Gui = Platform::ImmediateGui;
using Assets::Scripts::Service::PlayerService;
using Network::Service::RequestCallback;

// A press of "Send" with the switch off is refused where it is pressed.
bool Send() { return Gui::Button("Send") && DeveloperSwitch::Allows("ServerTest"); }

}  // namespace

void ServerTest::Field(const char* label, std::string& text) {
    Gui::BeginRow();
    Gui::Label(label);
    // A field keeps all that is typed: no length is set for these forms.
    text = Gui::TextField(label, text, FieldWidth, 0);
    Gui::EndRow();
}

void ServerTest::OnGUI() {
    auto* service = PlayerService::Instance();
    Gui::BeginColumn();

    Gui::BeginRow();
    _showFriends = Gui::Toggle(_showFriends, "Friends");
    if (_showFriends) {
        Gui::BeginColumn();
        _showSendFriendRequest = Gui::Toggle(_showSendFriendRequest, "Send friend request");
        if (_showSendFriendRequest) {
            Gui::BeginColumn("box");
            Field("PlayerId", _sendFriendRequestPlayerId);
            Field("FriendId", _sendFriendRequestFriendId);
            if (Send()) {
                service->SendFriendRequest(_sendFriendRequestPlayerId, _sendFriendRequestFriendId,
                                           PlayerService::Answer<POCO::PlayerModel>(
                                               this, [](const std::shared_ptr<POCO::PlayerModel>&) {
                                                   Platform::Debug::Log("Successfully sent friend request.");
                                               }),
                                           nullptr);
            }
            Gui::EndColumn();
        }
        _showAcceptFriendRequest = Gui::Toggle(_showAcceptFriendRequest, "Accept friend request");
        if (_showAcceptFriendRequest) {
            Gui::BeginColumn("box");
            Field("PlayerId", _acceptFriendRequestPlayerId);
            Field("FriendId", _acceptFriendRequestFriendId);
            if (Send()) {
                service->AcceptFriendRequest(_acceptFriendRequestPlayerId, _acceptFriendRequestFriendId,
                                             RequestCallback<>(this, [] {
                                                 Platform::Debug::Log("Successfully accepted friend request");
                                             }));
            }
            Gui::EndColumn();
        }
        _showRefuseFriendRequest = Gui::Toggle(_showRefuseFriendRequest, "Refuse friend request");
        if (_showRefuseFriendRequest) {
            Gui::BeginColumn("box");
            Field("PlayerId", _refuseFriendRequestPlayerId);
            Field("FriendId", _refuseFriendRequestFriendId);
            if (Send()) {
                service->RefuseFriendRequest(_refuseFriendRequestPlayerId, _refuseFriendRequestFriendId,
                                             RequestCallback<>(this, [] {
                                                 Platform::Debug::Log("Successfully refuseed friend request");
                                             }));
            }
            Gui::EndColumn();
        }
        Gui::EndColumn();
    }
    Gui::EndRow();

    Gui::BeginRow();
    _showCreate = Gui::Toggle(_showCreate, "Create");
    if (_showCreate) {
        Gui::BeginColumn();
        _showBasicCreate = Gui::Toggle(_showBasicCreate, "Basic create");
        if (_showBasicCreate) {
            Gui::BeginColumn("box");
            Field("UDID", _basicCreateUniqueDeviceId);
            Field("Name", _basicCreateName);
            if (Send()) {
                service->Create(_basicCreateUniqueDeviceId, _basicCreateName,
                                RequestCallback<>(this, [] { Platform::Debug::Log("Successfully created player."); }), nullptr);
            }
            Gui::EndColumn();
        }
        _showCreateByFacebookReferral = Gui::Toggle(_showCreateByFacebookReferral, "Create by Facebook referral");
        if (_showCreateByFacebookReferral) {
            Gui::BeginColumn("box");
            Field("UDID", _createByFacebookReferralUniqueDeviceId);
            Field("Name", _createByFacebookReferralName);
            Field("FacebookId", _createByFacebookReferralFacebookId);
            Field("FacebookFriendId", _createByFacebookReferralFacebookFriendId);
            if (Send()) {
                service->CreateByFacebookReferral(
                    _createByFacebookReferralUniqueDeviceId, _createByFacebookReferralName, _createByFacebookReferralFacebookId,
                    _createByFacebookReferralFacebookFriendId,
                    RequestCallback<>(this, [] { Platform::Debug::Log("Successfully created player by facebook referral."); }),
                    nullptr);
            }
            Gui::EndColumn();
        }
        Gui::EndColumn();
    }
    Gui::EndRow();

    Gui::EndColumn();
}

}  // namespace Corvane::Tools
