/*
 * Drives the settings popup by finger taps: open it, switch the language to French and back to
 * English, then close it. Each step is a stage from TapUntil, which taps a widget found by name
 * until a goal read from the popups or the localization holds. The stages rely on their order,
 * since each language switch starts and ends with the settings as the top popup. Where a result is
 * logged, the stage's Done is wrapped so that the line is written once the goal is met.
 */
#include "SettingsRoad.h"

#include <memory>
#include <string>

#include "app/localization/LocalizationUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/TouchDriver.h"
#include "social/settings/GameLanguagesPopup.h"
#include "social/settings/GameSettingsPopup.h"
#include "ui/PopupHandler.h"

namespace {

using Corvane::Localization::LocalizationUtil;
using Corvane::Localization::SystemLanguage;
using Corvane::Social::Settings::GameLanguagesPopup;
using Corvane::Social::Settings::GameSettingsPopup;

// A button's click cooldown is a fifth of a second: a finger whose tap changed nothing taps again
// after this many frames.
constexpr int FramesBetweenTaps = 20;

// The top popup, open and still, when it is a P.
template <class P>
P* SettingsTop() {
    const auto* handler = Corvane::UI::PopupHandler::Instance();
    // The cast also gives null when another kind of popup is on top, so a goal built on this stays
    // unmet while, for example, a confirmation covers the settings.
    auto* popup = handler != nullptr ? dynamic_cast<P*>(handler->CurrentPopup()) : nullptr;
    return popup != nullptr && !popup->IsAnimating() ? popup : nullptr;
}

// Taps the named widget until `goal` holds, again each FramesBetweenTaps frames while it does not.
RoadStage TapUntil(std::string name, std::string widget, int budget, std::function<bool()> goal, std::string goalText) {
    RoadStage stage;
    stage.Name = std::move(name);
    stage.FrameBudget = budget;
    // The counter is shared because Begin and Done are separate lambdas: Begin resets it and Done
    // advances it. A copy of Done, as the logging wrappers take, still counts on the same integer.
    auto frames = std::make_shared<int>(0);
    stage.Begin = [frames] {
        *frames = 0;
        return std::string();
    };
    stage.Done = [frames, widget = std::move(widget), goal = std::move(goal), goalText = std::move(goalText)](std::string& waiting) {
        // The goal is tested before any tap, so a goal that already holds finishes the stage
        // without touching the widget.
        if (goal()) return true;
        // The count is compared before it is raised, so the first call taps at once and the next
        // taps come at counts 20, 40 and so on. A tap that misses its widget also waits for the
        // next multiple of 20.
        if ((*frames)++ % FramesBetweenTaps == 0) {
            Platform::GameObject* target = Platform::GameObject::Find(widget);
            if (target == nullptr || !Platform::UI::TouchDriver::Tap(target).Reached) {
                waiting = "a tap on '" + widget + "' to reach it";
                return false;
            }
        }
        waiting = goalText;
        return false;
    };
    return stage;
}

// The language shown by the open settings, for the log.
std::string SettingsShown() {
    const GameSettingsPopup* settings = SettingsTop<GameSettingsPopup>();
    if (settings == nullptr || !settings->LanguageLocalizeLabel) return "no settings";
    const auto* label = settings->LanguageLocalizeLabel->Label.Get();
    return settings->LanguageLocalizeLabel->DesiredKey + " (" + (label != nullptr ? label->Text() : std::string()) + "), flag " +
           (settings->LanguageSprite ? settings->LanguageSprite->SpriteName + " of " +
                                              (settings->LanguageSprite->AtlasName.empty() ? std::string("the template's atlas")
                                                                                            : settings->LanguageSprite->AtlasName)
                                        : std::string());
}

void AddSwitch(Road& road, SystemLanguage language) {
    // This one string does three jobs: it is part of the stage names, the name of the list entry
    // to tap, and the middle of the label key the settings must end up with.
    const std::string name = Corvane::Localization::ToString(language);
    road.Add(TapUntil("open the language list", "LanguageButton", 300, [] { return SettingsTop<GameLanguagesPopup>() != nullptr; },
                      "the language list to open"));
    road.Add(TapUntil("pick " + name, name, 120,
                      [language] {
                          const auto* list = SettingsTop<GameLanguagesPopup>();
                          return list != nullptr && list->LanguageSelected == language;
                      },
                      "the list to select " + name));
    RoadStage change = TapUntil(
        "change the language to " + name, "ChangeLanguageButton", 600,
        [language] {
            // Three things must agree before the switch counts: the current language, the loaded
            // main localization manager and the key on the settings' label. The label could not be
            // checked while another popup is on top, hence the null test first.
            const auto* settings = SettingsTop<GameSettingsPopup>();
            return settings != nullptr && LocalizationUtil::CurrentLanguage == language &&
                   LocalizationUtil::IsManagerLoaded(Corvane::Localization::LocalizationManagerType::Main) &&
                   settings->LanguageLocalizeLabel->DesiredKey == "Generic" + Corvane::Localization::ToString(language) + "Key";
        },
        "the settings to show " + name);
    // The confirmation, answered yes by the runner's player.
    change.ExpectedPopups = {"Confirmation"};
    // The original Done is copied out before it is replaced; a wrapper that called change.Done
    // itself would call itself without end.
    auto done = change.Done;
    change.Done = [done, logging = &road](std::string& waiting) {
        if (!done(waiting)) return false;
        logging->Log().Line("settings", "the settings show " + SettingsShown());
        return true;
    };
    road.Add(std::move(change));
}

}  // namespace

void SettingsRoad::Add(Road& road) {
    RoadStage open = TapUntil("open the settings", "GameSettingsButton", 300, [] { return SettingsTop<GameSettingsPopup>() != nullptr; },
                              "the settings to open");
    auto done = open.Done;
    open.Done = [done, logging = &road](std::string& waiting) {
        if (!done(waiting)) return false;
        logging->Log().Line("settings", "the settings show " + SettingsShown());
        return true;
    };
    road.Add(std::move(open));
    // French goes first so that the second switch is a real change and the road leaves the game in
    // English.
    AddSwitch(road, SystemLanguage::French);
    AddSwitch(road, SystemLanguage::English);
    road.Add(TapUntil("close the settings", "CloseButton", 120,
                      [] {
                          const auto* handler = Corvane::UI::PopupHandler::Instance();
                          // The goal is that no popup is open at all, which is stricter than the
                          // settings no longer being on top.
                          return handler != nullptr && handler->OpenCount() == 0;
                      },
                      "the settings to close"));
}
