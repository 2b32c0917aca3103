#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace Platform {

// A text drawn in the world (beside the models, not on the interface's widgets): what it shows, as
// the renderer would draw it.
class TextMesh : public Component {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // The name of the font the text is drawn in.
    std::string Font;
    // The size the text is drawn at; 0 draws it at the font's own size.
    int FontSize = 0;

private:
    std::string text_;
};

}  // namespace Platform
