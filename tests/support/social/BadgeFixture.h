#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "social/notifications/NotificationManager.h"
#include "support/EngineFixture.h"
#include "ui/ITutorialProgress.h"

namespace SocialTests {

// Which tutorials count as played, for the badges that wait on one.
struct PlayedTutorials : Corvane::UI::ITutorialProgress {
    std::vector<int> Played;
    bool HasBeenPlayed(int type) override {
        for (int t : Played) {
            if (t == type) return true;
        }
        return false;
    }
    bool HasBeenPlayedMultiplayer(int) override { return false; }
};

// What the manager announced, in order: "+<menu bits>" for an addition, "-<menu bits>" for a
// removal, each with the stored text as it stood at that moment.
struct BadgeEvents {
    std::vector<std::string> Seen;
    std::vector<std::string> StoredAt;
    void Added(const Corvane::Notifications::NotificationManager::Badge& b) { Note('+', *b); }
    void Removed(const Corvane::Notifications::NotificationManager::Badge& b) { Note('-', *b); }
    void Note(char sign, const Corvane::Notifications::Notification& b) {
        Seen.push_back(sign + std::to_string(Corvane::Notifications::Bits(b.RelatedMenu)));
        StoredAt.push_back(Platform::PlayerPrefs::GetString("notifications"));
    }
};

// A clean engine with an in-memory preference store; Manager() makes the notification manager
// (which restores what the store holds at that moment) and follows its events.
class BadgeFixture : public TestSupport::EngineFixture {
protected:
    using Manager = Corvane::Notifications::NotificationManager;

    void SetUp() override {
        EngineFixture::SetUp();
        Platform::PlayerPrefs::SetStore(nullptr);
        tutorialsSlot.emplace(Corvane::UI::ITutorialProgress::Current, &tutorials);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Platform::Tweening::Tweens::Release();
        tutorialsSlot.reset();
        Platform::PlayerPrefs::Release();
    }

    Manager& Make() {
        manager = Platform::GameObject::Create("Notifications")->AddComponent<Manager>();
        manager->OnAdd.Register({&events, &BadgeEvents::Added});
        manager->OnRemove.Register({&events, &BadgeEvents::Removed});
        return *manager;
    }
    static std::string Stored() { return Platform::PlayerPrefs::GetString("notifications"); }

    PlayedTutorials tutorials;
    std::optional<Corvane::Util::ScopedSlot<Corvane::UI::ITutorialProgress*>> tutorialsSlot;
    BadgeEvents events;
    Manager* manager = nullptr;
};

}  // namespace SocialTests
