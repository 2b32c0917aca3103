/*
 * Turns a catalogue link into a boss skill component in two stages that can also be called apart.
 * ReadDocument checks the link's names and reads the JSON; FromJson looks up the factory for its
 * Kind, runs it on the Definition and checks the names in the settings it produced. Load chains
 * the two. Every refusal comes back as a null Skill with a text in Error, so callers test Skill
 * first.
 */
#include "units/boss/skills/BossSkillAssetLoader.h"

#include <exception>

#include "platform/assets/AssetLoader.h"
#include "units/boss/skills/BossSkillAssetKinds.h"
#include "units/boss/skills/BossSkillComponent.h"

namespace Corvane::Gameplay::Unit::BossSkills {

namespace {

LoadedBossSkill Fail(std::string error) { return LoadedBossSkill{nullptr, std::move(error)}; }

// An empty name passes because a skill may name no clip, effect or sound. The link's own names get
// no such leave in ReadDocument.
bool SafeOrEmpty(const std::string& name) { return name.empty() || Platform::AssetLoader::IsSafeRelativePath(name); }

}  // namespace

bool BossSkillAssetLoader::ReadDocument(const Bosses::BossSkillLink& link, nlohmann::json& document, std::string& label, std::string& error) {
    // Filled before the checks, so a refusal can name the asset and the caller has the label ready
    // for FromJson.
    label = Platform::AssetLoader::Label(link.BundlePath, link.AssetName);
    if (!Platform::AssetLoader::IsSafeRelativePath(link.BundlePath) || !Platform::AssetLoader::IsSafeRelativePath(link.AssetName)) {
        error = Platform::AssetLoader::Describe(label, "the skill asset name is not a plain relative path");
        return false;
    }
    auto doc = Platform::AssetLoader::ReadJson(link.BundlePath, link.AssetName);
    if (!doc) {
        error = doc.Error;
        return false;
    }
    // The caller's document is replaced only on success; after a failure it is as it was passed
    // in.
    document = std::move(*doc.Asset);
    return true;
}

LoadedBossSkill BossSkillAssetLoader::Load(const Bosses::BossSkillLink& link) {
    nlohmann::json document;
    std::string label;
    std::string error;
    if (!ReadDocument(link, document, label, error)) return Fail(std::move(error));
    return FromJson(document, label, link.SkillId);
}

LoadedBossSkill BossSkillAssetLoader::FromJson(const nlohmann::json& document, std::string_view label, int skillId) {
    if (!document.is_object()) return Fail(Platform::AssetLoader::Describe(label, "a boss skill asset must be a JSON object"));
    auto kindIt = document.find("Kind");
    if (kindIt == document.end() || !kindIt->is_string()) {
        return Fail(Platform::AssetLoader::Describe(label, "the boss skill asset names no Kind"));
    }
    const std::string kindName = kindIt->get<std::string>();
    const BossSkillAssetKind* kind = BossSkillAssetKinds::Find(kindName);
    if (kind == nullptr) return Fail(Platform::AssetLoader::Describe(label, "unknown boss skill kind \"" + kindName + "\""));
    // A missing Definition counts as an empty object, while one that is present goes to Make as it
    // stands, even if it is null. Being static, the object is shared by all calls and Make can
    // take a reference to it.
    static const nlohmann::json empty = nlohmann::json::object();
    auto defIt = document.find("Definition");
    LoadedBossSkill loaded;
    try {
        // A std::exception thrown here, such as the JSON library's type errors, becomes this
        // skill's error instead of reaching the caller.
        loaded.Skill = kind->Make(defIt != document.end() ? *defIt : empty);
    } catch (const std::exception& e) {
        return Fail(Platform::AssetLoader::Describe(label, e.what()));
    }
    const BasicBossSkillSettings& settings = loaded.Skill->Settings();
    // These names become clip and effect asset names when the skill is baked.
    if (!SafeOrEmpty(settings.AnimationName) || !SafeOrEmpty(settings.GfxName) || !SafeOrEmpty(settings.SoundGroup)) {
        return Fail(Platform::AssetLoader::Describe(label, "an animation, effect or sound name is not a plain relative path"));
    }
    // The id comes from the link and overwrites whatever Make stored, so one document used under
    // two links gives skills with different ids.
    loaded.Skill->GetDefinition()->ActiveSkillId = skillId;
    return loaded;
}

}  // namespace Corvane::Gameplay::Unit::BossSkills
