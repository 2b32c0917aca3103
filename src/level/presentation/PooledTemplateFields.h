#pragma once

#include <string>
#include <vector>

#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/sound/TimedSoundComponent.h"
#include "platform/assets/TemplateComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Corvane::Gameplay::Gfx {

// The template fields pooled level objects share: the unique id a pooled template is kept by, and a
// link to an effect of the same template (its pooled effect handler).
class PooledTemplateFields {
public:
    template <class C>
    static void ReadUniqueId(C& pooled, const nlohmann::json& v) {
        if (!v.is_number_integer()) throw Platform::TemplateFieldError("expects a whole number");
        pooled.SetUniqueId(v.get<int>());
    }
    static PoolableGFXHandler* EffectAt(Platform::Transform& target) {
        auto* gfx = target.GetGameObject()->GetComponent<PoolableGFXHandler>();
        if (gfx == nullptr) throw Platform::TemplateFieldError("links to an object without a PoolableGFXHandler");
        return gfx;
    }

    // The sounds an effect handler plays: its start, loop and end sound groups and its timed sounds,
    // [{"SoundGroupName", "SoundDelay", "TransformToPlayAt": {"link": ...}, "FollowTransform", "IsLoop",
    // "SoundDelayToStop", "SoundFadeOutTime"}]; a timed sound without a place plays at the effect.
    template <class T>
    static void SoundFields(Platform::TemplateComponentTypeBuilder<T>& builder) {
        using Text = std::string T::*;
        builder.Field("StartSound", static_cast<Text>(&T::StartSound))
            .Field("LoopSound", static_cast<Text>(&T::LoopSound))
            .Field("EndSound", static_cast<Text>(&T::EndSound))
            .LinkedCustom("ScheduledSounds", [](T& handler, const nlohmann::json& v, const Platform::TemplateLinks& links) {
                handler.ScheduledSounds = ReadTimedSounds(handler, v, links);
            });
    }

    // A field every timed sound record has (an effect's scheduled sound, a screen effect's extra
    // sound); false for a key it does not know.
    template <class S>
    static bool ReadSoundField(S& sound, const std::string& key, const nlohmann::json& value) {
        if (key == "SoundGroupName") {
            Platform::TemplateValues::Read(value, sound.SoundGroupName);
        } else if (key == "SoundDelay") {
            Platform::TemplateValues::Read(value, sound.SoundDelay);
        } else if (key == "FollowTransform") {
            Platform::TemplateValues::Read(value, sound.FollowTransform);
        } else if (key == "IsLoop") {
            Platform::TemplateValues::Read(value, sound.IsLoop);
        } else if (key == "SoundDelayToStop") {
            Platform::TemplateValues::Read(value, sound.SoundDelayToStop);
        } else if (key == "SoundFadeOutTime") {
            Platform::TemplateValues::Read(value, sound.SoundFadeOutTime);
        } else {
            return false;
        }
        return true;
    }

    static std::vector<Sound::TimedSoundComponent> ReadTimedSounds(Platform::Component& owner, const nlohmann::json& v,
                                                                   const Platform::TemplateLinks& links) {
        if (!v.is_array()) throw Platform::TemplateFieldError("expects a list of timed sounds");
        std::vector<Sound::TimedSoundComponent> sounds;
        for (const auto& entry : v) {
            if (!entry.is_object()) throw Platform::TemplateFieldError("expects each timed sound as {\"SoundGroupName\": ...}");
            Sound::TimedSoundComponent sound;
            sound.TransformToPlayAt = owner.GetTransform();
            for (const auto& [key, value] : entry.items()) {
                if (key == "TransformToPlayAt") {
                    sound.TransformToPlayAt = &links.Resolve(Platform::TemplateValues::LinkName(value)).GetTransform();
                } else if (!ReadSoundField(sound, key, value)) {
                    throw Platform::TemplateFieldError("a timed sound has no field \"" + key + "\"");
                }
            }
            sounds.push_back(std::move(sound));
        }
        return sounds;
    }
};

}  // namespace Corvane::Gameplay::Gfx
