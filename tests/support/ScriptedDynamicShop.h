#pragma once

#include <functional>
#include <utility>

#include "ui/IDynamicShopReferences.h"

namespace TestSupport {

// A dynamic-shop event the test switches on, whose references arrive when the test says so.
class ScriptedDynamicShop : public Corvane::UI::IDynamicShopReferences {
public:
    bool Running = false;
    PopupTemplates References;
    int Requests = 0;

    bool HasDynamicShopEvent() override { return Running; }
    void GetShopReferences(std::function<void(const PopupTemplates*)> loaded) override {
        ++Requests;
        _pending = std::move(loaded);
    }
    // The held request answers with the references (or with none).
    void Arrive(bool withReferences = true) {
        auto pending = std::move(_pending);
        _pending = nullptr;
        if (pending) pending(withReferences ? &References : nullptr);
    }

private:
    std::function<void(const PopupTemplates*)> _pending;
};

}  // namespace TestSupport
