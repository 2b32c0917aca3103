#pragma once

#include <memory>

#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "meta/offers/OfferClientUtil.h"
#include "meta/vip/VIPClientUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "player/model/Player.h"
#include "support/GameFixture.h"
#include "support/ServicePipelineFixture.h"
#include "ui/CVUIState.h"
#include "ui/IUIContent.h"

namespace TestSupport {

// The whole game installed, with a loaded player whose offers the watcher reads, a server clock the
// test sets, and the normal playthrough open for good, as the test's own window rather than the
// shipped configuration the player's load sets. Tear-down gives the game its content source back.
class OfferGameFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        gameContent = Corvane::UI::UIContent::Get();
        Platform::PlayerPrefs::SetStore(nullptr);
        clock = Platform::GameObject::Create("GameManager")->AddComponent<FixedServerClock>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
        auto info = std::make_shared<POCO::Playthrough::PlaythroughInfo>();
        info->PlaythroughConfigs.emplace();
        info->PlaythroughConfigs->push_back(std::make_shared<POCO::Playthrough::PlaythroughConfig>());
        Corvane::Players::PlaythroughClientUtil::PlaythroughInfo = info;
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        handler->Player->OfferData = std::make_shared<POCO::Offer::OfferData>();
    }
    void TearDown() override {
        Corvane::VIP::VIPClientUtil::Release();
        Corvane::Offer::OfferClientUtil::Release();
        Platform::Engine::Reset();
        Platform::Tweening::Tweens::Release();
        Corvane::UI::CVUIState::ResetStatics();
        Corvane::UI::UIContent::Install(gameContent);
        Corvane::Players::PlayerHandler::SetInstance(nullptr);
        Corvane::Players::PlaythroughClientUtil::PlaythroughInfo = nullptr;
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Reset();
        Corvane::Util::Alias::Release();
        GameFixture::TearDown();
        Platform::PlayerPrefs::Release();
    }

    Corvane::UI::IUIContent* gameContent = nullptr;
    FixedServerClock* clock = nullptr;
    Corvane::Players::PlayerHandler* handler = nullptr;
};

}  // namespace TestSupport
