#pragma once

#include <optional>
#include <string>

#include "social/notifications/Menu.h"

namespace Corvane::Notifications {

// A device-local badge: the menus it lights and the warning shown once when it is added. The
// kinds derive from it; the manager tells them apart by their class, so the base is polymorphic.
class Notification {
public:
    Notification() = default;
    virtual ~Notification() = default;

    Menu RelatedMenu = static_cast<Menu>(0);
    std::optional<std::string> Text;

protected:
    explicit Notification(Menu bits) : RelatedMenu(bits) {}
    Notification(Menu bits, const std::optional<std::string>& text) : RelatedMenu(bits), Text(text) {}
};

}  // namespace Corvane::Notifications
