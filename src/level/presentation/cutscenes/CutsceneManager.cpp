/*
 * Plays a cutscene once per stored name and moves its actor while it runs. The request leaves the
 * actor, the spawn point and the handler in the running context's state, and the handler's stage
 * events drive the rest: Started begins the reposition, Finished restores the layer and clears the
 * state.
 */
#include "level/presentation/cutscenes/CutsceneManager.h"

#include "core/loop/JobManager.h"
#include "core/util/LayerUtil.h"
#include "level/presentation/cutscenes/ICutsceneServices.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/TransformTweens.h"
#include "level/LevelContext.h"

namespace Corvane::Gameplay::Cutscenes {

CutsceneManager::State& CutsceneManager::S() { return ::Corvane::Level::LevelContext::StateOf<State>(); }

namespace {
// Built anew at each use from the same static function, so that Unregister names the very callback
// that Register was given.
Callbacks::Action<CutsceneStage> OnStage() { return Callbacks::Action<CutsceneStage>(&CutsceneManager::HandleCutsceneEvent); }
}  // namespace

void CutsceneManager::PlayCutsceneIfNeverPlayed(Platform::Transform* cutsceneActor, Platform::Transform* cutsceneSpawn,
                                                const std::string& cutsceneUniqueName, int cutsceneIndex) {
    CutsceneHandler* handler = LevelHandler ? LevelHandler() : nullptr;
    // With no handler nothing is stored, so the cutscene can still play on a later call.
    if (Platform::PlayerPrefs::HasKey(cutsceneUniqueName) || handler == nullptr) return;
    // Written before playing, and kept even when the request below is dropped.
    Platform::PlayerPrefs::SetInt(cutsceneUniqueName, 1);
    // Recorded before the request: a cutscene that starts within it repositions its actor too.
    S()._cutsceneActor = cutsceneActor;
    S()._cutsceneSpawn = cutsceneSpawn;
    handler->onCutsceneEvent.Register(OnStage());
    // Set before the request as well, because Finished may be reported within it and needs the
    // handler to unregister from.
    S()._listening = handler;
    if (!handler->PlayCutscene(cutsceneIndex)) {
        // A dropped request leaves no listener behind to act on somebody else's cutscene.
        handler->onCutsceneEvent.Unregister(OnStage());
        S()._listening.Reset();
        S()._cutsceneActor.Reset();
        S()._cutsceneSpawn.Reset();
    }
}

void CutsceneManager::HandleCutsceneEvent(CutsceneStage stage) {
    if (stage == CutsceneStage::Started) {
        Jobs::JobManager::Instance()->StartCoroutine(DelayedReposition());
    } else if (stage == CutsceneStage::Finished) {
        if (Platform::Transform* actor = S()._cutsceneActor.Get()) {
            Util::Layers::LayerUtil::SetLayerRecursively(actor->GetGameObject(), Platform::LayerMask::NameToLayer("Entity"));
        }
        if (auto* handler = S()._listening.Get()) handler->onCutsceneEvent.Unregister(OnStage());
        S()._listening.Reset();
        ICutsceneServices::Current().OpenDefaultGameplayState();
        S()._cutsceneActor.Reset();
        S()._cutsceneSpawn.Reset();
    }
}

// Gives up without an end: the listener and the references go, but the actor's layer and the
// gameplay state are left as they are.
void CutsceneManager::Release() {
    if (auto* handler = S()._listening.Get()) handler->onCutsceneEvent.Unregister(OnStage());
    S()._listening.Reset();
    S()._cutsceneActor.Reset();
    S()._cutsceneSpawn.Reset();
}

Platform::Task CutsceneManager::DelayedReposition() {
    Platform::Transform* actor = S()._cutsceneActor.Get();
    Platform::Transform* spawn = S()._cutsceneSpawn.Get();
    if (actor == nullptr || spawn == nullptr) co_return;
    Platform::Tweening::TransformTweens::Move(actor, spawn->Position(), RepositionSeconds).SetLink(actor->GetGameObject());
    Platform::Tweening::TransformTweens::Rotate(actor, spawn->EulerAngles(), RepositionSeconds).SetLink(actor->GetGameObject());
    co_yield Platform::WaitForSecondsRealtime{RepositionSeconds};
    // Read again, since Finished or Release may have cleared the actor during the 3 seconds; an
    // actor already put back on the Entity layer must not go to the spotlight layer afterwards.
    if (Platform::Transform* still = S()._cutsceneActor.Get()) {
        Util::Layers::LayerUtil::SetLayerRecursively(still->GetGameObject(), Platform::LayerMask::NameToLayer("CharacterSpotlight"));
    }
}

}  // namespace Corvane::Gameplay::Cutscenes
