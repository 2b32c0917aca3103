/*
 * Wraps the feedback threads in one answer record, so that the list travels together with the
 * members inherited from Misc::ReturnPackage.
 */
#pragma once

#include <memory>

#include "net/records/base/ReturnPackage.h"
#include "net/records/social/FeedbackModel.h"

namespace POCO::Feedback {

// Feedback threads.
struct FeedbackModelList : Misc::ReturnPackage {
    Wire::List<std::shared_ptr<FeedbackModel>> Feedbacks;

    static constexpr auto WireKeys = Wire::Keys<FeedbackModelList>(
        Wire::Key<0>(&FeedbackModelList::Feedbacks, "Feedbacks"));
};

using FeedbackModelListFormatter = Wire::Formatter<FeedbackModelList>;

}  // namespace POCO::Feedback
