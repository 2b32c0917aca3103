/*
 * Edits a text value by whole UTF-8 characters: limiting, typing and deleting all count the slices
 * that CodePoints returns. SetValue applies the limit but not the validation, while Type checks
 * both for each character.
 */
#include "platform/ui/Input.h"

#include <cstddef>
#include <vector>

namespace Platform::UI {

namespace {

// Code points as UTF-8 slices; a broken sequence gives its bytes one by one.
std::vector<std::string_view> CodePoints(std::string_view text) {
    // The slices are views into text, so they hold only while its bytes stay in place.
    std::vector<std::string_view> slices;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t n = 1;
        if (lead >= 0xF0) {
            n = 4;
        } else if (lead >= 0xE0) {
            n = 3;
        } else if (lead >= 0xC0) {
            n = 2;
        }
        // A sequence the text ends in the middle of falls back to a one-byte slice, which also
        // keeps the loop below inside the text.
        if (i + n > text.size()) n = 1;
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                n = 1;
                break;
            }
        }
        slices.push_back(text.substr(i, n));
        i += n;
    }
    return slices;
}

bool SetContains(std::string_view set, std::string_view cp) {
    for (std::string_view slice : CodePoints(set)) {
        if (slice == cp) return true;
    }
    return false;
}

std::string Cut(std::string_view text, int limit) {
    if (limit <= 0) return std::string(text);
    std::string out;
    int count = 0;
    for (std::string_view cp : CodePoints(text)) {
        if (count == limit) break;
        out.append(cp);
        ++count;
    }
    return out;
}

}  // namespace

void Input::SetValue(std::string value) {
    std::string cut = Cut(value, CharacterLimit);
    // Compared after the cut: with a limit of 3 and "abc" held, setting "abcd" raises nothing.
    if (cut == value_) return;
    value_ = std::move(cut);
    OnChange.Raise();
}

bool Input::Accepts(std::string_view cp) const {
    if (Validation != InputValidation::Custom) return true;
    if (!IncludeCharacters.empty()) return cp == " " || SetContains(IncludeCharacters, cp);
    return !SetContains(ExcludeCharacters, cp);
}

void Input::Type(std::string_view utf8) {
    for (std::string_view cp : CodePoints(utf8)) {
        if (!Accepts(cp)) continue;
        // Counted again for each character, since every append lengthens the value.
        if (CharacterLimit > 0 && static_cast<int>(CodePoints(value_).size()) >= CharacterLimit) continue;
        value_.append(cp);
        // Raised per accepted character, so listeners see each intermediate value: three
        // characters typed, three events.
        OnChange.Raise();
    }
}

void Input::Backspace() {
    const auto slices = CodePoints(value_);
    if (slices.empty()) return;
    // The size drops by the bytes of the last slice: "aé" is three bytes, and removing the two of
    // "é" leaves "a".
    value_.resize(value_.size() - slices.back().size());
    OnChange.Raise();
}

}  // namespace Platform::UI
