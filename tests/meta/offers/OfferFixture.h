/*
 * Gives the offer tests a small world in which the offer code finds its player, clock,
 * playthroughs and catalogue through the same statics and aliases it reads in play. SetUp fills
 * these places, and TearDown empties them before the engine fixture goes, so nothing leaks into
 * the next test. A test then adds offers to the shared catalogue and moves the clock by hand; the
 * code under test sees both changes at once.
 */
#pragma once

#include <memory>

#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "meta/offers/OfferClientUtil.h"
#include "meta/offers/OfferCollectionAsset.h"
#include "net/records/base/SerializedDateTime.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "player/model/Player.h"
#include "support/EngineFixture.h"

namespace TestSupport {

// A server clock that stands where the test puts it.
class OfferClock : public Platform::Component, public Corvane::Util::IServerClock {
public:
    Platform::DateTime Now{2026, 5, 10, 12, 0, 0};
    Platform::DateTime ServerDateSkewed() const override { return Now; }
};

// A loaded player with empty offer data, playthrough 0 open, the server clock and an offer catalogue
// the test fills; the offer watcher's state is forgotten before and after.
class OfferFixture : public EngineFixture {
protected:
    using OfferConfig = POCO::Offer::OfferConfig;
    using Type = POCO::Offer::OfferAvailabilityType;

    void SetUp() override {
        EngineFixture::SetUp();
        // The util keeps its state in statics, so leftovers of an earlier test are dropped before
        // anything is set up.
        Corvane::Offer::OfferClientUtil::Release();
        auto info = std::make_shared<POCO::Playthrough::PlaythroughInfo>();
        // The list is optional and starts out absent, so it has to be made before anything is
        // pushed into it.
        info->PlaythroughConfigs.emplace();
        auto open = std::make_shared<POCO::Playthrough::PlaythroughConfig>();
        open->Index = 0;
        info->PlaythroughConfigs->push_back(open);
        Corvane::Players::PlaythroughClientUtil::PlaythroughInfo = info;
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        handler->Player = std::make_unique<Corvane::Players::Player>();
        // Holds no triggers and no bought offers; a test that needs them makes them.
        handler->Player->OfferData = std::make_shared<POCO::Offer::OfferData>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        clock = Platform::GameObject::Create("GameManager")->AddComponent<OfferClock>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        catalogue = std::make_shared<Corvane::Offer::OfferCollectionAsset>();
        // The alias and the fixture share one object, so offers added after this point are found
        // by the util.
        Corvane::Util::Alias::Set<Corvane::Offer::OfferCollectionAsset>(catalogue);
    }
    void TearDown() override {
        Corvane::Offer::OfferClientUtil::Release();
        // The statics let go of the handler and the clock before the engine fixture is torn down,
        // so they do not point at objects of a finished test.
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Corvane::Players::PlaythroughClientUtil::PlaythroughInfo = nullptr;
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Reset();
        Corvane::Util::Alias::Release();
        EngineFixture::TearDown();
    }

    static std::shared_ptr<POCO::SerializedDateTime> Bound(Platform::DateTime value) {
        return std::make_shared<POCO::SerializedDateTime>(POCO::SerializedDateTime::FromDateTime(value));
    }
    // An offer of the catalogue with a fixed window, or of another kind without one.
    std::shared_ptr<OfferConfig> Add(int id, Type type, int hours, Platform::DateTime start = {}, Platform::DateTime end = {}) {
        auto offer = std::make_shared<OfferConfig>();
        offer->Id = id;
        offer->AvailabilityType = type;
        offer->RelativeDurationInHours = hours;
        // Other kinds ignore start and end. The window of a tutorial offer comes from the player's
        // triggers and its hours.
        if (type == Type::AbsoluteTimeSpan) {
            offer->AbsoluteTimeSpan = std::make_shared<POCO::Offer::OfferTimeSpan>();
            offer->AbsoluteTimeSpan->Start = Bound(start);
            offer->AbsoluteTimeSpan->End = Bound(end);
        }
        // The returned offer is the one in the catalogue, so a test can still change it, for
        // example its playthrough.
        catalogue->Offers.push_back(offer);
        return offer;
    }
    std::shared_ptr<OfferConfig> Timed(int id, Platform::DateTime end) {
        // The 1 hour does not set the length: the window runs from 1 January 2026 to the given
        // end. It merely must not be 0, which would leave the offer without a window.
        return Add(id, Type::AbsoluteTimeSpan, 1, Platform::DateTime(2026, 1, 1), end);
    }

    // Borrowed pointers: the component belongs to its game object, and the fixture does not delete
    // it.
    Corvane::Players::PlayerHandler* handler = nullptr;
    OfferClock* clock = nullptr;
    std::shared_ptr<Corvane::Offer::OfferCollectionAsset> catalogue;
};

}  // namespace TestSupport
