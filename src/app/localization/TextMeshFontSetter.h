#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/TextMesh.h"

namespace Corvane::Localization {

// Picks the font of a text drawn in the world by the language at its creation: the Russian font for
// Russian, the Japanese one for Japanese, the default otherwise. It does not follow later changes.
class TextMeshFontSetter : public Platform::Component {
public:
    Platform::ObjectRef<Platform::TextMesh> MyTextMesh;
    // Default, Russian, Japanese, in this order; an empty name is an absent font.
    std::vector<std::string> FontList;

    // A tool of the scene's set-up; the game does not call it.
    void SetValues(std::string defaultFont, std::string russianFont, std::string japaneseFont);
    // The font at index when the list has it, else the first.
    void ChangeFont(std::size_t index);
    bool CanChangeFont(std::size_t index) const { return index < FontList.size() && !FontList[index].empty(); }

    void Awake() override;
    void RemapReferences(const Platform::CloneMap& map) override;
};

}  // namespace Corvane::Localization
