#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "social/notifications/NotificationIcon.h"
#include "social/notifications/NotificationIconInteractive.h"

namespace Corvane::Notifications {

// The one pattern of the keyed icons: the badge of one notification of kind BadgeT whose `Field`
// equals the key its holder gives through Set. Without a key (-1, or no or empty text) it ignores
// every event. `Query` asks the manager whether it holds that badge. With ResetOnActive the key is
// forgotten each time the icon becomes active, so the holder must Set it again; with SeenRemoval
// (interactive icons) a badge that comes into view is removed by the manager a second later.
template <class Base, class BadgeT, class Key, Key BadgeT::*Field, auto Query, bool ResetOnActive, bool SeenRemoval>
class KeyedNotificationIcon : public Base {
public:
    using Badge = NotificationIcon::Badge;

    Key KeyValue = NoKey();

    virtual void Set(Key key) {
        KeyValue = std::move(key);
        NotificationManager* manager = NotificationIcon::Manager();
        if (manager != nullptr && HasKey() && (manager->*Query)(KeyValue)) {
            this->SetNotification(true);
            if constexpr (SeenRemoval) {
                if (this->IsVisible()) this->OnNotificationBecameVisible();
            }
        } else {
            this->HideSprite();
        }
    }

    bool HasKey() const {
        if constexpr (std::is_same_v<Key, std::optional<std::string>>) {
            return KeyValue.has_value() && !KeyValue->empty();
        } else {
            return KeyValue != -1;
        }
    }

protected:
    static Key NoKey() {
        if constexpr (std::is_same_v<Key, std::optional<std::string>>) {
            return std::nullopt;
        } else {
            return -1;
        }
    }

    void OnBecameActive() override {
        if constexpr (ResetOnActive) KeyValue = NoKey();
        Base::OnBecameActive();
    }

    bool Matches(const Badge& notification) const {
        if (!HasKey() || notification == nullptr) return false;
        const auto* kind = dynamic_cast<const BadgeT*>(notification.get());
        return kind != nullptr && kind->*Field == KeyValue;
    }
    void OnNotificationAdded(const Badge& notification) override {
        if (Matches(notification)) this->SetNotification(true);
    }
    void OnNotificationRemoved(const Badge& notification) override {
        if (Matches(notification)) this->SetNotification(false);
    }

    // Seen: the manager removes the badge a second later, on its own task, so the removal happens
    // even when this icon goes inactive meanwhile.
    void SeenRemove(void (NotificationManager::*remove)(int, float)) {
        if (!HasKey()) return;
        NotificationManager* manager = NotificationIcon::Manager();
        if (manager != nullptr && (manager->*Query)(KeyValue)) (manager->*remove)(KeyValue, 1.0f);
    }
};

}  // namespace Corvane::Notifications
