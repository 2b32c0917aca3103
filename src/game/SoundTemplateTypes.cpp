/*
 * Registers the sound components under the names templates use, and says how each template field
 * reaches its member. Plain values go through Field and linked objects through Link, while lists
 * of clips or skill sounds go through Custom to the two JSON readers here. Each reader builds a
 * whole new list and returns it, so a TemplateFieldError thrown midway leaves the component's
 * member as it was. A successful read replaces the member's former list instead of adding to it.
 */
#include "game/SoundTemplateTypes.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/presentation/PooledTemplateFields.h"
#include "level/presentation/sound/BossSoundConfiguration.h"
#include "level/presentation/sound/MultiplayerSkillSoundGroup.h"
#include "level/presentation/sound/SoundGroupManager.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/audio/PlaylistController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Corvane::Game {

namespace {

using Platform::ComponentTypeRegistry;
using Platform::TemplateFieldError;

// A playlist's clips: [{"Name", "ClipLength", "Volume"}]; a clip needs a name, or nothing could
// trigger it.
std::vector<Platform::Audio::SoundVariationDefinition> ReadPlaylistClips(const nlohmann::json& v) {
    // An empty array is accepted and gives a playlist without clips; a single clip object outside
    // an array is refused.
    if (!v.is_array()) throw TemplateFieldError("expects a list of clips");
    std::vector<Platform::Audio::SoundVariationDefinition> clips;
    for (const auto& entry : v) {
        if (!entry.is_object() || !entry.contains("Name")) throw TemplateFieldError("expects each clip to have a Name");
        Platform::Audio::SoundVariationDefinition clip;
        // Keys may come in any order, and one left out keeps the default of
        // SoundVariationDefinition: {"Name": "A", "Volume": 0.5} leaves ClipLength untouched.
        for (const auto& [key, value] : entry.items()) {
            if (key == "Name") {
                Platform::TemplateValues::Read(value, clip.Name);
            } else if (key == "ClipLength") {
                Platform::TemplateValues::Read(value, clip.ClipLength);
            } else if (key == "Volume") {
                Platform::TemplateValues::Read(value, clip.Volume);
            } else {
                // Unknown keys are refused rather than skipped, so a misspelling such as "volume"
                // stops the read instead of silently leaving the default.
                throw TemplateFieldError("a clip has no field \"" + key + "\"");
            }
        }
        clips.push_back(std::move(clip));
    }
    return clips;
}

// A skill's sounds: [{"Sound", "Pitch"}]; an empty entry keeps its slot without a sound, as the
// automatic sounds are found by their place.
std::vector<Sound::MultiplayerSoundDefinition> ReadSkillSounds(const nlohmann::json& v) {
    if (!v.is_array()) throw TemplateFieldError("expects a list of sounds");
    std::vector<Sound::MultiplayerSoundDefinition> sounds;
    for (const auto& entry : v) {
        // An empty slot has to be written as {}, because null is not an object and is refused.
        if (!entry.is_object()) throw TemplateFieldError("expects each sound as {\"Sound\", \"Pitch\"}");
        Sound::MultiplayerSoundDefinition sound;
        for (const auto& [key, value] : entry.items()) {
            if (key == "Sound") {
                Platform::TemplateValues::Read(value, sound.Sound);
            } else if (key == "Pitch") {
                Platform::TemplateValues::Read(value, sound.Pitch);
            } else {
                throw TemplateFieldError("a sound has no field \"" + key + "\"");
            }
        }
        // Pushed even when no key was set, which keeps later places fixed: [{"Sound": "A"}, {},
        // {"Sound": "B"}] gives three entries, with B at index 2. Dropping the empty one would
        // move B to index 1.
        sounds.push_back(std::move(sound));
    }
    return sounds;
}

}  // namespace

void SoundTemplateTypes::Register() {
    using Platform::Audio::PlaylistController;
    ComponentTypeRegistry::Register<PlaylistController>("PlaylistController")
        .Field("ControllerName", &PlaylistController::ControllerName)
        .Custom("Clips", [](PlaylistController& p, const nlohmann::json& v) { p.Clips = ReadPlaylistClips(v); });
    // Registered by name alone, with no field that a template could set.
    ComponentTypeRegistry::Register<Sound::SoundGroupManager>("SoundGroupManager");
    using Sound::BossSoundConfiguration;
    ComponentTypeRegistry::Register<BossSoundConfiguration>("BossSoundConfiguration")
        .Link("SoundGroup", [](BossSoundConfiguration& c, Platform::Transform& t) { c.SoundGroup = t.GetGameObject(); })
        .Field("TakeHitSound", &BossSoundConfiguration::TakeHitSound)
        .Field("FootstepSound", &BossSoundConfiguration::FootstepSound)
        .Field("DyingSound", &BossSoundConfiguration::DyingSound);
    // A minion skill's sound group template ("SG-MinionFireball"), beside the creator of its groups.
    using Sound::MultiplayerSkillSoundGroup;
    // Both sound lists share one reader, so they take the same shape and keep empty slots alike;
    // only the member they fill differs.
    ComponentTypeRegistry::Register<MultiplayerSkillSoundGroup>("MultiplayerSkillSoundGroup")
        .Custom("UniqueId", &Gameplay::Gfx::PooledTemplateFields::ReadUniqueId<MultiplayerSkillSoundGroup>)
        .Custom("AutoSounds", [](MultiplayerSkillSoundGroup& g, const nlohmann::json& v) { g.AutoSounds = ReadSkillSounds(v); })
        .Custom("CustomSounds", [](MultiplayerSkillSoundGroup& g, const nlohmann::json& v) { g.CustomSounds = ReadSkillSounds(v); })
        .Field("IgnoreOnApplyPitchReset", &MultiplayerSkillSoundGroup::IgnoreOnApplyPitchReset);
}

}  // namespace Corvane::Game
