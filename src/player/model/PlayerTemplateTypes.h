#pragma once

namespace Corvane::Players {

// Registers the player profile's interface element as a scene template type: "AvatarComponent", whose
// fields "AvatarTexture", "FrameTexture" and "FrameSprite" link the picture and its two frames. Every
// screen that shows an avatar (the inspection, the mailbox, the guild screens, the icon picker) places
// this one registration; the composition root calls it before the screens' own types.
class PlayerTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Players
