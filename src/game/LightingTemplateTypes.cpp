/*
 * Teaches the component registry how to fill the lighting components from JSON, and reads a
 * scene's lighting configuration. Register() ties each type name to its fields, and the readers
 * above it turn a JSON value into a colour, a time or a list of baked colours. Colours come in two
 * scales, whole bytes for the vertex and ambient lights and fractions for the fake and engine
 * lights, so each field must use the matching reader. A value that breaks a reader's checks is
 * refused with a TemplateFieldError instead of being corrected.
 */
#include "game/LightingTemplateTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/TemplateLinks.h"
#include "level/flow/scene/LightmapBakeUtility.h"
#include "level/presentation/lighting/AmbientLight.h"
#include "level/presentation/lighting/DynamicFakeLight.h"
#include "level/presentation/lighting/FakeLight.h"
#include "level/presentation/lighting/LightSwitch.h"
#include "level/presentation/lighting/VertexDynamicUnlitObject.h"
#include "level/presentation/lighting/VertexLight.h"
#include "level/presentation/lighting/VertexLightConverter.h"
#include "level/presentation/lighting/VertexLightDependentObject.h"
#include "level/presentation/lighting/VertexLitObject.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/MathJson.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFilter.h"

namespace Corvane::Game {

namespace {

namespace Lighting = Gameplay::Lighting;
using Platform::TemplateFieldError;

// [r, g, b, a], each from 0 to 255.
Platform::Color32 ReadLightColor32(const nlohmann::json& v) {
    // The size is tested before any element is read, so alpha is required here, unlike in
    // ReadLightColor.
    if (!v.is_array() || v.size() != 4) throw TemplateFieldError("expects [r, g, b, a] from 0 to 255");
    std::uint8_t channels[4] = {};
    for (std::size_t i = 0; i < 4; ++i) {
        int channel = 0;
        Platform::TemplateValues::Read(v[i], channel);
        // The range is tested on the int, before narrowing to a byte: 300 would otherwise wrap to
        // 44 and pass as a valid channel.
        if (channel < 0 || channel > 255) throw TemplateFieldError("expects [r, g, b, a] from 0 to 255");
        channels[i] = static_cast<std::uint8_t>(channel);
    }
    return Platform::Color32{channels[0], channels[1], channels[2], channels[3]};
}

// [r, g, b] or [r, g, b, a], each from 0 to 1.
Platform::Color ReadLightColor(const nlohmann::json& v) {
    // The shape is checked before the conversion, so a wrong count or a text among the channels is
    // reported with the expected format. Whole numbers count as numbers too: [1, 0.5, 0] is
    // accepted.
    if (!v.is_array() || (v.size() != 3 && v.size() != 4)) throw TemplateFieldError("expects [r, g, b] or [r, g, b, a] from 0 to 1");
    for (const auto& channel : v) {
        if (!channel.is_number()) throw TemplateFieldError("expects [r, g, b] or [r, g, b, a] from 0 to 1");
    }
    return v.get<Platform::Color>();
}

// Adds the fields that both fake light types share. T must be FakeLight or derive from it: the
// radius member is named through the base and cast to a member of T. The builder comes by
// reference, so the caller can go on adding fields.
template <class T>
void FakeLightFields(Platform::TemplateComponentTypeBuilder<T>& builder) {
    builder.Custom("CurrentColor", [](T& light, const nlohmann::json& v) { light.CurrentColor = ReadLightColor(v); })
        .Field("CurrentRadius", static_cast<float T::*>(&Lighting::FakeLight::CurrentRadius));
}

// The baked colour arrays of a lit object's meshes: [{"ColorsLength": n}], zeroed until painted.
std::vector<Lighting::VertexLitObjectColors> ReadBakedColors(const nlohmann::json& v) {
    if (!v.is_array()) throw TemplateFieldError("expects a list of {\"ColorsLength\": n}");
    std::vector<Lighting::VertexLitObjectColors> colors;
    for (const auto& entry : v) {
        // Using end() for an entry that is not an object lets the one test below refuse both
        // cases, a wrong kind of entry and an object without the key.
        const auto length = entry.is_object() ? entry.find("ColorsLength") : entry.end();
        if (length == entry.end()) throw TemplateFieldError("expects each entry as {\"ColorsLength\": n}");
        Lighting::VertexLitObjectColors record;
        Platform::TemplateValues::Read(*length, record.ColorsLength);
        // The sign must be checked before the cast to size_t, where -1 would become an enormous
        // length. With a length of 3 the record gets three default colours; 0 is allowed and gives
        // an empty array.
        if (record.ColorsLength < 0) throw TemplateFieldError("expects \"ColorsLength\" of at least 0");
        record.Colors.assign(static_cast<std::size_t>(record.ColorsLength), Platform::Color32{});
        colors.push_back(std::move(record));
    }
    return colors;
}

}  // namespace

// Checks the number against the first and last enum values before the cast, so 6 is accepted while
// 7 and -1 are refused. Both the scene presets and the SupportedTimes lists rely on this, and a
// time added after the last one needs the upper bound and the message changed.
Lighting::VertexLightingTimeIndex LightingTemplateTypes::ReadTimeIndex(const nlohmann::json& v) {
    int raw = 0;
    Platform::TemplateValues::Read(v, raw);
    if (raw < static_cast<int>(Lighting::VertexLightingTimeIndex::None) || raw > static_cast<int>(Lighting::VertexLightingTimeIndex::Berserker)) {
        throw TemplateFieldError("expects a lighting time from 0 (None) to 6 (Berserker)");
    }
    return static_cast<Lighting::VertexLightingTimeIndex>(raw);
}

// Builds the result in a local, so a refused value leaves the caller without a half-read
// configuration. Apart from MapPresets, an absent key is no error and keeps the default of its
// struct.
Lighting::VertexLightingSceneConfig LightingTemplateTypes::ReadSceneLighting(const nlohmann::json& v) {
    if (!v.is_object()) throw TemplateFieldError("expects the scene's lighting as an object");
    Lighting::VertexLightingSceneConfig config;
    // A missing list is not refused here; it leaves the presets empty and so meets the same check
    // as an empty list further down.
    if (auto presets = v.find("MapPresets"); presets != v.end()) {
        if (!presets->is_array()) throw TemplateFieldError("MapPresets expects a list");
        for (const nlohmann::json& p : *presets) {
            if (!p.is_object()) throw TemplateFieldError("a preset expects an object");
            Lighting::VertexLightingVariant variant;
            // Each key of a preset is optional, so an empty object still adds a variant made of
            // defaults and counts as the one preset required.
            if (auto time = p.find("Time"); time != p.end()) variant.Time = ReadTimeIndex(*time);
            if (auto colour = p.find("AmbientColor"); colour != p.end()) variant.AmbientColor = ReadLightColor32(*colour);
            if (auto paths = p.find("LightmapPaths"); paths != p.end()) {
                if (!paths->is_array()) throw TemplateFieldError("LightmapPaths expects a list of texts");
                for (const nlohmann::json& path : *paths) {
                    std::string text;
                    Platform::TemplateValues::Read(path, text);
                    // Paths are appended in the order written, and duplicates are kept. The text
                    // is declared inside the loop, so moving from it does not affect the next
                    // path.
                    variant.LightmapPaths.push_back(std::move(text));
                }
            }
            config.MapPresets.push_back(std::move(variant));
        }
    }
    // The variant task needs a preset to choose from.
    if (config.MapPresets.empty()) throw TemplateFieldError("MapPresets expects at least one preset");
    // The flag and the name are read independently: a name is stored even when the flag is off or
    // absent.
    if (auto flag = v.find("OverrideAssetBundleName"); flag != v.end()) Platform::TemplateValues::Read(*flag, config.OverrideAssetBundleName);
    if (auto name = v.find("AssetBundleName"); name != v.end()) Platform::TemplateValues::Read(*name, config.AssetBundleName);
    return config;
}

void LightingTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    using Links = TemplateLinks;
    ComponentTypeRegistry::Register<Lighting::VertexLight>("VertexLight")
        .Custom("Color", [](Lighting::VertexLight& light, const nlohmann::json& v) { light.Color = ReadLightColor32(v); })
        .Field("Radius", &Lighting::VertexLight::Radius);
    ComponentTypeRegistry::Register<Lighting::VertexLitObject>("VertexLitObject")
        .Field("CheckForDynamicMeshes", &Lighting::VertexLitObject::CheckForDynamicMeshes)
        .Field("HasTakeDamageEffect", &Lighting::VertexLitObject::HasTakeDamageEffect)
        .Field("SetupAndRegisterOnEnable", &Lighting::VertexLitObject::SetupAndRegisterOnEnable)
        .Field("IgnoreDistanceChecks", &Lighting::VertexLitObject::IgnoreDistanceChecks)
        .Field("IgnoreColorProximityChecks", &Lighting::VertexLitObject::IgnoreColorProximityChecks)
        .LinkList("IgnoredObjects", Links::Objects(&Lighting::VertexLitObject::IgnoredObjects))
        .Field("HasAbnormalEffectColor", &Lighting::VertexLitObject::HasAbnormalEffectColor)
        .Custom("AbnormalEffectColor", [](Lighting::VertexLitObject& lit, const nlohmann::json& v) { lit.AbnormalEffectColor = ReadLightColor32(v); })
        .LinkList("MeshFilters",
                  [](Lighting::VertexLitObject& lit, const std::vector<Platform::Transform*>& targets) {
                      Links::Parts(&Lighting::VertexLitObject::MeshFilters)(lit, targets);
                      // The count is taken from the filled list, not from the targets, and only
                      // after the links are set, so it matches the list. Code that changes the
                      // mesh filters later has to update this number as well.
                      lit.MeshFiltersLength = static_cast<int>(lit.MeshFilters.size());
                  })
        .Custom("Colors", [](Lighting::VertexLitObject& lit, const nlohmann::json& v) { lit.Colors = ReadBakedColors(v); });
    ComponentTypeRegistry::Register<Lighting::VertexLightDependentObject>("VertexLightDependentObject")
        .Custom("SupportedTimes",
                [](Lighting::VertexLightDependentObject& group, const nlohmann::json& v) {
                    // The written list replaces what the component held instead of adding to it.
                    // Order and duplicates are kept, and an empty list leaves no supported times.
                    if (!v.is_array()) throw TemplateFieldError("expects a list of lighting times");
                    group.SupportedTimes.clear();
                    for (const auto& time : v) group.SupportedTimes.push_back(ReadTimeIndex(time));
                })
        .Link("LightsHolder", Links::Object(&Lighting::VertexLightDependentObject::LightsHolder));
    // Registered by name alone: it has no fields or links for the content to set.
    ComponentTypeRegistry::Register<Lighting::VertexDynamicUnlitObject>("VertexDynamicUnlitObject");
    ComponentTypeRegistry::Register<Lighting::VertexLightConverter>("VertexLightConverter")
        .LinkList("LightVertex", Links::Parts(&Lighting::VertexLightConverter::LightVertex));
    // The builder is kept in a variable because FakeLightFields takes it by reference and could
    // not bind to the temporary that Register returns.
    auto fake = ComponentTypeRegistry::Register<Lighting::FakeLight>("FakeLight");
    FakeLightFields(fake);
    auto pulsing = ComponentTypeRegistry::Register<Lighting::DynamicFakeLight>("DynamicFakeLight");
    FakeLightFields(pulsing);
    // Continues on the builder that already holds the shared fields, so a pulsing light accepts
    // CurrentColor and CurrentRadius besides its own range of colours and radii.
    pulsing.Custom("InitialColor", [](Lighting::DynamicFakeLight& light, const nlohmann::json& v) { light.InitialColor = ReadLightColor(v); })
        .Custom("FinalColor", [](Lighting::DynamicFakeLight& light, const nlohmann::json& v) { light.FinalColor = ReadLightColor(v); })
        .Field("MinRadius", &Lighting::DynamicFakeLight::MinRadius)
        .Field("MaxRadius", &Lighting::DynamicFakeLight::MaxRadius)
        .Field("LoopDuration", &Lighting::DynamicFakeLight::LoopDuration)
        .Field("Ease", &Lighting::DynamicFakeLight::Ease);
    // This colour is in bytes, while the engine light registered below takes fractions: full white
    // is [255, 255, 255, 255] here and [1, 1, 1] there.
    ComponentTypeRegistry::Register<Lighting::AmbientLight>("AmbientLight")
        .Custom("Color", [](Lighting::AmbientLight& light, const nlohmann::json& v) { light.Color = ReadLightColor32(v); });
    // The lights it acts on are grabbed from the scene when a scene event asks.
    ComponentTypeRegistry::Register<Lighting::LightSwitch>("LightSwitch");
    // The scene's engine lights, which the light switch grabs and the bake utility tunes.
    ComponentTypeRegistry::Register<Platform::Light>("Light")
        .Custom("Color", [](Platform::Light& light, const nlohmann::json& v) { light.color = ReadLightColor(v); })
        .Field("Intensity", &Platform::Light::intensity)
        .Field("Range", &Platform::Light::range);
    // The authoring aid of a level scene: the objects whose lights it collects besides its own.
    ComponentTypeRegistry::Register<Level::LightmapBakeUtility>("LightmapBakeUtility")
        .LinkList("Objects", Links::Objects(&Level::LightmapBakeUtility::Objects));
}

}  // namespace Corvane::Game
