#include "screens/map/entry/EntryTemplateTypes.h"

#include "screens/map/entry/LuckyCharmAmmountPopup.h"
#include "ui/UITemplateTypes.h"

namespace Corvane::GUI::Panels {

void EntryTemplateTypes::Register() { UI::UITemplateTypes::RegisterPopup<LuckyCharmAmmountPopup>("LuckyCharmAmmountPopup"); }

}  // namespace Corvane::GUI::Panels
