/*
 * Chooses one of the fonts in FontList for a world text, once, in Awake. The language gives an
 * index, and ChangeFont falls back to the first entry when that index has no usable font.
 */
#include "app/localization/TextMeshFontSetter.h"

#include "app/localization/LocalizationUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Localization {

void TextMeshFontSetter::SetValues(std::string defaultFont, std::string russianFont, std::string japaneseFont) {
    FontList = {std::move(defaultFont), std::move(russianFont), std::move(japaneseFont)};
}

void TextMeshFontSetter::ChangeFont(std::size_t index) {
    Platform::TextMesh* mesh = MyTextMesh.Get();
    if (mesh == nullptr || FontList.empty()) return;
    // With a list of two fonts, index 2 for Japanese is out of range and gives the first; an empty
    // name at index 1 does the same for Russian.
    mesh->Font = CanChangeFont(index) ? FontList[index] : FontList.front();
}

void TextMeshFontSetter::Awake() {
    if (!MyTextMesh) MyTextMesh = GetGameObject()->GetComponent<Platform::TextMesh>();
    if (!MyTextMesh) return;
    switch (LocalizationUtil::CurrentLanguage) {
        case SystemLanguage::Japanese: ChangeFont(2); return;
        case SystemLanguage::Russian: ChangeFont(1); return;
        default: ChangeFont(0); return;
    }
}

void TextMeshFontSetter::RemapReferences(const Platform::CloneMap& map) { MyTextMesh = map.Map(MyTextMesh); }

}  // namespace Corvane::Localization
