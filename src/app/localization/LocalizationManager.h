#pragma once

#include "core/util/TextTable.h"

namespace Corvane::Localization {

// The holder of one text table of the current language: key to text.
class LocalizationManager : public Util::TextTable {};

}  // namespace Corvane::Localization
