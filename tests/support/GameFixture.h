#pragma once

#include "game/CompositionRoot.h"
#include "core/registry/LocalPrefsUtils.h"
#include "game/LevelScene.h"
#include "level/flow/scene/LevelManager.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/service/RequestHandler.h"
#include "platform/render/Shader.h"
#include "platform/device/DeviceInfo.h"
#include "platform/storage/PlayerPrefs.h"
#include "social/news/NewsHandler.h"
#include "tutorial/engine/TutorialManager.h"
#include "ui/CVUIBackButton.h"
#include "support/EngineFixture.h"

namespace TestSupport {

// A clean engine with the whole game installed into the framework, as the runner installs it: for
// the tests of the registry, the holder, the pools and anything else that reads what the composition
// root registers.
class GameFixture : public EngineFixture {
protected:
    void SetUp() override {
        // The news poll's state and the request pipeline's server address live for the run: each test
        // starts them afresh (a lair of one test polls the news and sets the address).
        Corvane::Social::NewsHandler::Reset();
        Corvane::Network::Service::RequestHandler::Release();
        // The level chosen to play (its level and location, the next ones, what goes with them)
        // points into a catalogue an earlier test may have freed; a whole game starts with none chosen
        // (the lair's lucky-charm chooser reads it when it shows, and a level state's scene is its
        // location's at the next level change).
        Corvane::Level::LevelChoice::Held() = {};
        // The back button's custom actions live for the run: a screen an earlier test left open
        // would answer this test's first back.
        Corvane::UI::CVUIBackButton::ClearAllCustomActions();
        Corvane::UI::CVUIBackButton::SetReturnActionBlockedStatus(false);
        // The player handlers the fixtures make take the device's screen, as the game's does.
        Platform::DeviceInfo::SetNotchedScreen(NotchedScreen());
        Corvane::Game::CompositionRoot::Install();
        EngineFixture::SetUp();
        // The engine's reset forgets the scene builders the composition root registered.
        Corvane::Game::LevelScene::Register();
        // A device that has seen the chapters' intros once (each plays once a device), whatever the
        // tests before it played: a test of those cutscenes clears the keys.
        for (const char* seen : PlayedOnceCutscenes) Platform::PlayerPrefs::SetInt(seen, 1);
        // Nor has it met the play-again tutorial, which a test of it marks due.
        Platform::PlayerPrefs::DeleteKey(Corvane::Tutorials::TutorialManager::PlayAgainRecordKey);
        // It has had the ball level's skill tutorial, which would still the pitch of every test played
        // there: a test of that tutorial clears the mark.
        Corvane::Utils::LocalPrefsUtils::SetDynamicSkill(Corvane::Tutorials::TutorialManager::DynamicSkillSkillName);
    }
    // What the game installed goes with the test, so that a later test without the game installed
    // meets none of its seams.
    void TearDown() override {
        EngineFixture::TearDown();
        Corvane::Game::CompositionRoot::Uninstall();
        // What a boot of the game sets for the whole run ends with the test.
        Wire::MessagePackSerializer::Release();
        Platform::Shader::Reset();
        Platform::DeviceInfo::SetNotchedScreen(false);
    }
    // Whether the device reports a notched screen, as the runner's --notched-screen makes it: a suite
    // that plays on one answers true.
    virtual bool NotchedScreen() const { return false; }
    static constexpr const char* PlayedOnceCutscenes[] = {"Chapter1Intro", "Chapter2Intro", "NecromancerPresentation"};
};

}  // namespace TestSupport
