#pragma once

#include <string>
#include <unordered_map>

#include "platform/audio/AudioManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/TouchDriver.h"
#include "support/EngineFixture.h"
#include "ui/CVUIState.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"
#include "ui/WarningHandler.h"

namespace UiTest {

// Texts by key, and bundles and templates that arrive on a later frame.
class FakeContent : public Corvane::UI::IUIContent {
public:
    std::unordered_map<std::string, std::string> Texts;
    std::unordered_map<std::string, Platform::GameObject*> Templates;
    int BundleLoads = 0;
    std::function<void()> PendingBundle;

    std::optional<std::string> Text(std::string_view key) const override {
        auto it = Texts.find(std::string(key));
        if (it == Texts.end()) return std::nullopt;
        return it->second;
    }
    void LoadBundle(const std::string&, std::function<void()> loaded) override {
        ++BundleLoads;
        PendingBundle = std::move(loaded);
    }
    // A template arrives on the frame after it was asked for, as the game's bundle loads answer, so that
    // a requester gone by then shows; one the content lacks never arrives. `TemplatesAtOnce` answers
    // inside the call, as a template already loaded would.
    bool TemplatesAtOnce = false;
    void LoadTemplate(const std::string&, const std::string& assetName,
                      std::function<void(Platform::GameObject*)> loaded) override {
        auto it = Templates.find(assetName);
        if (it == Templates.end()) return;
        if (TemplatesAtOnce) {
            loaded(it->second);
            return;
        }
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost,
                                       ArriveNextFrame(Platform::ObjectRef<Platform::GameObject>(it->second), std::move(loaded)));
    }
    static Platform::Task ArriveNextFrame(Platform::ObjectRef<Platform::GameObject> templ,
                                          std::function<void(Platform::GameObject*)> loaded) {
        co_yield nullptr;
        if (Platform::GameObject* t = templ.Get()) loaded(t);
    }
    // The held bundle load arrives.
    void ArriveBundle() {
        auto f = std::move(PendingBundle);
        PendingBundle = nullptr;
        if (f) f();
    }
};

class UiFixture : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Platform::Audio::AudioManager::Release();
        Corvane::UI::UIContent::Install(&content);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        Platform::Tweening::Tweens::Release();
        Corvane::UI::CVUIState::ResetStatics();
        Corvane::UI::UIContent::Install(nullptr);
        Corvane::UI::PopupHandler::TutorialRunning = nullptr;
        Platform::Time::timeScale = 1.0f;
    }

    // An inactive popup template: main panel with an inner panel (depth offset 2), labels and rows.
    static Platform::GameObject* PopupTemplate(const char* name = "Popup");
    // A handler with the simple template.
    Corvane::UI::PopupHandler* Handler();
    // A warning line that shows its text at once (no animations).
    static Corvane::UI::WarningHandler* WarningLine();

    FakeContent content;
};

}  // namespace UiTest
