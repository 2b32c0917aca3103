#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "social/notifications/Notification.h"

namespace Corvane::Notifications {

// The stored form of the badge list: JSON text with a type tag on every object and shared badges
// written once ("$ref" for a repeat), kept under "notifications" in the preference store. The
// reader builds only the badge classes this folder defines; anything else in the text makes the
// whole text unreadable.
class NotificationStore {
public:
    using List = std::vector<std::shared_ptr<Notification>>;

    static constexpr const char* Key = "notifications";
    static constexpr const char* ListType =
        "System.Collections.Generic.List`1[[Corvane.Notifications.Notification, Corvane.Social]], System.Private.CoreLib";

    // The type tag of a badge's class ("Corvane.Notifications.<class>, Corvane.Social").
    static std::string TypeTag(const Notification& badge);

    static std::string Write(const List& badges);
    // The stored list; none for nothing stored, and for a text that cannot be read (malformed JSON,
    // a tag that names no badge class, a dangling "$ref", a field of the wrong kind), which is logged.
    static std::optional<List> Read(std::string_view text);
};

}  // namespace Corvane::Notifications
