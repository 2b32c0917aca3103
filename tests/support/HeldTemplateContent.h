#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "ui/IUIContent.h"

namespace TestSupport {

// A content source whose template loads wait until the test lets them arrive: it records what was
// asked ("bundle/name") and answers each with the template registered under that name, or none.
class HeldTemplateContent final : public Corvane::UI::IUIContent {
public:
    std::unordered_map<std::string, std::string> Texts;
    std::unordered_map<std::string, Platform::GameObject*> Templates;
    std::vector<std::string> Asked;

    std::optional<std::string> Text(std::string_view key) const override {
        auto it = Texts.find(std::string(key));
        if (it == Texts.end()) return std::nullopt;
        return it->second;
    }
    void LoadBundle(const std::string&, std::function<void()> loaded) override {
        if (loaded) loaded();
    }
    void LoadTemplate(const std::string& bundleName, const std::string& assetName,
                      std::function<void(Platform::GameObject*)> loaded) override {
        Asked.push_back(bundleName + "/" + assetName);
        _pending.emplace_back(assetName, std::move(loaded));
    }
    std::size_t PendingCount() const { return _pending.size(); }
    // Every held load arrives, in the order asked (loads asked meanwhile wait for the next call).
    void Arrive() {
        auto pending = std::move(_pending);
        _pending.clear();
        for (auto& [name, loaded] : pending) {
            auto it = Templates.find(name);
            if (loaded) loaded(it != Templates.end() ? it->second : nullptr);
        }
    }

private:
    std::vector<std::pair<std::string, std::function<void(Platform::GameObject*)>>> _pending;
};

}  // namespace TestSupport
