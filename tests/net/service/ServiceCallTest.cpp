// The time-zone member of the game's actions: the device zone's offset at the server's date, which
// stands on the other side of a change to summer time when the device's own clock is off by an hour.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "net/service/ServiceCall.h"
#include "platform/engine/GameObject.h"
#include "platform/time/Clock.h"
#include "platform/time/ManualClock.h"
#include "support/DeviceZoneRules.h"
#include "support/EngineFixture.h"
#include "support/ServicePipelineFixture.h"

namespace {

using Corvane::Network::Service::ServiceCall;
using Platform::DateTime;
using Platform::DateTimeKind;

class ServiceCallTimeZoneTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Central Europe's rules: summer time from 2027-03-28 01:00 UTC.
        zone.emplace("CET-1CEST,M3.5.0,M10.5.0/3");
        // The device's clock an hour behind, still in winter.
        Platform::Clock::Set(std::make_shared<Platform::ManualClock>(DateTime(2027, 3, 28, 0, 30, 0, DateTimeKind::Utc)));
    }
    void TearDown() override {
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Reset();
        Platform::Clock::Release();
        zone.reset();
        EngineFixture::TearDown();
    }

    std::optional<TestSupport::DeviceZoneRules> zone;
};

TEST_F(ServiceCallTimeZoneTest, TheOffsetSentIsTheDeviceZonesAtTheServersDateElseAtTheDevicesClock) {
    // No game manager yet: the device's own clock places the offset.
    EXPECT_EQ(ServiceCall::GetServerClientTimeDiff(), 1.0f);

    auto* clock = Platform::GameObject::Create("GameManager")->AddComponent<TestSupport::FixedServerClock>();
    clock->Now = DateTime(2027, 3, 28, 1, 30, 0, DateTimeKind::Utc);
    Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
    EXPECT_EQ(ServiceCall::GetServerClientTimeDiff(), 2.0f);

    // And back to winter at the server's date in October.
    clock->Now = DateTime(2027, 10, 31, 1, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(ServiceCall::GetServerClientTimeDiff(), 1.0f);
}

}  // namespace
