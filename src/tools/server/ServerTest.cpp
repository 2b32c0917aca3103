/*
 * Draws a panel of toggled forms and passes their typed values to the player service. LateUpdate
 * calls OnGUI, which redraws everything from the stored flags and strings; there are no widget
 * objects to keep in step. Form draws one form, writes edits back through pointers to the members,
 * and returns true when its request should go out. The request is made right there, and its
 * callback logs the success.
 */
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

}  // namespace

// The pairs carry pointers to the caller's strings, so an edit lands in the member itself and the
// send that follows in the same pass uses the new text.
bool ServerTest::Form(const char* title, bool& shown, std::initializer_list<std::pair<const char*, std::string*>> fields) {
    shown = Gui::Toggle(shown, title);
    // Leaves before BeginColumn, so a closed form has no group left open.
    if (!shown) return false;
    Gui::BeginColumn("box");
    for (const auto& [label, text] : fields) {
        Gui::BeginRow();
        Gui::Label(label);
        // A field keeps all that is typed: no length is set for these forms.
        *text = Gui::TextField(label, *text, FieldWidth, 0);
        Gui::EndRow();
    }
    // A press with the switch off is refused where it is pressed.
    const bool send = Gui::Button("Send") && DeveloperSwitch::Allows("ServerTest");
    Gui::EndColumn();
    return send;
}

void ServerTest::OnGUI() {
    auto* service = PlayerService::Instance();
    Gui::BeginColumn();

    Gui::BeginRow();
    _showFriends = Gui::Toggle(_showFriends, "Friends");
    // Closing the section skips its forms but leaves their flags alone, so the same forms are open
    // when it is opened again.
    if (_showFriends) {
        Gui::BeginColumn();
        // The values go to the service as typed; a field left blank is passed as an empty string.
        if (Form("Send friend request", _showSendFriendRequest,
                 {{"PlayerId", &_sendFriendRequestPlayerId}, {"FriendId", &_sendFriendRequestFriendId}})) {
            service->SendFriendRequest(_sendFriendRequestPlayerId, _sendFriendRequestFriendId,
                                       PlayerService::Answer<POCO::PlayerModel>(this, [](const std::shared_ptr<POCO::PlayerModel>&) {
                                           Platform::Debug::Log("Successfully sent friend request.");
                                       }),
                                       nullptr);
        }
        if (Form("Accept friend request", _showAcceptFriendRequest,
                 {{"PlayerId", &_acceptFriendRequestPlayerId}, {"FriendId", &_acceptFriendRequestFriendId}})) {
            service->AcceptFriendRequest(_acceptFriendRequestPlayerId, _acceptFriendRequestFriendId, RequestCallback<>(this, [] {
                                             Platform::Debug::Log("Successfully accepted friend request");
                                         }));
        }
        if (Form("Refuse friend request", _showRefuseFriendRequest,
                 {{"PlayerId", &_refuseFriendRequestPlayerId}, {"FriendId", &_refuseFriendRequestFriendId}})) {
            service->RefuseFriendRequest(_refuseFriendRequestPlayerId, _refuseFriendRequestFriendId, RequestCallback<>(this, [] {
                                             Platform::Debug::Log("Successfully refuseed friend request");
                                         }));
        }
        // Closed inside the same if that opened it: the inner column exists only while the section
        // is shown, whereas the row around it is opened and closed on each pass.
        Gui::EndColumn();
    }
    Gui::EndRow();

    Gui::BeginRow();
    // Built like the friends section: the toggle and, beside it in the same row, a column of
    // forms.
    _showCreate = Gui::Toggle(_showCreate, "Create");
    if (_showCreate) {
        Gui::BeginColumn();
        if (Form("Basic create", _showBasicCreate, {{"UDID", &_basicCreateUniqueDeviceId}, {"Name", &_basicCreateName}})) {
            service->Create(_basicCreateUniqueDeviceId, _basicCreateName,
                            RequestCallback<>(this, [] { Platform::Debug::Log("Successfully created player."); }), nullptr);
        }
        if (Form("Create by Facebook referral", _showCreateByFacebookReferral,
                 {{"UDID", &_createByFacebookReferralUniqueDeviceId},
                  {"Name", &_createByFacebookReferralName},
                  {"FacebookId", &_createByFacebookReferralFacebookId},
                  {"FacebookFriendId", &_createByFacebookReferralFacebookFriendId}})) {
            // The arguments follow the order of the fields above. All four are plain strings, so a
            // swap would compile and send the wrong values.
            service->CreateByFacebookReferral(
                _createByFacebookReferralUniqueDeviceId, _createByFacebookReferralName, _createByFacebookReferralFacebookId,
                _createByFacebookReferralFacebookFriendId,
                RequestCallback<>(this, [] { Platform::Debug::Log("Successfully created player by facebook referral."); }), nullptr);
        }
        Gui::EndColumn();
    }
    Gui::EndRow();

    Gui::EndColumn();
}

}  // namespace Corvane::Tools
