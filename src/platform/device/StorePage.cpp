/*
 * Counts the requests to open the rating page in one process-wide number, which releasing sets
 * back to zero.
 */
#include "platform/device/StorePage.h"

namespace Platform {

namespace {

int& Opened() {
    static int opened = 0;
    return opened;
}

}  // namespace

void StorePage::OpenRatingPage() { ++Opened(); }

int StorePage::RatingPagesOpened() { return Opened(); }

void StorePage::Release() { Opened() = 0; }

}  // namespace Platform
