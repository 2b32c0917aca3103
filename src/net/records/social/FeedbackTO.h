/*
 * Defines the outgoing feedback request: who writes, the text and a description of the device. It
 * has no base record, unlike FeedbackMessageModel, which repeats the device members on the
 * answering side.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"

namespace Corvane::Network::TO::Feedback {

// The player's message to support, with the device it was written on.
struct FeedbackTO {
    Wire::Text PlayerId;
    Wire::Text Message;
    Wire::Text OperationSystem;
    std::int32_t GraphicsMemorySize = 0;
    std::int32_t SystemMemorySize = 0;
    Wire::Text DeviceName;
    Wire::Text DeviceModel;
    Wire::Text GraphicsDeviceType;
    std::int32_t MaxTextureSize = 0;
    bool IsReply = false;

    // The keys follow this struct's own order: IsReply is 9 here but 2 in FeedbackMessageModel. A
    // member added to both records therefore needs its number chosen separately in each table.
    static constexpr auto WireKeys = Wire::Keys<FeedbackTO>(
        Wire::Key<0>(&FeedbackTO::PlayerId, "PlayerId"),
        Wire::Key<1>(&FeedbackTO::Message, "Message"),
        Wire::Key<2>(&FeedbackTO::OperationSystem, "OperationSystem"),
        Wire::Key<3>(&FeedbackTO::GraphicsMemorySize, "GraphicsMemorySize"),
        Wire::Key<4>(&FeedbackTO::SystemMemorySize, "SystemMemorySize"),
        Wire::Key<5>(&FeedbackTO::DeviceName, "DeviceName"),
        Wire::Key<6>(&FeedbackTO::DeviceModel, "DeviceModel"),
        Wire::Key<7>(&FeedbackTO::GraphicsDeviceType, "GraphicsDeviceType"),
        Wire::Key<8>(&FeedbackTO::MaxTextureSize, "MaxTextureSize"),
        Wire::Key<9>(&FeedbackTO::IsReply, "IsReply"));
};

using FeedbackTOFormatter = Wire::Formatter<FeedbackTO>;

}  // namespace Corvane::Network::TO::Feedback
