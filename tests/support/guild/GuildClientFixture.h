#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/registry/ScopedSlot.h"
#include "guild/GuildManager.h"
#include "guild/IGuildNews.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/resolvers/RecordResolvers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "support/ServicePipelineFixture.h"
#include "support/guild/RecordingGuildNews.h"

namespace TestSupport {

// The guild client on a scripted server: the player handler with the player "p-1" and the guild
// client beside it, the news poll's guild events recorded; the requests sent are read back by
// index and answered with a record.
class GuildClientFixture : public ServicePipelineFixture {
protected:
    using Serializer = Wire::MessagePackSerializer;

    void SetUp() override {
        ServicePipelineFixture::SetUp();
        newsSlot.emplace(Corvane::Guild::IGuildNews::Current, &news);
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        handler->Player->Id = "p-1";
        manager = handler->GetGameObject()->AddComponent<Corvane::Guild::GuildManager>();
    }
    void TearDown() override {
        Platform::Engine::Reset();
        newsSlot.reset();
        ServicePipelineFixture::TearDown();
    }

    std::string PathAt(std::size_t i) const { return transport->SentAt(i).Data().Url; }
    template <class T>
    std::shared_ptr<T> BodyAt(std::size_t i) const {
        return Serializer::Deserialize<T>(transport->SentAt(i).Data().Body, Corvane::Network::RecordResolvers::Composite());
    }
    template <class T>
    void AnswerWith(std::size_t i, const T& record) {
        transport->Answer(i, Platform::FakeHttpAnswer::Ok(Serializer::Serialize(record)));
        Step();
        Step();
    }

    RecordingGuildNews news;
    std::optional<Corvane::Util::ScopedSlot<Corvane::Guild::IGuildNews*>> newsSlot;
    Corvane::Players::PlayerHandler* handler = nullptr;
    Corvane::Guild::GuildManager* manager = nullptr;
};

}  // namespace TestSupport
