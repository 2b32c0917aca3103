/*
 * Fills the passive skill templates from a JSON document whose path the player and boss
 * configuration names. Load finds the bundle, reads the document and walks its sections; the small
 * readers above it treat an absent or null key as "keep the default" and throw on a wrong shape.
 * Load turns those exceptions into false and an error text. Loaded visuals are collected in the
 * templates' Looks.
 */
#include "game/PassiveSkillTemplatesSource.h"

#include <exception>
#include <memory>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/assets/CVAssetManager.h"
#include "core/registry/Alias.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/core/entities/DummyReferenceType.h"

namespace Corvane::Game {

namespace {
using PassiveTemplatesJson = nlohmann::json;

// A missing key and an explicit null both leave out untouched, so the defaults in the templates
// survive a sparse document; a value of the wrong type throws from the JSON library.
template <class V>
void ReadPassiveTemplateField(const PassiveTemplatesJson& j, const char* key, V& out) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) it->get_to(out);
}

// {"Gfx": "GFX-Passive-Slow", "DummyReferenceType": 2}: the visual an effect shows on its unit, a
// template of the passive effects' folder; the loaded template goes with the others to the fight.
void ReadPassiveTemplateGfx(const PassiveTemplatesJson& entry, Gameplay::Unit::ReparentedGFX& gfx,
                            std::vector<std::shared_ptr<Platform::SceneTemplate>>& looks) {
    auto it = entry.find("Gfx");
    if (it == entry.end() || it->is_null()) return;
    if (!it->is_object()) throw std::runtime_error("'Gfx' expects {\"Gfx\": name, \"DummyReferenceType\": n}");
    int dummy = 0;
    ReadPassiveTemplateField(*it, "DummyReferenceType", dummy);
    // Set before the name is looked at, so an entry without a name still changes the attachment
    // type. With the example above it becomes 2; without the key it becomes 0, not the earlier
    // value.
    gfx.DummyReferenceType = static_cast<Gameplay::Unit::DummyReferenceType>(dummy);
    std::string name;
    ReadPassiveTemplateField(*it, "Gfx", name);
    if (name.empty()) return;
    auto loaded = Platform::SceneTemplate::Load(PassiveSkillTemplatesSource::LooksFolder, name);
    if (!loaded) throw std::runtime_error(loaded.Error);
    // The prototype has to be taken before the next line moves the asset away. Keeping the
    // template in looks is what keeps the object behind this reference loaded.
    gfx.Gfx = Platform::ObjectRef<Platform::GameObject>(loaded.Asset->Prototype());
    looks.push_back(std::move(loaded.Asset));
}

// Null means the section is absent and gets skipped, while a section of another kind is an error:
// "Hot": 3 throws "'Hot' is no object". The pointer leads into j, so it is good only while the
// document lives.
const PassiveTemplatesJson* PassiveTemplateEntry(const PassiveTemplatesJson& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return nullptr;
    if (!it->is_object()) throw std::runtime_error(std::string("'") + key + "' is no object");
    return &*it;
}
}  // namespace

bool PassiveSkillTemplatesSource::Load(Gameplay::Unit::Passives::PassiveSkillTemplatesSO& templates, std::string& error) {
    const auto config = Util::Alias::Get<Configuration::PlayerAndBossConfigurationAsset>();
    if (config == nullptr || config->PassiveSkillTemplatesPath.empty()) {
        error = "the player and boss configuration names no passive skill templates";
        return false;
    }
    // The essential bundle is reused when it is already open; otherwise it is opened here, and
    // Open receives error to report why it could not.
    std::shared_ptr<Platform::AssetBundle> bundle = Assets::CVAssetManager::EssentialAssetsBundle;
    if (bundle == nullptr) bundle = Platform::AssetBundle::Open(Assets::CVAssetManager::EssentialAssetsBundleName, &error);
    if (bundle == nullptr) return false;
    auto document = bundle->ReadJson(config->PassiveSkillTemplatesPath);
    if (!document) {
        error = document.Error;
        return false;
    }
    // Everything thrown while reading ends in the catch below, which puts the document's path
    // before the message. Sections read before the throw stay written, so the templates count as
    // loaded only when this returns true.
    try {
        const PassiveTemplatesJson& j = *document.Asset;
        if (!j.is_object()) throw std::runtime_error("the templates are no object");
        if (const auto* e = PassiveTemplateEntry(j, "Attribute")) {
            ReadPassiveTemplateField(*e, "MultiplicativeModifier", templates.Attribute.MultiplicativeModifier);
            ReadPassiveTemplateGfx(*e, templates.Attribute.Gfx, templates.Looks);
        }
        if (const auto* e = PassiveTemplateEntry(j, "Hot")) {
            ReadPassiveTemplateField(*e, "HealInterval", templates.Hot.HealInterval);
            ReadPassiveTemplateGfx(*e, templates.Hot.Gfx, templates.Looks);
        }
        if (const auto* e = PassiveTemplateEntry(j, "Dot")) {
            ReadPassiveTemplateField(*e, "DamageInterval", templates.Dot.DamageInterval);
            ReadPassiveTemplateField(*e, "UseAbnormalColor", templates.Dot.UseAbnormalColor);
            ReadPassiveTemplateGfx(*e, templates.Dot.Gfx, templates.Looks);
            // Channels are read one by one, so {"r": 1, "g": 0} changes red and green and leaves
            // blue and alpha as they were.
            if (const auto* c = PassiveTemplateEntry(*e, "AbnormalVertexColor")) {
                ReadPassiveTemplateField(*c, "r", templates.Dot.AbnormalVertexColor.r);
                ReadPassiveTemplateField(*c, "g", templates.Dot.AbnormalVertexColor.g);
                ReadPassiveTemplateField(*c, "b", templates.Dot.AbnormalVertexColor.b);
                ReadPassiveTemplateField(*c, "a", templates.Dot.AbnormalVertexColor.a);
            }
        }
        if (const auto* e = PassiveTemplateEntry(j, "Stun")) {
            ReadPassiveTemplateField(*e, "StunAnimation", templates.Stun.StunAnimation);
            ReadPassiveTemplateGfx(*e, templates.Stun.Gfx, templates.Looks);
        }
        // Slow and Root take nothing but a visual from the document.
        if (const auto* e = PassiveTemplateEntry(j, "Slow")) ReadPassiveTemplateGfx(*e, templates.Slow.Gfx, templates.Looks);
        if (const auto* e = PassiveTemplateEntry(j, "Root")) ReadPassiveTemplateGfx(*e, templates.Root.Gfx, templates.Looks);
        // A tick interval of 0 or less would divide the heal or damage by nothing.
        if (templates.Dot.DamageInterval <= 0.0f) throw std::runtime_error("the damage over time ticks every 0 seconds");
    } catch (const std::exception& e) {
        error = config->PassiveSkillTemplatesPath + ": " + e.what();
        return false;
    }
    return true;
}

}  // namespace Corvane::Game
