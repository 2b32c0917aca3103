#pragma once

// The holder slot of this folder and the file of the authored content that fills it; the composition
// root (src/game/) registers it with the holder.

#include "core/registry/ConfigAssetHolder.h"
#include "social/mail/MailMessagesAsset.h"

#include <string_view>

namespace Corvane {

template <>
struct Utils::HolderAssetRow<Social::MailMessagesAsset> {
    static constexpr std::string_view Name = "MailMessages";
    static constexpr bool Required = false;
};

}  // namespace Corvane
