/*
 * Builds the table of visuals per skill id from a JSON document and loads each scene template it
 * names. Parse fills a configuration that nobody else can see until it is complete; a
 * std::exception thrown on the way, by its own checks or by the JSON library, becomes a null
 * result with the text in error. Find then searches the finished list from the front.
 */
#include "units/core/passives/PassiveSkillGfxConfig.h"

#include <stdexcept>

namespace Corvane::Gameplay::Unit::Passives {

namespace {
using Json = nlohmann::json;

// An absent key and an explicit null both give nullptr, so the caller keeps the field's default in
// either case.
const Json* Member(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && !it->is_null() ? &*it : nullptr;
}

// The result is a reference, so the empty list is static: it must outlive the call.
const Json& List(const Json& j, const char* key) {
    static const Json empty = Json::array();
    const Json* v = Member(j, key);
    if (v == nullptr) return empty;
    if (!v->is_array()) throw std::runtime_error(std::string(key) + " expects a list");
    return *v;
}
}  // namespace

std::unique_ptr<PassiveSkillGfxConfig> PassiveSkillGfxConfig::Parse(const Json& document, std::string_view templateFolder, std::string& error) {
    auto config = std::make_unique<PassiveSkillGfxConfig>();
    try {
        if (!document.is_object()) throw std::runtime_error("expects an object");
        for (const Json& entry : List(document, "GfxInfo")) {
            if (!entry.is_object()) throw std::runtime_error("a GfxInfo entry expects an object");
            PassiveSkillGfxInfo info;
            if (const Json* id = Member(entry, "PassiveSkillId")) info.PassiveSkillId = id->get<int>();
            for (const Json& item : List(entry, "GfxList")) {
                if (!item.is_object()) throw std::runtime_error("a GfxList item expects an object");
                PassiveSkillGfxItem read;
                if (const Json* type = Member(item, "Type")) {
                    // Checked before the cast, because static_cast would accept an integer that
                    // names no enumerator.
                    const int value = type->get<int>();
                    if (value != 0 && value != 1) throw std::runtime_error("Type " + std::to_string(value) + " is no visual type");
                    read.Type = static_cast<PassiveSkillGfxType>(value);
                }
                if (const Json* gfx = Member(item, "Gfx")) {
                    if (!gfx->is_object()) throw std::runtime_error("Gfx expects {\"Gfx\": name, \"DummyReferenceType\": n}");
                    if (const Json* dummy = Member(*gfx, "DummyReferenceType")) read.Gfx.DummyReferenceType = static_cast<DummyReferenceType>(dummy->get<int>());
                    if (const Json* name = Member(*gfx, "Gfx")) {
                        auto loaded = Platform::SceneTemplate::Load(templateFolder, name->get<std::string>());
                        if (!loaded.Asset) throw std::runtime_error(loaded.Error);
                        // The handle is taken before the asset is moved into _templates, since
                        // loaded.Asset is null after the move.
                        read.Gfx.Gfx = Platform::ObjectRef<Platform::GameObject>(loaded.Asset->Prototype());
                        config->_templates.push_back(std::move(loaded.Asset));
                    }
                }
                info.GfxList.push_back(std::move(read));
            }
            config->GfxInfo.push_back(std::move(info));
        }
    } catch (const std::exception& e) {
        error = std::string("PassiveSkillGfxConfig: ") + e.what();
        return nullptr;
    }
    return config;
}

const PassiveSkillGfxInfo* PassiveSkillGfxConfig::Find(int skillId) const {
    for (const auto& info : GfxInfo) {
        if (info.PassiveSkillId == skillId) return &info;
    }
    return nullptr;
}

}  // namespace Corvane::Gameplay::Unit::Passives
