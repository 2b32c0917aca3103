#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Platform::UI {
class Sprite;
}  // namespace Platform::UI
namespace Corvane::Localization {
class LabelGroup;
}  // namespace Corvane::Localization
namespace Corvane::UI {
class UIButtonEnhanced;
}  // namespace Corvane::UI

namespace Corvane::Multiplayer {

// One formation slot's button on the opponent choice screen: its number (with its outline copy), lit for
// the slot shown, dark for the others, and blocked (no number, no click) for a slot without a minion.
class IndexButton final : public Platform::Component {
public:
    static constexpr const char* DefaultBlockedSprite = "Multiplayer-Slot-Blocked";

    std::string BlockedSprite = DefaultBlockedSprite;
    Platform::ObjectRef<Platform::UI::Sprite> Background;
    Platform::ObjectRef<UI::UIButtonEnhanced> Button;
    // The number's outline copy first, the number second.
    Platform::ObjectRef<Localization::LabelGroup> LabelGroup;

    void Setup(int index, const std::string& text, std::function<void(int)> onClick);
    void Block();
    void Activate();
    void Deactivate();
    void Handle_Click();
    int Index() const { return _index; }
    bool Blocked() const { return !_onClick; }

    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    int _index = 0;
    std::function<void(int)> _onClick;
    int _subscription = 0;
};

}  // namespace Corvane::Multiplayer
