// The back key's decision table, the push consent flag and the SDK level.

#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/platform/AndroidUtil.h"
#include "player/platform/BackKeyRules.h"
#include "player/platform/OneSignalManager.h"

using Corvane::Device::BackKeyRules;
using Action = BackKeyRules::Action;
using Popup = BackKeyRules::OpenPopup;

namespace {

// Checks three device services: the decision on a pressed back key, a consent flag kept in the
// preferences, and a platform value passed through. Each back key row starts from Pressed, changes
// a few fields and names the one action Decide must answer, so the rows lean on the defaults of
// Situation. The other two tests work on process-wide state and put it back at their end.
BackKeyRules::Situation Pressed() {
    BackKeyRules::Situation s;
    s.BackKeyDown = true;
    return s;
}

TEST(BackKeyRulesTest, TheFirstRowThatAppliesDecides) {
    struct Row {
        const char* Name;
        BackKeyRules::Situation Situation;
        Action Expected;
    };
    std::vector<Row> rows;
    // Each row edits a fresh copy, so no field leaks from one row into the next. The parameter is
    // auto because every lambda has a type of its own.
    const auto add = [&](const char* name, auto edit, Action expected) {
        BackKeyRules::Situation s = Pressed();
        edit(s);
        rows.push_back({name, s, expected});
    };
    add("not pressed", [](auto& s) { s.BackKeyDown = false; }, Action::Nothing);
    add("interface busy", [](auto& s) { s.InterfaceBusy = true; }, Action::Nothing);
    add("overlay", [](auto& s) { s.LoadingOverlayShowing = true; }, Action::Nothing);
    add("drag", [](auto& s) { s.Dragging = true; }, Action::Nothing);
    add("tutorial", [](auto& s) { s.TutorialRunning = true; }, Action::Nothing);
    add("blocker", [](auto& s) { s.ScreenBlocked = true; }, Action::Nothing);
    // Shows that the home scene is looked at before the popup: the "other popup" row has the same
    // popup outside home and gets CancelPopup.
    add("home with popup", [](auto& s) { s.InHomeScene = true; s.Popup = Popup::Other; }, Action::Nothing);
    // The name input wins over the popup set beside it, or the answer would be CancelPopup.
    add("boss name input", [](auto& s) { s.BossNameInputOpen = true; s.Popup = Popup::Other; }, Action::CloseTopPopupState);
    add("chest popup", [](auto& s) { s.Popup = Popup::ChestOpening; }, Action::SkipAllChests);
    add("inventory full", [](auto& s) { s.Popup = Popup::InventoryFull; }, Action::SellAllPendingItems);
    add("raid rewards", [](auto& s) { s.Popup = Popup::RaidRewards; }, Action::CollectRaidRewards);
    // InCharSelection without a popup gives OpenQuitPopup further down, so CancelPopup here proves
    // that an open popup is dealt with first.
    add("other popup", [](auto& s) { s.Popup = Popup::Other; s.InCharSelection = true; }, Action::CancelPopup);
    add("no state", [](auto& s) { s.HasCurrentState = false; }, Action::Nothing);
    add("level playing", [](auto& s) { s.InLevelScene = true; s.InGameplayDefaultState = true; }, Action::OpenPause);
    add("level paused", [](auto& s) { s.InLevelScene = true; s.InGameplayPauseState = true; }, Action::ClosePause);
    // With neither gameplay state set, a level still answers Nothing and does not fall through to
    // Back.
    add("level victory", [](auto& s) { s.InLevelScene = true; }, Action::Nothing);
    add("team editing", [](auto& s) { s.InMultiplayerTeamOrLair = true; }, Action::ClickBackButton);
    add("match", [](auto& s) { s.InMultiplayerMatch = true; }, Action::Nothing);
    // No edit at all: Back is what remains when no other row applies, so the defaults of Situation
    // have to describe an ordinary screen with a current state.
    add("another screen", [](auto&) {}, Action::Back);
    add("boss selection", [](auto& s) { s.InCharSelection = true; }, Action::OpenQuitPopup);
    add("quit popup up", [](auto& s) { s.InCharSelection = true; s.ExitGamePopupOpen = true; }, Action::Nothing);
    // EXPECT lets the remaining rows run after a wrong one, and the row's name tells which it was.
    for (const Row& row : rows) EXPECT_EQ(BackKeyRules::Decide(row.Situation), row.Expected) << row.Name;
}

TEST(DeviceServicesTest, PushConsentReadsAbsentAndZeroAsOff) {
    // Drops what an earlier test may have stored, so the first check meets a missing key and not
    // an old value.
    Platform::PlayerPrefs::SetStore(nullptr);
    using Corvane::Device::OneSignalManager;
    EXPECT_FALSE(OneSignalManager::HasNotificationEnable());
    Platform::PlayerPrefs::SetInt("push_notification_confirmations", 0);
    EXPECT_FALSE(OneSignalManager::HasNotificationEnable());
    OneSignalManager::SetHasNotificationEnable(true);
    // Read by its key and not through the manager, so a setter and getter that agreed on some
    // other key or value would still fail.
    EXPECT_EQ(Platform::PlayerPrefs::GetInt("push_notification_confirmations"), 1);
    EXPECT_TRUE(OneSignalManager::HasNotificationEnable());
    Platform::GameObject* services = Platform::GameObject::Create("DeviceServices");
    const OneSignalManager* manager = services->AddComponent<OneSignalManager>();
    EXPECT_TRUE(manager->OpenPromptPopup(OneSignalManager::GenericPrompt));
    // This flag is all that changes between the two calls, so it alone turns the answer to false,
    // with the stored consent still on.
    services->GetComponent<OneSignalManager>()->HasGlobalyDenied = true;
    EXPECT_FALSE(manager->OpenPromptPopup(OneSignalManager::GenericPrompt)) << "a player who refused notifications is never prompted";
    // Nothing steps frames in this test, so the object is destroyed on the spot and not left for a
    // later frame.
    Platform::Object::DestroyImmediate(services);
    Platform::PlayerPrefs::SetStore(nullptr);
}

TEST(DeviceServicesTest, TheSdkLevelIsThePlatformsAnswer) {
    // Expects 0 while no level has been set, which holds only if no earlier test leaves one
    // behind; the Release at the end does its part.
    EXPECT_EQ(Corvane::Device::AndroidUtil::GetSDKLevel(), 0);
    Platform::DeviceInfo::SetSdkLevel(23);
    EXPECT_EQ(Corvane::Device::AndroidUtil::GetSDKLevel(), 23);
    Platform::DeviceInfo::Release();
}

}  // namespace
