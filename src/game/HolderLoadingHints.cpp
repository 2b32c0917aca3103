/*
 * Picks a loading hint from the catalogue and checks that its picture is in the hint bundle. The
 * two calls are linked by the image path: Choose returns it in the hint, and LoadPicture takes
 * such a path and answers through a callback.
 */
#include "game/HolderLoadingHints.h"

#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "meta/HolderAssetRows.h"
#include "platform/log/LogSink.h"
#include "platform/math/Random.h"
#include "player/handler/PlayerHandler.h"

namespace Corvane::Game {

std::optional<UI::ILoadingHints::Hint> HolderLoadingHints::Choose(UI::CVUIPanelType currentState) {
    const Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    const auto hints = holder != nullptr ? holder->Get<Hints::HintCollectionAsset>() : nullptr;
    if (!hints) return std::nullopt;
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    // The player may be null here, when there is no handler or no player in it; the catalogue is
    // still asked.
    const Players::Player* player = handler != nullptr ? handler->Player.get() : nullptr;
    // The engine's generator, as the rest of the interface's random picks.
    const Hints::HintItem* hint = hints->GetAppropriateHint(player, currentState, Platform::Random::Engine());
    if (hint == nullptr) return std::nullopt;
    return Hint{hint->Hint, hint->HintImagePath};
}

void HolderLoadingHints::LoadPicture(const std::string& imagePath, std::function<void(const std::string& texture)> loaded) {
    Assets::CVAssetManager::LoadAssetBundle("sprites/hints", [imagePath, loaded = std::move(loaded)](Assets::LoadedBundle bundle) {
        // The path counts as held under either lookup. A null bundle gives false without being
        // read, and the callback then gets an empty string.
        const bool held = bundle != nullptr && (bundle->Contains(imagePath) || bundle->ContainsBytes(imagePath));
        if (!held) Platform::Debug::LogWarning("The hint picture " + imagePath + " is not in the bundle sprites/hints");
        if (loaded) loaded(held ? imagePath : std::string());
    });
}

}  // namespace Corvane::Game
