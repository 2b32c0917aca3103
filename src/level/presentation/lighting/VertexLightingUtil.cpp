/*
 * Computes one flat colour per lit object from the ambient colour and the registered lights, and
 * writes it to the object's meshes. Setup opens a scene, SetVertexLightVariant picks a preset and
 * loads its lightmaps, and OnLightMapLoaded then drains the queues and starts the frame updates.
 * From there OnUpdate fades flashes and looks at one slot of objects per frame, going through
 * Paint. All state sits in a single static Scene, and Release empties it apart from the ambient
 * colour and the counters.
 */
#include "level/presentation/lighting/VertexLightingUtil.h"

#include <algorithm>
#include <cctype>

#include "core/loop/GameLoopManager.h"
#include "level/presentation/lighting/VertexLight.h"
#include "level/presentation/lighting/VertexLightDependentObject.h"
#include "level/presentation/lighting/VertexLitObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/render/LightmapSettings.h"
#include "platform/render/Texture2D.h"

namespace Corvane::Gameplay::Lighting {

using GameLoop::GameLoopManager;

// The lighting of the scene loaded now. One scene is loaded at a time, so it is the process's: its lights
// and lit objects register as the scene loads (before a level's context begins), the menus' scenes light
// their models with it too, and each set-up and release starts it afresh but for the ambient colour,
// which is kept across scenes.
struct VertexLightingUtil::Scene {
    // Points at _util while a scene is set up and is null otherwise; _util is the object the game
    // loop calls.
    VertexLightingUtil* _utilReference = nullptr;
    VertexLightingUtil _util;
    std::optional<VertexLightingSceneConfig> _config;
    VertexLightingTimeIndex _currentLightingVariantIndex = VertexLightingTimeIndex::None;
    Platform::Color32 _ambientColor;
    std::vector<VertexLightObject> _lights;
    std::vector<Platform::ObjectRef<VertexLitObject>> _litObjects;
    // Filled only while _config is empty; once Setup has stored one, lights and lit objects
    // register directly.
    std::vector<Platform::ObjectRef<VertexLight>> _queuedLights;
    std::vector<Platform::ObjectRef<VertexLitObject>> _queuedLitObjects;
    // Groups that started before a variant was chosen; they wait for the index rather than for the
    // config.
    std::vector<Platform::ObjectRef<VertexLightDependentObject>> _lightmapDependentObjects;
    // The registered objects by the slot of their next look (FrameToUpdate modulo UpdateInterval).
    std::array<LitList, UpdateInterval> _schedule;
    LitList _flashing;
    // Counts set-ups and releases, so that a variant task can tell it belongs to a scene that is gone.
    std::uint32_t _generation = 0;
    // Counts the paints that got past the proximity check; neither Setup nor Release resets it.
    int _paints = 0;
};

VertexLightingUtil::Scene& VertexLightingUtil::S() {
    static Scene scene;
    return scene;
}

bool VertexLightingUtil::IsSetUp() { return S()._config.has_value(); }
Platform::Color32 VertexLightingUtil::AmbientColor() { return S()._ambientColor; }
VertexLightingTimeIndex VertexLightingUtil::CurrentTimeIndex() { return S()._currentLightingVariantIndex; }
int VertexLightingUtil::LightsCount() { return static_cast<int>(S()._lights.size()); }
int VertexLightingUtil::LitObjectsCount() { return static_cast<int>(S()._litObjects.size()); }
int VertexLightingUtil::QueuedLightsCount() { return static_cast<int>(S()._queuedLights.size()); }
int VertexLightingUtil::QueuedLitObjectsCount() { return static_cast<int>(S()._queuedLitObjects.size()); }
int VertexLightingUtil::Paints() { return S()._paints; }


std::uint8_t VertexLightingUtil::ToChannel(float value) {
    // Truncated toward zero, clamped to a byte; NaN reads 0.
    return Platform::Mathf::FloatToInt<std::uint8_t>(value);
}

void VertexLightingUtil::Setup(const VertexLightingSceneConfig& config) {
    // Only a scene still set up is released here. Otherwise the queues are left alone, so whatever
    // registered ahead of this call is still there for OnLightMapLoaded.
    if (S()._config) Release();
    ++S()._generation;
    S()._config = config;
    S()._utilReference = &S()._util;
    S()._lights.clear();
    S()._lights.reserve(ListCapacity);
    ForgetSchedules();
    // Each slot's list has room for all the scene's objects at the start: a unit or an effect that
    // shows for the first time mid-level joins a slot without taking from the heap.
    for (LitList& slot : S()._schedule) slot.reserve(ListCapacity);
    S()._litObjects.clear();
    S()._litObjects.reserve(ListCapacity);
}

void VertexLightingUtil::Release() {
    ++S()._generation;
    // Must come before _utilReference is cleared below, or the game loop would go on calling
    // OnUpdate for a released scene.
    if (S()._utilReference != nullptr && S()._utilReference->RegisteredOnUpdate()) GameLoopManager::UnregisterUpdate(S()._utilReference);
    S()._lights.clear();
    ForgetSchedules();
    S()._litObjects.clear();
    S()._queuedLights.clear();
    S()._queuedLitObjects.clear();
    S()._lightmapDependentObjects.clear();
    S()._utilReference = nullptr;
    S()._config.reset();
    S()._currentLightingVariantIndex = VertexLightingTimeIndex::None;
}

std::string VertexLightingUtil::GetSceneLightmapAssetBundlePath(const VertexLightingSceneConfig& config) {
    if (config.OverrideAssetBundleName) return config.AssetBundleName;
    return Assets != nullptr ? Assets->CurrentLocationBundleName() : std::string();
}

// Takes the part before the first dash in lower case: "Forest-01" gives
// "scenes/nodes/forest/assets". A name with no dash is used whole, since substr accepts npos as a
// length.
std::string VertexLightingUtil::GetSceneDefaultLightmapAssetBundleName(const std::string& sceneName) {
    std::string head = sceneName.substr(0, sceneName.find('-'));
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return "scenes/nodes/" + head + "/assets";
}

Platform::Task VertexLightingUtil::SetVertexLightVariant(VertexLightingTimeIndex timeIndex, bool withDependencies) {
    if (!S()._config) {
        Platform::Debug::LogError("VertexLightingUtil.SetVertexLightVariant: not set up");
        co_return;
    }
    const std::uint32_t generation = S()._generation;
    // A copy, because preset points into it across the waits below, while a Release during a wait
    // resets the stored config.
    const VertexLightingSceneConfig config = *S()._config;
    if (config.MapPresets.empty()) {
        // Nothing to choose: keep the ambient, record the index and let what waits be lit.
        Platform::Debug::LogError("VertexLightingUtil: the scene has no lighting presets");
        S()._currentLightingVariantIndex = timeIndex;
        OnLightMapLoaded({}, VertexLightingVariant{timeIndex, S()._ambientColor, {}});
        co_return;
    }
    // The first preset with the wanted time wins, and the last one in the list stands in when none
    // matches. With presets for Day and Night, asking for Elite gives the Night preset.
    const VertexLightingVariant* preset = &config.MapPresets.back();
    for (const auto& p : config.MapPresets) {
        if (p.Time == timeIndex) {
            preset = &p;
            break;
        }
    }
    S()._ambientColor = preset->AmbientColor;
    // Records the time asked for, even when another preset stands in, so dependent objects are
    // judged by the request. Being set before the loads, it also lets groups that start during
    // them be checked at once.
    S()._currentLightingVariantIndex = timeIndex;
    // Asked only for a variant with lightmaps: a scene lit by its ambient alone (the arena) belongs
    // to no location.
    const std::string bundle = preset->LightmapPaths.empty() ? std::string() : GetSceneLightmapAssetBundlePath(config);
    std::vector<Platform::LightmapData> lightmaps;
    for (const std::string& name : preset->LightmapPaths) {
        std::shared_ptr<Platform::Texture2D> texture;
        if (Assets != nullptr) {
            // The texture pointer stays valid during the wait because locals of a coroutine live
            // in its frame.
            co_yield Assets->LoadTexture(bundle, name, withDependencies, &texture);
            if (generation != S()._generation) co_return;  // the scene was released meanwhile
        } else {
            texture = std::make_shared<Platform::Texture2D>(Platform::Texture2D{name});
        }
        // A texture that failed to load still takes an entry, so the ones after it keep the index
        // of their path.
        lightmaps.push_back(Platform::LightmapData{texture});
    }
    OnLightMapLoaded(std::move(lightmaps), *preset);
}

void VertexLightingUtil::OnLightMapLoaded(std::vector<Platform::LightmapData> lightmaps,
                                          const VertexLightingVariant& preset) {
    // Setup must have run: without a config, the registrations below would go straight back into
    // the queues.
    if (!S()._config) return;
    Platform::LightmapSettings::SetLightmaps(std::move(lightmaps));
    S()._ambientColor = preset.AmbientColor;
    while (!S()._lightmapDependentObjects.empty()) {
        VertexLightDependentObject* obj = S()._lightmapDependentObjects.back().Get();
        // Removed before the check, so each waiting group is judged once.
        S()._lightmapDependentObjects.pop_back();
        if (obj != nullptr) CheckVertexLightDependentObject(obj);
    }
    // Lights go in before lit objects, because registering a lit object paints it at once with the
    // lights known by then.
    std::vector<Platform::ObjectRef<VertexLight>> lights;
    lights.swap(S()._queuedLights);
    for (const auto& ref : lights) {
        if (VertexLight* light = ref.Get()) RegisterVertexLight(light);
    }
    // The guard keeps a second variant in the same scene from registering the updater twice.
    if (S()._utilReference != nullptr && !S()._utilReference->RegisteredOnUpdate()) GameLoopManager::RegisterUpdate(S()._utilReference);
    std::vector<Platform::ObjectRef<VertexLitObject>> objects;
    objects.swap(S()._queuedLitObjects);
    for (const auto& ref : objects) {
        if (VertexLitObject* obj = ref.Get()) RegisterVertexLitObject(obj);
    }
}

void VertexLightingUtil::RegisterVertexLight(VertexLight* light) {
    if (light == nullptr) return;
    if (!S()._config) {
        S()._queuedLights.emplace_back(light);
        return;
    }
    // Stores a snapshot with the radius squared, so Paint can compare squared distances without a
    // root: a radius of 3 is kept as 9. Later changes to the component's colour, radius or
    // position are not seen.
    S()._lights.push_back(VertexLightObject{light->GetInstanceID(), light->Color, light->Radius * light->Radius,
                                        light->GetTransform()->Position()});
}

// Matches by instance id, as the snapshot holds no reference to the component, and removes one
// entry per call.
void VertexLightingUtil::UnregisterVertexLight(VertexLight* light) {
    if (light == nullptr) return;
    auto it = std::find_if(S()._lights.begin(), S()._lights.end(),
                           [id = light->GetInstanceID()](const VertexLightObject& l) { return l.InstanceId == id; });
    if (it != S()._lights.end()) S()._lights.erase(it);
}

void VertexLightingUtil::RegisterVertexLitObject(VertexLitObject* obj) {
    if (obj == nullptr) return;
    if (!S()._config) {
        S()._queuedLitObjects.emplace_back(obj);
        return;
    }
    // The order matters. ForcePaint sets FrameToUpdate, from which Schedule derives the slot, and
    // NoteFlash ignores an object that has no slot yet.
    S()._litObjects.emplace_back(obj);
    ForcePaint(obj);
    Schedule(obj);
    if (obj->ColorMultiplier > VertexLitObject::RestMultiplier) NoteFlash(obj);
}

void VertexLightingUtil::UnregisterVertexLitObject(VertexLitObject* obj) {
    const Platform::ObjectRef<VertexLitObject> ref(obj);
    auto it = std::find(S()._litObjects.begin(), S()._litObjects.end(), ref);
    if (it == S()._litObjects.end()) return;
    S()._litObjects.erase(it);
    // Registered twice, it is still looked at for the entry that is left.
    if (std::find(S()._litObjects.begin(), S()._litObjects.end(), ref) == S()._litObjects.end()) Unschedule(obj);
}

void VertexLightingUtil::UnregisterVertexLitObjectAtIndex(int index) {
    if (index < 0 || index >= static_cast<int>(S()._litObjects.size())) return;
    VertexLitObject* obj = S()._litObjects[static_cast<std::size_t>(index)].Get();
    S()._litObjects.erase(S()._litObjects.begin() + index);
    if (obj != nullptr &&
        std::find(S()._litObjects.begin(), S()._litObjects.end(), Platform::ObjectRef<VertexLitObject>(obj)) == S()._litObjects.end()) {
        Unschedule(obj);
    }
}

namespace {
void EraseFirst(std::vector<Platform::ObjectRef<VertexLitObject>>& list, VertexLitObject* obj) {
    auto it = std::find(list.begin(), list.end(), Platform::ObjectRef<VertexLitObject>(obj));
    if (it != list.end()) list.erase(it);
}
}  // namespace

// Files the object under the slot its next look falls in, moving it if it was in another. With
// FrameToUpdate at 133 it goes to slot 3, which OnUpdate visits at frames 133, 143 and so on. The
// mark on the object mirrors the list, so an unchanged slot returns early and no duplicate is
// added.
void VertexLightingUtil::Schedule(VertexLitObject* obj) {
    const int slot = static_cast<int>(obj->FrameToUpdate % UpdateInterval);
    VertexLitObject::ScheduleMark& mark = obj->Schedule;
    if (mark.Slot == slot) return;
    if (mark.Slot >= 0) EraseFirst(S()._schedule[static_cast<std::size_t>(mark.Slot)], obj);
    S()._schedule[static_cast<std::size_t>(slot)].emplace_back(obj);
    mark.Slot = slot;
}

void VertexLightingUtil::Unschedule(VertexLitObject* obj) {
    VertexLitObject::ScheduleMark& mark = obj->Schedule;
    if (mark.Slot >= 0) EraseFirst(S()._schedule[static_cast<std::size_t>(mark.Slot)], obj);
    if (mark.FlashListed) EraseFirst(S()._flashing, obj);
    mark.Slot = -1;
    mark.FlashListed = false;
}

// Resets the marks on the objects as well as the lists. An object left with an old slot number
// would make Schedule return early, and it would never be listed in the new scene.
void VertexLightingUtil::ForgetSchedules() {
    for (LitList& slot : S()._schedule) {
        for (const auto& ref : slot) {
            if (VertexLitObject* obj = ref.Get()) obj->Schedule.Slot = -1;
        }
        // Clearing a vector keeps its capacity, so the room reserved by Setup is not given up.
        slot.clear();
    }
    for (const auto& ref : S()._flashing) {
        if (VertexLitObject* obj = ref.Get()) obj->Schedule.FlashListed = false;
    }
    S()._flashing.clear();
}

void VertexLightingUtil::NoteFlash(VertexLitObject* obj) {
    // An object that is not scheduled is skipped, since registering it later lists a flash still
    // running; FlashListed prevents a double entry, which would fade twice as fast.
    if (obj == nullptr || obj->Schedule.Slot < 0 || obj->Schedule.FlashListed) return;
    S()._flashing.emplace_back(obj);
    obj->Schedule.FlashListed = true;
}

// Objects deleted without being told (a torn-down scene) leave empty references behind.
void VertexLightingUtil::DropGoneLitObjects() {
    std::erase_if(S()._litObjects, [](const Platform::ObjectRef<VertexLitObject>& ref) { return ref.Get() == nullptr; });
}

void VertexLightingUtil::RegisterVertexLightDependentObject(VertexLightDependentObject* obj) {
    // A group that names no times is left as it is, neither activated nor destroyed.
    if (obj == nullptr || obj->SupportedTimes.empty()) return;
    if (S()._currentLightingVariantIndex != VertexLightingTimeIndex::None) {
        CheckVertexLightDependentObject(obj);
    } else {
        S()._lightmapDependentObjects.emplace_back(obj);
    }
}

// Relies on the current variant index being set; while it is None, a group that does not list None
// would lose its holder.
void VertexLightingUtil::CheckVertexLightDependentObject(VertexLightDependentObject* obj) {
    Platform::GameObject* holder = obj->LightsHolder.Get();
    if (holder == nullptr) return;
    const bool supported = std::find(obj->SupportedTimes.begin(), obj->SupportedTimes.end(),
                                     S()._currentLightingVariantIndex) != obj->SupportedTimes.end();
    if (supported) holder->SetActive(true);
    else Platform::Object::Destroy(holder);
}

void VertexLightingUtil::ForcePaint(VertexLitObject* obj) {
    // Puts the next regular look a full interval away, as the object is being painted now. The
    // slot may change with it, so an object already scheduled is moved; a new one is left for its
    // registration to file.
    obj->FrameToUpdate = GameLoopManager::FrameCount() + UpdateInterval;
    if (obj->Schedule.Slot >= 0) Schedule(obj);
    Paint(obj, true);
}

// Starts from the effect colour if one is set, otherwise from the ambient, and blends toward each
// light in reach in list order. Each blend works on the result of the one before, so with
// overlapping lights the later ones weigh more.
void VertexLightingUtil::Paint(VertexLitObject* obj, bool ignoreProximity) {
    Platform::Color32 c = obj->HasAbnormalEffectColor ? obj->AbnormalEffectColor : S()._ambientColor;
    const Platform::Vector3 p = obj->GetTransform()->Position();
    for (const VertexLightObject& light : S()._lights) {
        // A light of no radius reaches nothing (and must not divide by zero).
        if (!(light.SqrRadius > 0.0f)) continue;
        const float d2 = (p - light.Position).sqrMagnitude();
        if (d2 > light.SqrRadius) continue;
        // The weight falls from 1 at the light to 0 at its radius, linearly in the squared
        // distance. At distance 2 from a light of radius 4 it is 1 - 4/16 = 0.75, so a channel of
        // 100 blended toward 200 becomes 175.
        const float t = 1.0f - d2 / light.SqrRadius;
        auto blend = [t](std::uint8_t from, std::uint8_t to) {
            return ToChannel(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t);
        };
        c = Platform::Color32(blend(c.r, light.Color.r), blend(c.g, light.Color.g), blend(c.b, light.Color.b),
                              blend(c.a, light.Color.a));
    }
    // Compares with the colour of the last real paint, before the multiplier, so small drifts add
    // up until they show: from 100, a channel at 149 is skipped and one at 150 repaints. Alpha is
    // not compared. A running flash, or one whose brightness is still on the meshes, bypasses the
    // skip.
    if (!obj->IgnoreColorProximityChecks && !ignoreProximity) {
        auto close = [](std::uint8_t a, std::uint8_t b) { return (a > b ? a - b : b - a) < _proximityLevel; };
        const Platform::Color32& last = obj->LastRawColor;
        if (close(c.r, last.r) && close(c.g, last.g) && close(c.b, last.b) &&
            obj->ColorMultiplier <= VertexLitObject::RestMultiplier &&
            obj->LastPaintedMultiplier <= VertexLitObject::RestMultiplier) {
            return;
        }
    }
    const float m = obj->ColorMultiplier;
    // The multiplier brightens red, green and blue but not alpha, and ToChannel caps the result:
    // 200 times 2 gives 255.
    const Platform::Color32 painted(ToChannel(c.r * m), ToChannel(c.g * m), ToChannel(c.b * m), c.a);
    obj->LastColor = painted;
    obj->LastRawColor = c;
    obj->LastPaintedMultiplier = m;
    // Updated only on a real paint. After a proximity skip the old position stays, so an object
    // that has moved far enough is tested again at its next look.
    obj->LastUpdatedPosition = p;
    ++S()._paints;
    for (std::size_t k = 0; k < obj->Colors.size(); ++k) {
        auto& colors = obj->Colors[k].Colors;
        std::fill(colors.begin(), colors.end(), painted);
        // Colors and MeshFilters pair up by index; a buffer whose filter or mesh is absent is
        // still filled, just not uploaded.
        if (k < obj->MeshFilters.size()) {
            if (Platform::MeshFilter* filter = obj->MeshFilters[k].Get()) {
                if (Platform::Mesh* mesh = filter->GetMesh()) mesh->SetColors32(colors);
            }
        }
    }
}

// Lowers multipliers by 4 per second and stops at rest: a step of 0.05 seconds takes off 0.2. It
// paints nothing itself, so the new brightness shows at the object's next paint.
void VertexLightingUtil::FadeFlashes(float dt) {
    for (std::size_t i = 0; i < S()._flashing.size();) {
        VertexLitObject* obj = S()._flashing[i].Get();
        if (obj != nullptr && obj->ColorMultiplier > VertexLitObject::RestMultiplier) {
            obj->ColorMultiplier -= 4.0f * dt;
            if (obj->ColorMultiplier < VertexLitObject::RestMultiplier) obj->ColorMultiplier = VertexLitObject::RestMultiplier;
        }
        if (obj != nullptr && obj->ColorMultiplier > VertexLitObject::RestMultiplier) {
            ++i;
            continue;
        }
        if (obj != nullptr) obj->Schedule.FlashListed = false;
        // The index stays put, as the next entry has moved into this place.
        S()._flashing.erase(S()._flashing.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void VertexLightingUtil::OnUpdate() {
    const std::uint32_t frame = GameLoopManager::FrameCount();
    // Fading first means that the paints below use this frame's multiplier.
    FadeFlashes(Platform::Time::deltaTime());
    LitList& due = S()._schedule[frame % UpdateInterval];
    for (std::size_t i = 0; i < due.size();) {
        VertexLitObject* obj = due[i].Get();
        if (obj == nullptr) {
            due.erase(due.begin() + static_cast<std::ptrdiff_t>(i));
            DropGoneLitObjects();
            continue;
        }
        ++i;
        // A paused object keeps its old FrameToUpdate, so it is looked at on its slot's first turn
        // after the pause ends.
        if (obj->IsPaused) continue;
        if (frame < obj->FrameToUpdate) continue;
        // Adding the interval leaves the remainder unchanged, so the object stays in this slot and
        // the list being walked is not altered.
        obj->FrameToUpdate = frame + UpdateInterval;
        // The last painted multiplier catches a flash that has already faded to rest: the meshes
        // still hold the bright colour and need one more paint, even if the object has not moved.
        const bool flashShowing = obj->ColorMultiplier > VertexLitObject::RestMultiplier ||
                                  obj->LastPaintedMultiplier > VertexLitObject::RestMultiplier;
        if (!obj->IgnoreDistanceChecks && !flashShowing &&
            (obj->GetTransform()->Position() - obj->LastUpdatedPosition).sqrMagnitude() <
                _minMoveDistance * _minMoveDistance) {
            continue;
        }
        // Passing the movement test does not force a repaint; the proximity check in Paint can
        // still skip it.
        Paint(obj, false);
    }
}

}  // namespace Corvane::Gameplay::Lighting
