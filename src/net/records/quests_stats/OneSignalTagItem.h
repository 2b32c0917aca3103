/*
 * Carries one tag condition as three texts, which the key table numbers 0 to 2.
 */
#pragma once

#include "net/records/base/ReturnPackage.h"

namespace POCO::OneSignal {

// One tag condition of a notification-creation record.
struct OneSignalTagItem : Misc::ReturnPackage {
    Wire::Text Key;
    Wire::Text Relation;
    Wire::Text Value;

    // The key numbers, not the order of the members above, tie a text to its place in the record.
    static constexpr auto WireKeys = Wire::Keys<OneSignalTagItem>(
        Wire::Key<0>(&OneSignalTagItem::Key, "Key"),
        Wire::Key<1>(&OneSignalTagItem::Relation, "Relation"),
        Wire::Key<2>(&OneSignalTagItem::Value, "Value"));
};

using OneSignalTagItemFormatter = Wire::Formatter<OneSignalTagItem>;

}  // namespace POCO::OneSignal
