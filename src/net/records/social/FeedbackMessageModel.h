/*
 * Describes one entry of a feedback thread: its text and date, whether it is a reply, the device
 * it was written on and the rewards it may carry. It derives from Misc::ReturnPackage, so the key
 * table lists the members declared here and not the inherited ones.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/social/FeedbackRewardsModel.h"
#include "platform/time/DateTime.h"

namespace POCO::Feedback {

// One message of a feedback thread, the player's or a reply.
struct FeedbackMessageModel : Misc::ReturnPackage {
    Wire::Text FeedbackMessage;
    Platform::DateTime Date;
    bool IsReply = false;
    Wire::Text OperationSystem;
    std::int32_t GraphicsMemorySize = 0;
    std::int32_t SystemMemorySize = 0;
    Wire::Text DeviceName;
    Wire::Text DeviceModel;
    Wire::Text GraphicsDeviceType;
    std::int32_t MaxTextureSize = 0;
    Wire::Text GameVersion;
    // Null until set, so a message can come without rewards; test the pointer before reading
    // Rubies, Gold or Items.
    std::shared_ptr<FeedbackRewardsModel> Rewards;

    // The device members sit one key higher than in FeedbackTO (OperationSystem is 3 here and 2
    // there), so the two tables cannot be exchanged.
    static constexpr auto WireKeys = Wire::Keys<FeedbackMessageModel>(
        Wire::Key<0>(&FeedbackMessageModel::FeedbackMessage, "FeedbackMessage"),
        Wire::Key<1>(&FeedbackMessageModel::Date, "Date"),
        Wire::Key<2>(&FeedbackMessageModel::IsReply, "IsReply"),
        Wire::Key<3>(&FeedbackMessageModel::OperationSystem, "OperationSystem"),
        Wire::Key<4>(&FeedbackMessageModel::GraphicsMemorySize, "GraphicsMemorySize"),
        Wire::Key<5>(&FeedbackMessageModel::SystemMemorySize, "SystemMemorySize"),
        Wire::Key<6>(&FeedbackMessageModel::DeviceName, "DeviceName"),
        Wire::Key<7>(&FeedbackMessageModel::DeviceModel, "DeviceModel"),
        Wire::Key<8>(&FeedbackMessageModel::GraphicsDeviceType, "GraphicsDeviceType"),
        Wire::Key<9>(&FeedbackMessageModel::MaxTextureSize, "MaxTextureSize"),
        Wire::Key<10>(&FeedbackMessageModel::GameVersion, "GameVersion"),
        Wire::Key<11>(&FeedbackMessageModel::Rewards, "Rewards"));
};

using FeedbackMessageModelFormatter = Wire::Formatter<FeedbackMessageModel>;

}  // namespace POCO::Feedback
