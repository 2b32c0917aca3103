/*
 * Puts the account-link popups on a live popup handler and gives tests the means to drive them.
 * Build loads the templates, offers them through the held content and installs that content and
 * the text table globally; Release withdraws both. In between, a test opens or presses something,
 * calls Settle so that loads arrive and frames pass, and reads the top popup. Build must come
 * before the other instance helpers, which use the popup handler it creates.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/localization/LocalizationManager.h"
#include "app/localization/LocalizationUtil.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/GamesService.h"
#include "player/handler/PlayerHandler.h"
#include "social/inspect/InspectPopup.h"
#include "social/settings/AccountLinkPanel.h"
#include "support/HeldTemplateContent.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"
#include "ui/UIClickAction.h"
#include "platform/engine/Transform.h"

namespace TestSupport {

// The account-link popups as the game ships them (their content templates, the scenes' simple
// popup) on a popup handler, with a player handler and a text table whose texts are their keys.
// Template loads are held until Settle lets them arrive. Needs the game's template types installed.
class AccountLinkScene {
public:
    // Each pair is a bundle path below "bundles/" and the name of the template in it. The name is
    // also the key under which the content offers the template.
    static constexpr const char* Bundles[][2] = {{"popups/accountlinkconfig", "AccountLinkConfigPopup"},
                                                 {"popups/accountlink", "AccountLinkPopup"},
                                                 {"popups/accountlinkwarning", "AccountLinkWarningPopup"},
                                                 {"popups/accountlinkdevice", "AccountLinkDevicePopup"},
                                                 {"popups/inspect", "InspectPopup"}};

    // A failed ASSERT leaves only this method, so the caller carries on with a partly built scene
    // unless it checks for a fatal failure.
    void Build() {
        Platform::GamesService::Release();
        for (const auto& bundle : Bundles) {
            auto loaded = Platform::SceneTemplate::Load(std::string("bundles/") + bundle[0], bundle[1]);
            ASSERT_TRUE(loaded) << loaded.Error;
            // Keeps a share of the loaded template for as long as the scene lives, since its
            // prototype is what the content hands out.
            templates.push_back(loaded.Asset);
            content.Templates[bundle[1]] = loaded.Asset->Prototype();
        }
        // The simple popup bypasses the held content: its prototype goes directly to the popup
        // handler.
        auto simple = Platform::SceneTemplate::Load("scenes/common", "SimplePopup");
        ASSERT_TRUE(simple) << simple.Error;
        templates.push_back(simple.Asset);
        // Installs the address of a member, so Release has to run before this scene is destroyed.
        Corvane::UI::UIContent::Install(&content);
        popups = Platform::GameObject::Create("PopupHandler")->AddComponent<Corvane::UI::PopupHandler>();
        popups->SimplePopupTemplate = simple.Asset->Prototype();
        players = Platform::GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(players);
        auto table = std::make_shared<Corvane::Localization::LocalizationManager>();
        for (const char* key : {"AccountLinkLoginFacebook", "AccountLinkLogoutFacebook", "AccountLinkLoginGoogle",
                                "AccountLinkLogoutGoogle", "AccountLinkLoginGameCenter", "AccountLinkLogoutGameCenter",
                                "AccountLinkLoginFailedTitle", "AccountLinkPlayerNotFoundTitle",
                                "AccountLinkPlayerNotFoundDescription", "AccountLinkGeneratedCodeTitle", "GenericOk"}) {
            table->Data[key] = key;
        }
        // The one text that differs from its key: its {0} placeholder lets a test see which
        // argument was filled in.
        table->Data["AccountLinkLoginFailedDescription"] = "no login with {0}";
        Corvane::Localization::LocalizationUtil::Main = table;
    }
    void Release() {
        Corvane::UI::UIContent::Install(nullptr);
        Corvane::Localization::LocalizationUtil::Main.reset();
        Platform::GamesService::Release();
    }

    // Frames pass and held template loads arrive, until nothing waits any more.
    void Settle(int frames = 3) {
        // The number of rounds is fixed, not measured: the default 3 plus the closing round makes
        // four, and Settle(0) still does one. Each round delivers the held loads before stepping a
        // frame, so whatever an arrival sets off can run in that frame. A longer chain of loads
        // needs a higher count.
        for (int i = 0; i < frames; ++i) {
            content.Arrive();
            Platform::Engine::Step(1.0f / 60.0f);
        }
        content.Arrive();
        Platform::Engine::Step(1.0f / 60.0f);
    }

    template <class P>
    P* Top() const {
        // Null both when no popup is open and when the top one is of another type.
        return dynamic_cast<P*>(popups->CurrentPopup());
    }
    std::string TopTitle() const {
        auto* popup = popups->CurrentPopup();
        // An empty string can mean no popup, no title label or a blank title, so a test that cares
        // must check for the popup separately.
        return popup != nullptr && popup->PopupTitle ? popup->PopupTitle->Text() : std::string();
    }
    std::string TopText() const {
        auto* popup = popups->CurrentPopup();
        return popup != nullptr && popup->PopupDescription ? popup->PopupDescription->Text() : std::string();
    }
    // Opens the settings' account-link popup the way the settings popup's button does.
    Corvane::Social::AccountLinkPanel* OpenFromSettings() {
        // The result is null if, after settling, the popup on top is not the account-link one.
        Corvane::Social::AccountLinkPanel::OpenFromSettings();
        Settle();
        return Top<Corvane::Social::AccountLinkPanel>();
    }
    // Presses the named button of the top popup (its click list runs).
    void Press(const std::string& button) {
        auto* popup = popups->CurrentPopup();
        ASSERT_NE(popup, nullptr);
        // Finds the button by object name, not by its visible text, and fails the test if the
        // object or its click action is absent.
        Platform::GameObject* found = Child(popup->GetGameObject(), button);
        ASSERT_NE(found, nullptr) << button << " on " << popup->GetGameObject()->Name();
        auto* action = found->GetComponent<Corvane::UI::UIClickAction>();
        ASSERT_NE(action, nullptr) << button;
        action->Run();
    }

    // The descendant of that name, depth first.
    static Platform::GameObject* Child(Platform::GameObject* root, const std::string& name) {
        // The root's own name is not compared. A child's whole subtree is searched before its next
        // sibling, so with duplicate names a match deep in the first child wins over a direct
        // second child.
        Platform::Transform& t = root->GetTransform();
        for (int i = 0; i < static_cast<int>(t.ChildCount()); ++i) {
            Platform::GameObject* child = t.GetChild(i)->GetGameObject();
            if (child->Name() == name) return child;
            if (Platform::GameObject* deeper = Child(child, name)) return deeper;
        }
        return nullptr;
    }

    HeldTemplateContent content;
    std::vector<std::shared_ptr<Platform::SceneTemplate>> templates;
    // Both stay null until Build creates them; their game objects hold the components, and the
    // scene only points at them.
    Corvane::UI::PopupHandler* popups = nullptr;
    Corvane::Players::PlayerHandler* players = nullptr;
};

}  // namespace TestSupport
