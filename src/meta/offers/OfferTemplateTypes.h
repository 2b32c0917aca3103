#pragma once

namespace Corvane::Offer::GUI {

// The offer screens' components that scene templates may name: the shop's offers tab and its tiles.
class OfferTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Offer::GUI
