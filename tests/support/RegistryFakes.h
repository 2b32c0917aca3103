/*
 * Gives registry tests scene components that also implement the manager interfaces, with answers
 * the test sets through public fields.
 */
#pragma once

#include "app/IGameManager.h"
#include "guild/IGuildManager.h"
#include "platform/engine/Component.h"
#include "player/IPlayerHandler.h"
#include "platform/time/DateTime.h"

#include <optional>

namespace TestSupport {

// Stand-ins for the managers the registry keeps, as scene components.
class FakeGameManager : public Platform::Component, public Corvane::App::IGameManager {
public:
    // Stands still at noon UTC on 15 June 2020 until a test assigns another time.
    Platform::DateTime Now = Platform::DateTime(2020, 6, 15, 12, 0, 0, Platform::DateTimeKind::Utc);
    Platform::DateTime ServerDateSkewed() const override { return Now; }
};

class FakePlayerHandler : public Platform::Component, public Corvane::Players::IPlayerHandler {
public:
    // Empty by default, which reports that there is no current boss.
    std::optional<int> BossId;
    bool Administrator = false;
    std::optional<int> CurrentBossId() const override { return BossId; }
    bool IsAdministrator() const override { return Administrator; }
};

class FakeGuildManager : public Platform::Component, public Corvane::Guild::IGuildManager {};

}  // namespace TestSupport
