#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/assets/AssetBundleUtil.h"
#include "game/GameScenes.h"
#include "net/records/pvp/MultiplayerData.h"
#include "platform/log/LogSink.h"
#include "player/handler/IMultiplayerRewards.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/match/MultiplayerInventory.h"
#include "support/DevServerSession.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateMachine.h"
#include "ui/PopupHandler.h"

namespace TestSupport {

// The mode lair's interface rests in that state: current, its tasks done, the machine still.
inline bool ModeStateSettled(Corvane::UI::CVUIPanelType type) {
    const auto* machine = Corvane::UI::CVUIStateMachine::Instance();
    const Corvane::UI::CVUIState* current = Corvane::UI::CVUIState::CurrentState();
    return current != nullptr && current->Type == type && !current->HasRunningTasks() && (machine == nullptr || !machine->IsAnimating());
}

// The mode's lair opened on its home for the handler's player holding `mode` (its mode inventory
// built from it as the player's conversion builds it): the bundles' table read as the start-up reads
// it (the home's strips and the popups load through it), the scene built, and the home up and
// settled. A scene that does not build reports what the log says.
inline void OpenTheModeLairOnItsHome(Corvane::Players::PlayerHandler& handler, DevServerSession& session,
                                     const std::shared_ptr<POCO::Multiplayer::MultiplayerData>& mode) {
    auto& player = *handler.Player;
    player.MultiplayerData = mode;
    ASSERT_NE(Corvane::Players::IMultiplayerRewards::Current, nullptr);
    player.MultiplayerInventory = Corvane::Players::IMultiplayerRewards::Current->GetMultiplayerMinions(mode);
    ASSERT_NE(player.MultiplayerInventory, nullptr);
    handler.StartCoroutine(Corvane::Assets::AssetBundleUtil::Init());
    ASSERT_TRUE(session.RunUntil([] { return Corvane::Assets::AssetBundleUtil::LoadedAssetBundleTableCorrectly; }, 300));
    const bool built = Corvane::Game::GameScenes::Build("multiplayerlair");
    if (!built) {
        for (const auto& entry : Platform::LogSink::Entries()) ADD_FAILURE() << entry.Message;
    }
    ASSERT_TRUE(built);
    const Corvane::UI::CVUIState* current = nullptr;
    ASSERT_TRUE(session.RunUntil([] { return ModeStateSettled(Corvane::UI::CVUIPanelType::Multiplayer_HomeState); }, 300))
        << "the mode's lair opens on its home, not "
        << ((current = Corvane::UI::CVUIState::CurrentState()) != nullptr ? Corvane::UI::ToString(current->Type) : std::string("no state"));
}

// The popup of that class once it is up and done opening; none within the frames.
template <class P>
P* ModePopupShown(DevServerSession& session, int frames = 300) {
    P* shown = nullptr;
    session.RunUntil([&shown] {
        Corvane::UI::PopupHandler* popups = Corvane::UI::PopupHandler::Instance();
        if (popups == nullptr || popups->IsAnimating()) return false;
        shown = dynamic_cast<P*>(popups->CurrentPopup());
        return shown != nullptr;
    }, frames);
    return shown;
}

}  // namespace TestSupport
