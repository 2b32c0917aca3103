#include "pvp/match/MultiplayerLairConfig.h"

#include "app/assets/CVAssetManager.h"

#include "core/loop/GameLoopManager.h"
#include "core/loop/TaskUtil.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/pools/InterfacePool.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "level/presentation/lighting/VertexLightingUtil.h"
#include "level/presentation/sound/AmbienceList.h"
#include "level/presentation/sound/MusicList.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/audio/PlaylistController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/tasks/TaskScheduler.h"
#include "pvp/match/MultiplayerPool.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Tutorial.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "ui/CVUIStateHolder.h"
#include "ui/CVUIStateMachine.h"
#include "ui/ITutorialProgress.h"
#include "ui/PopupHandler.h"

namespace Corvane::Multiplayer {

using Gameplay::Sound::SoundUtil;

void MultiplayerLairConfig::Start() {
    Platform::Object::DontDestroyOnLoad(GetGameObject());
    Gameplay::GameLoop::GameLoopManager::Setup();
    Gameplay::Tasks::WaitForSecondsManager::Setup();
    Gameplay::Tasks::TaskUtil::Setup();
    if (VertexLightingConfig) {
        Gameplay::Lighting::VertexLightingUtil::Setup(*VertexLightingConfig);
        _lit = true;
    }
    Gameplay::Pool::InterfacePool::Setup();
    // The mode's tooltip templates load as the lair starts, so its screens' tooltips have them.
    if (auto* tooltips = Followers::Tooltip::TooltipHandler::Instance()) tooltips->InitializeMultiplayer();
    _setUp = true;
    // The variant's lightmaps load on their own; the lair does not wait for them.
    if (_lit && SetVertexLightVariant) {
        Platform::TaskScheduler::Start(Platform::TaskScheduler::PersistentHost,
                                       Gameplay::Lighting::VertexLightingUtil::SetVertexLightVariant(VariantToSet, true));
    }
    UI::CVUIStateHolder::Setup();
    Platform::ObjectRef<MultiplayerLairConfig> self(this);
    _sceneLoadedSubscription = Platform::SceneManager::SceneLoaded.Subscribe([self](Platform::Scene&) {
        if (MultiplayerLairConfig* config = self.Get()) {
            config->Release();
            Platform::Object::Destroy(config->GetGameObject());
        }
    });
    StartCoroutine(Initialise());
    // The mode's music and ambience where the game keeps its playlists (a headless run may have none).
    if (Platform::Audio::PlaylistController* music = Platform::Audio::PlaylistController::InstanceByName(SoundUtil::MUSICS)) {
        SoundUtil::PlayMusicIfDifferent(SoundUtil::MUSICS, Sound::MusicList::MultiplayerMenu);
        music->FadeToVolume(MusicVolume, MusicFadeSeconds);
    }
    if (Platform::Audio::PlaylistController::InstanceByName(SoundUtil::AMBIENCES) != nullptr) {
        SoundUtil::PlayAmbienceIfDifferent(SoundUtil::AMBIENCES, Sound::AmbienceList::MultiplayerAmbience);
    }
}

Platform::Task MultiplayerLairConfig::Initialise() {
    co_yield MultiplayerPool::Setup();
    // The mode's scene states keep the loading screen until their scene is ready.
    if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) machine->StartRemoveLoadingScreen();
    co_yield nullptr;
    _ready = true;
    // An exclusive minion waits once the free cage's tutorial is behind the player: offered as soon
    // as no other popup holds the screen.
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    UI::ITutorialProgress* tutorials = UI::ITutorialProgress::Current;
    const bool freeChestPlayed =
        tutorials == nullptr || tutorials->HasBeenPlayedMultiplayer(static_cast<int>(POCO::Multiplayer::Tutorial::FreeChest));
    if (player == nullptr || player->MultiplayerData == nullptr || !player->MultiplayerData->MinionSkinToCollect || !freeChestPlayed) co_return;
    while (UI::PopupHandler::Instance() == nullptr || !UI::PopupHandler::Instance()->CanOpenPopup()) co_yield nullptr;
    UI::PopupHandler::Instance()->OpenMultiplayerSpecialOfferPopup(nullptr);
}

void MultiplayerLairConfig::Release() {
    if (!_setUp) return;
    _setUp = false;
    if (_sceneLoadedSubscription != 0) Platform::SceneManager::SceneLoaded.Unsubscribe(_sceneLoadedSubscription);
    _sceneLoadedSubscription = 0;
    UI::CVUIStateHolder::Release();
    Gameplay::Tasks::WaitForSecondsManager::Release();
    Gameplay::Tasks::TaskUtil::Release();
    if (_lit) Gameplay::Lighting::VertexLightingUtil::Release();
    _lit = false;
    Gameplay::Pool::InterfacePool::Release();
    Gameplay::GameLoop::GameLoopManager::Release();
    // The lair's screens, models and effects have gone with their scene: what only they used goes too.
    Assets::CVAssetManager::UnloadUnusedAssets();
}

void MultiplayerLairConfig::OnDestroy() { Release(); }

}  // namespace Corvane::Multiplayer
