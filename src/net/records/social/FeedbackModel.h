/*
 * Gathers the messages of one player's feedback with that player's id, name and language, as an
 * element of FeedbackModelList.
 */
#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/social/FeedbackMessageModel.h"

namespace POCO::Feedback {

// One player's feedback thread.
struct FeedbackModel : Misc::ReturnPackage {
    Wire::Text PlayerId;
    Wire::Text PlayerName;
    Wire::Text PlayerLanguage;
    Wire::List<std::shared_ptr<FeedbackMessageModel>> Messages;
    // A value of its own at key 4; nothing here derives it from the IsReply flags in Messages, so
    // changing the list leaves it as it was.
    bool HasUnrepliedMessages = false;

    static constexpr auto WireKeys = Wire::Keys<FeedbackModel>(
        Wire::Key<0>(&FeedbackModel::PlayerId, "PlayerId"),
        Wire::Key<1>(&FeedbackModel::PlayerName, "PlayerName"),
        Wire::Key<2>(&FeedbackModel::PlayerLanguage, "PlayerLanguage"),
        Wire::Key<3>(&FeedbackModel::Messages, "Messages"),
        Wire::Key<4>(&FeedbackModel::HasUnrepliedMessages, "HasUnrepliedMessages"));
};

using FeedbackModelFormatter = Wire::Formatter<FeedbackModel>;

}  // namespace POCO::Feedback
