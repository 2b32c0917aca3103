#pragma once

namespace Corvane::Localization {

// The font role of a label: the localisation configuration names a font of each language for each.
enum class LocalizationLabelType {
    Romulus = 0,
    Alagard = 1,
    RondaSeven = 2,
    NodeMapTitle = 3,
    Blocktopia = 4,
    EndlessBossBattle = 5,
    RockwellCondensed = 6,
};

}  // namespace Corvane::Localization
