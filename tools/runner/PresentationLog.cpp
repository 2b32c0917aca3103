#include "PresentationLog.h"

#include "RoadLog.h"
#include "core/pools/CVPool.h"
#include "core/pools/IGfxPool.h"
#include "game/LevelPlayReport.h"
#include "level/LevelContext.h"
#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/GfxStaticIds.h"
#include "platform/audio/PlaylistController.h"

namespace {

std::string PlayingOn(const char* playlist) {
    const auto* controller = Platform::Audio::PlaylistController::InstanceByName(playlist);
    if (controller == nullptr) return "(no playlist)";
    return controller->HasCurrentClip() ? controller->CurrentClipName() : std::string("none");
}

}  // namespace

void PresentationLog::FrameDone() {
    const bool inLevel = Corvane::Level::LevelContext::Current() != nullptr;
    if (inLevel) {
        if (!_inLevel) {
            _pools.clear();
            _levelId = Corvane::Game::LevelPlayReport::Current().LevelId;
        }
        _music = PlayingOn("Playlist-Musics");
        _ambience = PlayingOn("Playlist-Ambiences");
        auto* pool = Corvane::Gameplay::Gfx::IGfxPool::Default();
        auto* pools = pool != nullptr ? pool->GfxPool() : nullptr;
        using Ids = Corvane::Gameplay::Gfx::GfxStaticIds;
        for (const int32_t id : {Ids::SpawnUnit, Ids::EndLevelVictory, Ids::DrinkPotion, Ids::PlayerInput, Ids::TakeDamage}) {
            const auto* effects = pools != nullptr ? pools->Item(id) : nullptr;
            if (effects == nullptr) continue;
            PoolReading& reading = _pools[id];
            const int32_t out = effects->InstantiatedCount() - effects->FreeCount();
            if (out < reading.Out) reading.Returned += reading.Out - out;
            reading.Out = out;
            reading.Made = effects->InstantiatedCount();
        }
    } else if (_inLevel && Log != nullptr) {
        int returned = 0;
        int out = 0;
        std::string each;
        for (const auto& [id, reading] : _pools) {
            returned += reading.Returned;
            out += reading.Out;
            each += (each.empty() ? "" : ", ") + std::to_string(id) + ": " + std::to_string(reading.Returned) + " back, " +
                    std::to_string(reading.Out) + " of " + std::to_string(reading.Made) + " out";
        }
        Log->Line("presentation", "level " + std::to_string(_levelId) + ": " + std::to_string(returned) + " effects returned to their pools, " +
                                      std::to_string(out) + " still out (" + each + "); music " + _music + ", ambience " + _ambience);
    }
    _inLevel = inLevel;
}
