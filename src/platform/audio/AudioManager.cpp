/*
 * Keeps a table of sound groups and a list of simulated playing sounds. The public play calls
 * funnel into Play, which picks a variation, appends a record to the list and returns a handle
 * holding only an id. Handles look that id up on each use, so one whose sound has ended does
 * nothing or reads as empty. StepFrame, driven by the engine service, runs down delays, fades and
 * clip time, then steps the playlist controllers. Records are marked Ended first and erased later
 * by Purge, and pointers into the list hold only until it changes.
 */
#include "platform/audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include "platform/audio/PlaylistController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/IFrameService.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/log/FirstReport.h"
#include "platform/log/LogSink.h"

namespace Platform::Audio {

namespace {

// A group's definition is shared with the variations playing from it, so that a playing record names
// its group and variation by reference (a group redefined or deleted meanwhile keeps the old names
// alive for those still playing).
struct GroupState {
    // Never null: a group is created with a definition, and a redefinition swaps in a new one
    // instead of editing the old.
    std::shared_ptr<const SoundGroupDefinition> Definition;
    // Index of the variation to take next when the caller names none; it goes back to 0 when the
    // group is redefined.
    std::size_t NextVariation = 0;
};

// One started or delayed sound. It stays in the list until it is marked Ended and purged, and
// handles find it by Id.
struct PlayingVariation {
    int Id = 0;
    std::shared_ptr<const SoundGroupDefinition> Group;
    // Points into Group's variation list, so it is valid just as long as this record holds Group.
    const SoundVariationDefinition* Variation = nullptr;
    float Volume = 1.0f;
    float Pitch = 1.0f;
    // The fade runs in a straight line from FadeFrom to FadeTo over FadeTime seconds; these four
    // mean something only while Fading is set.
    float FadeFrom = 0.0f;
    float FadeTo = 0.0f;
    float FadeTime = 0.0f;
    float FadeElapsed = 0.0f;
    bool Fading = false;
    bool StopAfterFade = false;
    // Seconds before the sound starts; until they are used up its fade, clip time and followed
    // position stand still.
    float DelayLeft = 0.0f;
    // Seconds of the clip left to play, not scaled by Pitch and not counted down for a looping
    // group.
    float TimeLeft = 0.0f;
    bool Loop = false;
    Vector3 Position;
    ObjectRef<Transform> Follow;
    // Marks the record for Purge, so loops over the list can end sounds without erasing under
    // their own iteration.
    bool Ended = false;
};

// Everything the manager remembers apart from RecordJournal, gathered in one object so that
// Release can reset it with a single assignment.
struct State {
    std::vector<GroupState> groups;
    std::vector<PlayingVariation> playing;
    std::vector<std::pair<std::string, float>> buses;
    std::vector<AudioCall> journal;
    float masterPlaylistVolume = 1.0f;
    // Starts at 1 because id 0 stands for no variation.
    int nextId = 1;
};

// A function-local static is built on first use, so callers do not depend on the initialization
// order of other source files.
State& S() {
    static State s;
    return s;
}

// Lets the engine, which steps service objects, drive the manager's static StepFrame.
class AudioService final : public IFrameService {
public:
    void StepFrame() override { AudioManager::StepFrame(); }
};

AudioService& Service() {
    static AudioService service;
    return service;
}

// Linear search by exact name. The pointer goes stale when a group is added or removed.
GroupState* FindGroup(std::string_view name) {
    for (auto& g : S().groups) {
        if (g.Definition->Name == name) return &g;
    }
    return nullptr;
}

// Finds a live record. Ended ones are skipped because they can stay in the list until the next
// Purge. The pointer must not be used after the list grows or is purged.
PlayingVariation* FindPlaying(int id) {
    if (id == 0) return nullptr;
    for (auto& p : S().playing) {
        if (p.Id == id && !p.Ended) return &p;
    }
    return nullptr;
}

// Records reserved up front; more sounds than this still work, but the list then reallocates.
constexpr std::size_t PlayingRoom = 128;

// Replaces NaN and infinities, which would otherwise spread through the volume and time sums of
// later frames.
float Sane(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

// Starts a fade from the present volume, replacing one under way. A zero, negative or non-finite
// time applies the target at once and leaves Fading off, so StepFrame never divides by a zero
// FadeTime. With stopAfter such a fade marks the record Ended, and the caller is left to purge it.
void StartFade(PlayingVariation& p, float to, float seconds, bool stopAfter) {
    p.FadeFrom = p.Volume;
    p.FadeTo = to;
    p.FadeTime = std::max(Sane(seconds, 0.0f), 0.0f);
    p.FadeElapsed = 0.0f;
    p.Fading = true;
    p.StopAfterFade = stopAfter;
    if (p.FadeTime <= 0.0f) {
        p.Volume = to;
        p.Fading = false;
        if (stopAfter) p.Ended = true;
    }
}

// Erasing shifts the remaining records, so pointers from FindPlaying are invalid afterwards.
void Purge() { std::erase_if(S().playing, [](const PlayingVariation& p) { return p.Ended; }); }

}  // namespace

void AudioManager::EnsureService() { Engine::AddService(&Service()); }

// Copies the definition, so the caller's object may change or go afterwards.
void AudioManager::CreateSoundGroup(const SoundGroupDefinition& group) {
    EnsureService();
    if (GroupState* existing = FindGroup(group.Name)) {
        // Sounds already playing hold the old definition through their own shared pointer, so
        // their Variation pointers stay valid.
        existing->Definition = std::make_shared<const SoundGroupDefinition>(group);
        existing->NextVariation = 0;
        return;
    }
    S().groups.push_back(GroupState{std::make_shared<const SoundGroupDefinition>(group), 0});
    // A scene's groups come with its set-up: the room for their sounds is made then, not at the
    // first sound of a steady frame.
    if (S().playing.capacity() == 0) S().playing.reserve(PlayingRoom);
}

// Ends the sounds by group name rather than by definition, so those started before a redefinition
// stop too.
void AudioManager::DeleteSoundGroup(std::string_view name) {
    for (auto& p : S().playing) {
        if (p.Group->Name == name) p.Ended = true;
    }
    Purge();
    std::erase_if(S().groups, [name](const GroupState& g) { return g.Definition->Name == name; });
}

bool AudioManager::HasSoundGroup(std::string_view name) { return FindGroup(name) != nullptr; }

// Common path of the play calls. It fills the journal entry, chooses a variation, then either
// records a refusal or adds a playing record. The entry keeps the caller's raw volume and delay,
// while the playing record gets cleaned values.
PlaySoundResult AudioManager::Play(AudioCall::Kind kind, std::string_view group, float volumePercentage,
                                   std::optional<float> pitch, float delaySeconds, std::string_view variationName,
                                   const Vector3& position, Transform* transform) {
    EnsureService();
    AudioCall call;
    call.Op = kind;
    // The journal's copy of the names is made only for a journal that keeps them.
    if (RecordJournal) call.Name = std::string(group);
    call.Volume = volumePercentage;
    call.Pitch = pitch.value_or(1.0f);
    call.Seconds = delaySeconds;
    // The position is read at the time of the request, even for a delayed sound; only a following
    // one is updated later.
    call.Position = transform != nullptr ? transform->Position() : position;
    call.FollowedId = transform != nullptr ? transform->GetInstanceID() : 0;
    call.Time = Time::time();

    GroupState* g = FindGroup(group);
    const SoundVariationDefinition* chosen = nullptr;
    // A group without variations is refused like a missing one, which also keeps the modulo below
    // from dividing by zero.
    if (g != nullptr && !g->Definition->Variations.empty()) {
        const auto& variations = g->Definition->Variations;
        if (!variationName.empty()) {
            for (const auto& v : variations) {
                // There is no early exit, so of several variations with the same name the last one
                // is taken.
                if (v.Name == variationName) chosen = &v;
            }
        } else {
            // Takes the variations in turn: with three of them and NextVariation at 2, index 2
            // plays and the next value is (2 + 1) % 3 = 0. Requests that name a variation do not
            // advance the turn.
            chosen = &variations[g->NextVariation % variations.size()];
            g->NextVariation = (g->NextVariation + 1) % variations.size();
        }
    }
    if (chosen == nullptr) {
        // The refusal replaces the requested kind, so JournalOf for the original kind leaves it
        // out while CountOf still counts it.
        call.Op = AudioCall::Kind::PlayRefused;
        Record(call);
        // A missing group is asked for at every hit: it is told once per group and variation.
        if (FirstReport::Of(group, variationName)) {
            // Written in place: the first miss may fall in a steady frame of a level.
            char line[256];
            // The lengths are passed explicitly because a string_view need not end in a null
            // character.
            const int n = variationName.empty()
                              ? std::snprintf(line, sizeof line, "AudioManager: no sound group or variation named \"%.*s\"",
                                              static_cast<int>(group.size()), group.data())
                              : std::snprintf(line, sizeof line, "AudioManager: no sound group or variation named \"%.*s\" / \"%.*s\"",
                                              static_cast<int>(group.size()), group.data(), static_cast<int>(variationName.size()),
                                              variationName.data());
            // snprintf returns the length the full text needs, so 256 or more means it was cut
            // short, and the message is then built as a string instead.
            if (n >= 0 && static_cast<std::size_t>(n) < sizeof line) {
                Debug::LogWarning(std::string_view(line, static_cast<std::size_t>(n)));
            } else {
                Debug::LogWarning("AudioManager: no sound group or variation named \"" + std::string(group) + "\"" +
                                  (variationName.empty() ? "" : " / \"" + std::string(variationName) + "\""));
            }
        }
        return {};
    }

    PlayingVariation p;
    p.Id = S().nextId++;
    // Sharing the definition keeps the chosen variation alive if the group is replaced or deleted
    // while the record exists.
    p.Group = g->Definition;
    p.Variation = chosen;
    // The variation's own volume scales the request: 0.8 at a percentage of 0.5 plays at 0.4. A
    // non-finite product becomes silence.
    p.Volume = Sane(chosen->Volume * volumePercentage, 0.0f);
    p.Pitch = call.Pitch;
    p.DelayLeft = std::max(Sane(delaySeconds, 0.0f), 0.0f);
    p.TimeLeft = chosen->ClipLength;
    p.Loop = g->Definition->Loop;
    p.Position = call.Position;
    // Only the follow kind keeps the transform; a sound placed at a transform keeps just the
    // position read above.
    if (kind == AudioCall::Kind::Play3DFollowTransform) p.Follow = transform;
    call.VariationId = p.Id;
    if (RecordJournal) call.Detail = chosen->Name;
    // Room for a level's sounds at once, so that a steady frame's sounds never grow the list.
    if (S().playing.capacity() == 0) S().playing.reserve(PlayingRoom);
    S().playing.push_back(std::move(p));
    Record(call);

    PlaySoundResult result;
    // A positive delay reports the sound as scheduled, not played, although its record and handle
    // exist already.
    result.SoundPlayed = delaySeconds <= 0.0f;
    result.SoundScheduled = delaySeconds > 0.0f;
    result.ActingVariation = VariationHandle(call.VariationId);
    return result;
}

PlaySoundResult AudioManager::PlaySound(std::string_view group, float volumePercentage, std::optional<float> pitch,
                                        float delaySeconds, std::string_view variationName) {
    return Play(AudioCall::Kind::Play2D, group, volumePercentage, pitch, delaySeconds, variationName, Vector3(),
                nullptr);
}

PlaySoundResult AudioManager::PlaySound3DAtVector3(std::string_view group, const Vector3& position,
                                                   float volumePercentage, std::optional<float> pitch,
                                                   float delaySeconds, std::string_view variationName) {
    return Play(AudioCall::Kind::Play3DAtPosition, group, volumePercentage, pitch, delaySeconds, variationName,
                position, nullptr);
}

PlaySoundResult AudioManager::PlaySound3DAtTransform(std::string_view group, Transform* at, float volumePercentage,
                                                     std::optional<float> pitch, float delaySeconds,
                                                     std::string_view variationName) {
    // Without a transform the sound plays at the origin and is journaled as Play3DAtPosition.
    if (at == nullptr) {
        return Play(AudioCall::Kind::Play3DAtPosition, group, volumePercentage, pitch, delaySeconds, variationName,
                    Vector3(), nullptr);
    }
    return Play(AudioCall::Kind::Play3DAtTransform, group, volumePercentage, pitch, delaySeconds, variationName,
                Vector3(), at);
}

PlaySoundResult AudioManager::PlaySound3DFollowTransform(std::string_view group, Transform* follow,
                                                         float volumePercentage, std::optional<float> pitch,
                                                         float delaySeconds, std::string_view variationName) {
    // Same fallback as for a missing placement transform: the origin, with nothing to follow.
    if (follow == nullptr) {
        return Play(AudioCall::Kind::Play3DAtPosition, group, volumePercentage, pitch, delaySeconds, variationName,
                    Vector3(), nullptr);
    }
    return Play(AudioCall::Kind::Play3DFollowTransform, group, volumePercentage, pitch, delaySeconds, variationName,
                Vector3(), follow);
}

// Fades each live sound of the group from its own current volume to silence and then ends it. The
// request is journaled even when nothing plays.
void AudioManager::FadeOutAllOfSound(std::string_view group, float seconds) {
    AudioCall call;
    call.Op = AudioCall::Kind::GroupFadeOut;
    if (RecordJournal) call.Name = std::string(group);
    call.Seconds = seconds;
    call.Time = Time::time();
    Record(call);
    for (auto& p : S().playing) {
        if (p.Group->Name == group && !p.Ended) StartFade(p, 0.0f, seconds, true);
    }
    // A fade of zero seconds ends its sounds at once, so they are removed here rather than on the
    // next frame.
    Purge();
}

void AudioManager::StopAllOfSound(std::string_view group) {
    AudioCall call;
    call.Op = AudioCall::Kind::GroupStop;
    if (RecordJournal) call.Name = std::string(group);
    call.Time = Time::time();
    Record(call);
    for (auto& p : S().playing) {
        if (p.Group->Name == group) p.Ended = true;
    }
    Purge();
}

bool AudioManager::IsSoundGroupPlaying(std::string_view group) { return PlayingCount(group) > 0; }

// Delayed sounds count as playing from the moment they are requested.
int AudioManager::PlayingCount(std::string_view group) {
    int n = 0;
    for (const auto& p : S().playing) {
        if (p.Group->Name == group && !p.Ended) ++n;
    }
    return n;
}

// Returns ids rather than pointers, so the handles stay usable while the list changes.
std::vector<VariationHandle> AudioManager::PlayingVariations(std::string_view group) {
    std::vector<VariationHandle> all;
    for (const auto& p : S().playing) {
        if (p.Group->Name == group && !p.Ended) all.emplace_back(p.Id);
    }
    return all;
}

// Stores the level for GetBusVolume and adds the bus on first use; the volumes of playing sounds
// are not touched.
void AudioManager::SetBusVolume(std::string_view bus, float volume) {
    AudioCall call;
    call.Op = AudioCall::Kind::BusVolume;
    if (RecordJournal) call.Name = std::string(bus);
    call.Volume = volume;
    call.Time = Time::time();
    Record(call);
    for (auto& b : S().buses) {
        if (b.first == bus) {
            b.second = volume;
            return;
        }
    }
    S().buses.emplace_back(std::string(bus), volume);
}

float AudioManager::GetBusVolume(std::string_view bus) {
    for (const auto& b : S().buses) {
        if (b.first == bus) return b.second;
    }
    return 1.0f;
}

float AudioManager::PlaylistMasterVolume() { return S().masterPlaylistVolume; }

void AudioManager::SetPlaylistMasterVolume(float volume) {
    AudioCall call;
    call.Op = AudioCall::Kind::PlaylistMasterVolume;
    call.Volume = volume;
    call.Time = Time::time();
    Record(call);
    S().masterPlaylistVolume = volume;
}

const std::vector<AudioCall>& AudioManager::Journal() { return S().journal; }
void AudioManager::ClearJournal() { S().journal.clear(); }

// Returns copies, which a later ClearJournal does not affect.
std::vector<AudioCall> AudioManager::JournalOf(AudioCall::Kind kind) {
    std::vector<AudioCall> some;
    for (const auto& c : S().journal) {
        if (c.Op == kind) some.push_back(c);
    }
    return some;
}

// Matches on the journaled name, so only requests made while RecordJournal was on are counted.
int AudioManager::CountOf(std::string_view group) {
    int n = 0;
    for (const auto& c : S().journal) {
        const bool play = c.Op == AudioCall::Kind::Play2D || c.Op == AudioCall::Kind::Play3DAtPosition ||
                          c.Op == AudioCall::Kind::Play3DAtTransform ||
                          c.Op == AudioCall::Kind::Play3DFollowTransform || c.Op == AudioCall::Kind::PlayRefused;
        if (play && c.Name == group) ++n;
    }
    return n;
}

// The bus comes from the group's current definition, found by name, so a group redefined onto
// another bus is stopped with its new one. Records are only marked here; lookups skip them and the
// next Purge erases them.
void AudioManager::StopBus(std::string_view bus) {
    AudioCall call;
    call.Op = AudioCall::Kind::BusStop;
    if (RecordJournal) call.Name = std::string(bus);
    call.Time = Time::time();
    Record(call);
    for (auto& p : S().playing) {
        for (const auto& g : S().groups) {
            if (g.Definition->Name == p.Group->Name && g.Definition->Bus == bus) p.Ended = true;
        }
    }
}

// Takes the entry by value so that it can be moved into the journal, and drops it when journaling
// is off.
void AudioManager::Record(AudioCall call) {
    if (RecordJournal) S().journal.push_back(std::move(call));
}

// Unhooks the service before clearing the state. Ids start again at 1, and journaling is switched
// back on in case it had been turned off.
void AudioManager::Release() {
    Engine::RemoveService(&Service());
    S() = State{};
    RecordJournal = true;
}

// Advances by unscaled time, so sounds and fades run on at their own pace when game time is slowed
// or paused.
void AudioManager::StepFrame() {
    const float dt = Time::unscaledDeltaTime();
    for (auto& p : S().playing) {
        if (p.Ended) continue;
        // With a delay of 0.05 and frames of 0.02 the rest goes 0.03, 0.01, -0.01, so the sound
        // starts on the third frame, and that frame's full dt also counts towards its fade and
        // clip time.
        if (p.DelayLeft > 0.0f) {
            p.DelayLeft -= dt;
            if (p.DelayLeft > 0.0f) continue;
        }
        // When the transform is gone the last position stays.
        if (Transform* t = p.Follow.Get()) p.Position = t->Position();
        if (p.Fading) {
            p.FadeElapsed += dt;
            // Capped at 1 so that a long frame lands exactly on the target: fading from 1 to 0
            // over 0.5 seconds, 0.125 elapsed gives k = 0.25 and volume 0.75.
            const float k = std::min(p.FadeElapsed / p.FadeTime, 1.0f);
            p.Volume = p.FadeFrom + (p.FadeTo - p.FadeFrom) * k;
            if (k >= 1.0f) {
                p.Fading = false;
                if (p.StopAfterFade) p.Ended = true;
            }
        }
        // Clip time runs during a fade too, so a short clip can end before its fade does.
        if (!p.Loop) {
            p.TimeLeft -= dt;
            if (p.TimeLeft <= 0.0f) p.Ended = true;
        }
    }
    // Erasing waits until the loop is over, since it would invalidate the iteration.
    Purge();
    PlaylistController::StepAll(dt);
}

// --- VariationHandle ---------------------------------------------------------------------------

bool VariationHandle::IsPlaying() const { return FindPlaying(id_) != nullptr; }

// The journal gets the volume as asked, while the fade gets 0 for a non-finite one. Fading to 0
// does not stop the sound; it goes on silently until its clip ends or it is stopped.
void VariationHandle::FadeToVolume(float volume, float seconds) const {
    PlayingVariation* p = FindPlaying(id_);
    if (p == nullptr) return;
    AudioCall call;
    call.Op = AudioCall::Kind::VariationFade;
    if (AudioManager::RecordJournal) {
        // Names come from the definition the sound started with, not from one that has since
        // replaced it.
        call.Name = p->Group->Name;
        call.Detail = p->Variation->Name;
    }
    call.VariationId = id_;
    call.Volume = volume;
    call.Seconds = seconds;
    call.Time = Time::time();
    AudioManager::Record(call);
    StartFade(*p, Sane(volume, 0.0f), seconds, false);
}

void VariationHandle::FadeOutNow() const {
    PlayingVariation* p = FindPlaying(id_);
    if (p == nullptr) return;
    AudioCall call;
    call.Op = AudioCall::Kind::VariationFadeOutNow;
    if (AudioManager::RecordJournal) {
        call.Name = p->Group->Name;
        call.Detail = p->Variation->Name;
    }
    call.VariationId = id_;
    call.Seconds = AudioManager::DefaultFadeOutTime;
    call.Time = Time::time();
    AudioManager::Record(call);
    // Passing true ends the sound once it is silent, unlike FadeToVolume.
    StartFade(*p, 0.0f, AudioManager::DefaultFadeOutTime, true);
    Purge();
}

void VariationHandle::Stop() const {
    PlayingVariation* p = FindPlaying(id_);
    if (p == nullptr) return;
    AudioCall call;
    call.Op = AudioCall::Kind::VariationStop;
    if (AudioManager::RecordJournal) {
        call.Name = p->Group->Name;
        call.Detail = p->Variation->Name;
    }
    call.VariationId = id_;
    call.Time = Time::time();
    AudioManager::Record(call);
    p->Ended = true;
    // The record is erased here, so p must not be used after this.
    Purge();
}

// Reads the volume of the latest step, or 0 once the sound has ended.
float VariationHandle::Volume() const {
    const PlayingVariation* p = FindPlaying(id_);
    return p != nullptr ? p->Volume : 0.0f;
}

float VariationHandle::Pitch() const {
    const PlayingVariation* p = FindPlaying(id_);
    return p != nullptr ? p->Pitch : 0.0f;
}

// A non-finite pitch keeps the present one. Changing it does not alter how long the clip lasts.
void VariationHandle::SetPitch(float pitch) const {
    PlayingVariation* p = FindPlaying(id_);
    if (p != nullptr) p->Pitch = Sane(pitch, p->Pitch);
}

Vector3 VariationHandle::Position() const {
    const PlayingVariation* p = FindPlaying(id_);
    return p != nullptr ? p->Position : Vector3();
}

std::string VariationHandle::GroupName() const {
    const PlayingVariation* p = FindPlaying(id_);
    return p != nullptr ? p->Group->Name : std::string();
}

}  // namespace Platform::Audio
