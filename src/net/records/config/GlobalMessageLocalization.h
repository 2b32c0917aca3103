#pragma once

#include "net/records/base/Record.h"
#include "net/records/config/DeviceLanguage.h"

namespace POCO::GlobalMessages {

// The title and content of a global message in one language. Configuration only.
struct GlobalMessageLocalization {
    POCO::DeviceLanguage Language{};
    Wire::Text Title;
    Wire::Text Content;

    static constexpr auto WireKeys = Wire::Keys<GlobalMessageLocalization>(
        Wire::Key<0>(&GlobalMessageLocalization::Language, "Language"),
        Wire::Key<1>(&GlobalMessageLocalization::Title, "Title"),
        Wire::Key<2>(&GlobalMessageLocalization::Content, "Content"));
};

}  // namespace POCO::GlobalMessages
