/*
 * Keeps the global shader vectors and enabled keywords in two static lists shared by the whole
 * process, searched from the front by name, until Reset empties both.
 */
#include "platform/render/Shader.h"

#include <algorithm>

namespace Platform {

namespace {
// Gives the list's end when no entry has that name, so callers compare with end() before using the
// result.
template <class List>
auto FindShaderGlobal(List& list, std::string_view name) {
    return std::find_if(list.begin(), list.end(), [name](const auto& entry) { return entry.first == name; });
}
}  // namespace

void Shader::SetGlobalVector(std::string_view name, const Vector4& value) {
    // Set every frame by its publishers: an existing entry is overwritten in place.
    auto it = FindShaderGlobal(vectors_, name);
    if (it != vectors_.end()) {
        it->second = value;
        return;
    }
    vectors_.emplace_back(std::string(name), value);
}

Vector4 Shader::GetGlobalVector(std::string_view name) {
    auto it = FindShaderGlobal(vectors_, name);
    // A vector set to zero reads the same as one never set; HasGlobalVector tells them apart.
    return it != vectors_.end() ? it->second : Vector4::zero;
}

bool Shader::HasGlobalVector(std::string_view name) { return FindShaderGlobal(vectors_, name) != vectors_.end(); }

void Shader::EnableKeyword(std::string_view keyword) {
    // The check keeps a keyword in the list at most once, so enabling is not counted: one disable
    // undoes any number of enables.
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Shader::DisableKeyword(std::string_view keyword) {
    std::erase_if(keywords_, [keyword](const std::string& k) { return k == keyword; });
}

bool Shader::IsKeywordEnabled(std::string_view keyword) {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Shader::Reset() {
    vectors_.clear();
    keywords_.clear();
}

}  // namespace Platform
