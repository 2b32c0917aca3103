/*
 * Starts one line visual through the presentation and keeps its handle, where 0 means nothing is
 * playing, until Stop; a second Play before then is ignored.
 */
#include "pvp/skills/SkillRay.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Multiplayer {

using Gameplay::Unit::Npc::INpcPresentation;

void SkillRay::Play(Platform::GameObject* line, float startWidth, float endWidth, Platform::Transform* from, Platform::Transform& to,
                    Platform::Transform& caster) {
    if (_handle != 0 || line == nullptr || INpcPresentation::Current == nullptr) return;
    _handle = INpcPresentation::Current->PlayLineGfx(*line, from != nullptr ? *from : caster, to, startWidth, endWidth, caster.LocalScale());
}

void SkillRay::Stop() {
    if (_handle != 0 && INpcPresentation::Current != nullptr) INpcPresentation::Current->StopGfx(_handle, false);
    // Cleared even when the presentation is gone, so a stale handle cannot block the next Play.
    _handle = 0;
}

}  // namespace Corvane::Multiplayer
