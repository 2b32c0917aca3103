#pragma once

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/assets/AssetBundleUtil.h"
#include "app/config/LocalizationConfigurationAsset.h"
#include "app/localization/LocalizationUtil.h"
#include "core/registry/Alias.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/TaskScheduler.h"
#include "platform/ui/TouchDriver.h"
#include "social/settings/GameLanguagesPopup.h"
#include "social/settings/GameSettingsPopup.h"
#include "ui/PopupHandler.h"

namespace TestSupport {

// A player's hands on the settings popup of the lair as the game's content lays it out: the lair's
// settings button, the popup's own buttons, the language list's entries and the confirmation's
// answer, each by touch. `RunUntil` steps frames until its condition holds (a scripted or a real
// server behind them).
class LairSettingsDriver {
public:
    using RunUntil = std::function<bool(const std::function<bool()>&, int)>;

    explicit LairSettingsDriver(RunUntil runUntil) : run_(std::move(runUntil)) {}

    // The content's bundles (manifest and lookup table) and the shipped language list, then the saved
    // language's text table; true once that table is in. The content root is the caller's.
    bool LoadContentTexts() {
        auto bundle = Platform::AssetBundle::Open("scriptableobjects/localization");
        if (bundle == nullptr) {
            ADD_FAILURE() << "no localisation configuration bundle in the content";
            return false;
        }
        auto config = bundle->LoadAsset<Corvane::Configuration::LocalizationConfigurationAsset>("LocalizationConfiguration");
        if (!config) {
            ADD_FAILURE() << config.Error;
            return false;
        }
        Corvane::Util::Alias::Set<Corvane::Configuration::LocalizationConfigurationAsset>(config.Asset);
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost, Corvane::Assets::AssetBundleUtil::Init());
        run_([] { return false; }, 4);
        bool loaded = false;
        Corvane::Localization::LocalizationUtil::Setup([&loaded] { loaded = true; });
        if (run_([&loaded] { return loaded; }, 300)) return true;
        ADD_FAILURE() << "the saved language's text table did not load";
        return false;
    }

    template <class P>
    static P* Top() {
        auto* handler = Corvane::UI::PopupHandler::Instance();
        return handler != nullptr ? dynamic_cast<P*>(handler->CurrentPopup()) : nullptr;
    }
    // The named object under the top popup.
    static Platform::GameObject* InTop(const std::string& name) {
        auto* handler = Corvane::UI::PopupHandler::Instance();
        auto* top = handler != nullptr ? handler->CurrentPopup() : nullptr;
        if (top == nullptr) return nullptr;
        Platform::Transform* found = top->GetGameObject()->GetTransform().Find(name);
        return found != nullptr ? found->GetGameObject() : nullptr;
    }
    // Taps the named widget of the top popup once it settled, and a button's click cooldown (a fifth
    // of a second) is over; false when it is not there.
    bool TapInTop(const std::string& name) {
        run_([] { return false; }, 15);
        if (!run_([] {
                auto* h = Corvane::UI::PopupHandler::Instance();
                return h != nullptr && h->CurrentPopup() != nullptr && !h->CurrentPopup()->IsAnimating();
            }, 120)) {
            return false;
        }
        Platform::GameObject* widget = InTop(name);
        if (widget == nullptr) return false;
        return Platform::UI::TouchDriver::Tap(widget).Reached;
    }

    Corvane::Social::Settings::GameSettingsPopup* OpenFromLair() {
        Platform::GameObject* button = Platform::GameObject::Find("GameSettingsButton");
        if (button == nullptr || !Platform::UI::TouchDriver::Tap(button).Reached) return nullptr;
        run_([] { return Top<Corvane::Social::Settings::GameSettingsPopup>() != nullptr && !Top<Corvane::Social::Settings::GameSettingsPopup>()->IsAnimating(); }, 300);
        return Top<Corvane::Social::Settings::GameSettingsPopup>();
    }

    // From the open settings: the language list, the entry of the language, the change and yes; true
    // once the language is current, its table loaded and the list closed.
    bool SwitchLanguage(Corvane::Localization::SystemLanguage language) {
        using Corvane::Social::Settings::GameLanguagesPopup;
        const std::string name = Corvane::Localization::ToString(language);
        auto failed = [&name](const char* step) {
            ADD_FAILURE() << "switching to " << name << ": " << step;
            return false;
        };
        if (!TapInTop("LanguageButton")) return failed("no language button");
        if (!run_([] { return Top<GameLanguagesPopup>() != nullptr && !Top<GameLanguagesPopup>()->IsAnimating(); }, 300)) {
            return failed("the language list did not open");
        }
        if (!TapInTop("LanguageList/LanguageGrid/" + name)) return failed("no entry of the language");
        if (Top<GameLanguagesPopup>()->LanguageSelected != language) return failed("the entry was not selected");
        if (!TapInTop("ChangeLanguageButton")) return failed("no change button");
        // The confirmation: its yes.
        if (!TapInTop("MultipleButtons/Confirm")) return failed("no confirmation");
        const bool switched = run_([language] {
            return Corvane::Localization::LocalizationUtil::CurrentLanguage == language &&
                   Top<Corvane::Social::Settings::GameSettingsPopup>() != nullptr &&
                   Corvane::Localization::LocalizationUtil::IsManagerLoaded(Corvane::Localization::LocalizationManagerType::Main);
        }, 300);
        return switched || failed("the language did not switch back to the settings");
    }

    bool Close() {
        if (!TapInTop("CloseButton")) return false;
        return run_([] { return Corvane::UI::PopupHandler::Instance()->OpenCount() == 0; }, 120);
    }

private:
    RunUntil run_;
};

}  // namespace TestSupport
