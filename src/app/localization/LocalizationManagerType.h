#pragma once

namespace Corvane::Localization {

// The table kind a caller asks for; both kinds read the one main table.
enum class LocalizationManagerType { Main = 0, Shop = 1 };

}  // namespace Corvane::Localization
