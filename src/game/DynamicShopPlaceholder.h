#pragma once

#include "game/SeamPlaceholder.h"
#include "ui/IDynamicShopReferences.h"

namespace Corvane::Game {

// Until the offers' dynamic-shop events are built none runs: the popups come from their bundle, and
// a caller asking for references anyway is told at once that there are none.
class DynamicShopPlaceholder final : public UI::IDynamicShopReferences, public SeamPlaceholder {
public:
    DynamicShopPlaceholder() : SeamPlaceholder("IDynamicShopReferences", "offers") {}
    bool HasDynamicShopEvent() override {
        Asked();
        return false;
    }
    void GetShopReferences(std::function<void(const PopupTemplates*)> loaded) override {
        Asked();
        if (loaded) loaded(nullptr);
    }
};

}  // namespace Corvane::Game
