#pragma once

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"

namespace Platform::UI {

class Label;

enum class InputValidation { None = 0, Custom = 1 };

// A text entry. Typed characters pass the validation and the character limit; the change event
// follows every change of the value.
class Input : public Component {
public:
    const std::string& Value() const { return value_; }
    // Sets the value as it is (a script writing it back), cut to the limit; raises the change event
    // when it differs.
    void SetValue(std::string value);
    // Types the characters one by one as a player would: each must pass the validation and fit.
    void Type(std::string_view utf8);
    // Removes the last character.
    void Backspace();

    // In characters (UTF-8 code points); 0 is none.
    int CharacterLimit = 0;
    InputValidation Validation = InputValidation::None;
    // With custom validation: a non-empty include set accepts the space and its characters only;
    // else every character but those of the exclude set.
    std::string IncludeCharacters;
    std::string ExcludeCharacters;
    // The placeholder shown while the value is empty.
    std::string DefaultText;
    // The label that shows the value (its font follows the language).
    Label* TextLabel = nullptr;

    EngineEvent<> OnChange;

    bool Accepts(std::string_view codePoint) const;

private:
    std::string value_;
};

}  // namespace Platform::UI
