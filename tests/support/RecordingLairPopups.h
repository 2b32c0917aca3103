/*
 * Keeps the lair's popups in a vector used as a stack: a request that opens pushes a record with
 * its texts and callback, and the test answers the one at the back. Answering runs the callback
 * but pops nothing by itself; a record leaves the stack through CloseTop. The kinds are also
 * logged in a second list that closing does not shorten.
 */
#pragma once

#include <string>
#include <vector>

#include "screens/lair/ILairPopups.h"

namespace TestSupport {

// The lair's popups as a stack of records; the test answers the top one.
class RecordingLairPopups : public Corvane::Lair::ILairPopups {
public:
    // The kind decides which callback is filled, so the answering method has to match: "confirm"
    // goes with Answer, "input" with AnswerInput, "set" with Choose and "equip" with ChooseEquip.
    struct Popup {
        std::string Kind;
        std::string Title;
        std::string Text;
        int Price = 0;
        int VipPoints = 0;
        Result OnResult;
        InputResult OnInput;
        SetChoice OnSetChosen{};
        const Corvane::Units::Items::EquipmentSetAsset* Set = nullptr;
        Corvane::Units::Items::EquipmentSlot Slot = Corvane::Units::Items::EquipmentSlot::None;
        EquipChoice OnEquipChoice{};
    };
    std::vector<Popup> Open;
    std::vector<std::string> Opened;
    int Closes = 0;

    void OpenConfirm(const std::string& title, const std::string& text, const std::string&, const std::string&,
                     Result result) override {
        // The values follow the field order of Popup, ending with OnResult and OnInput; the fields
        // after those keep their defaults.
        Push({"confirm", title, text, 0, 0, std::move(result), {}});
    }
    void OpenConfirmPrice(const std::string& title, const std::string& text, const std::string&, const std::string&,
                          int price, int vipPoints, Result result) override {
        Push({"price", title, text, price, vipPoints, std::move(result), {}});
    }
    // Whether the shop popups open (a scene without a shop opens none).
    bool ShopOpens = true;
    bool OpenRubies(const std::string& text, Result result) override {
        // When refused, nothing is recorded and the result callback is dropped, so the caller has
        // only the false to go by.
        if (!ShopOpens) return false;
        Push({"rubies", {}, text, 0, 0, std::move(result), {}});
        return true;
    }
    bool OpenGold(const std::string& text, Result result) override {
        if (!ShopOpens) return false;
        Push({"gold", {}, text, 0, 0, std::move(result), {}});
        return true;
    }
    void OpenSimple(const std::string& title, const std::string& text, const std::string&, Result result) override {
        Push({"simple", title, text, 0, 0, std::move(result), {}});
    }
    void OpenInput(const std::string& text, const std::string&, const std::string&, InputResult result) override {
        Push({"input", {}, text, 0, 0, {}, std::move(result)});
    }
    int SizeLimit = 0;
    void OpenMultilineInput(int sizeLimit, const std::string& title, const std::string&, const std::string&,
                            const std::string&, InputResult result) override {
        // Held outside the stack, so it shows the limit of the latest multiline request even after
        // that popup closes.
        SizeLimit = sizeLimit;
        Push({"multiline", title, {}, 0, 0, {}, std::move(result)});
    }
    void OpenGameSettings(Result result) override { Push({"settings", {}, {}, 0, 0, std::move(result), {}}); }
    void OpenSetRequest(const Corvane::Units::Items::EquipmentSetAsset& set, Corvane::Units::Items::EquipmentSlot slot,
                        Corvane::Units::UnitSpec, SetChoice chosen) override {
        Popup popup{"set", {}, {}, 0, 0, {}, {}};
        popup.OnSetChosen = std::move(chosen);
        // Points at the caller's asset without copying it, so the asset must outlive the record.
        popup.Set = &set;
        popup.Slot = slot;
        Push(std::move(popup));
    }
    void OpenAccountLink(Result result) override { Push({"accountlink", {}, {}, 0, 0, std::move(result), {}}); }
    IconResult OnIcon;
    void OpenPlayerIcon(const std::string& title, IconResult result) override {
        Push({"icon", title, {}, 0, 0, {}, {}});
        // Kept outside the record: Answer does not reach it, the test calls OnIcon itself, and a
        // later icon request replaces it.
        OnIcon = std::move(result);
    }
    // Whether the scene has the equip-after-craft popup.
    bool EquipOfferOpens = true;
    bool OpenEquipAfterCraft(const std::string& description, EquipChoice choice) override {
        if (!EquipOfferOpens) return false;
        Popup popup{"equip", {}, description, 0, 0, {}, {}};
        popup.OnEquipChoice = std::move(choice);
        Push(std::move(popup));
        return true;
    }
    void ChooseEquip(Corvane::Lair::Items::EquipAfterCraftOptions option) {
        // Copied first because the callback may close the popup and destroy the record that holds
        // it. A popup must be open, as back() on an empty vector is undefined.
        auto result = Open.back().OnEquipChoice;
        result(option);
    }
    // The set popup's choice (a copy runs, so the popup may close itself meanwhile).
    void Choose(const Corvane::Units::Items::EquipmentConfig* chosen) {
        auto result = Open.back().OnSetChosen;
        result(chosen);
    }
    void CloseTop() override {
        // Counted even when the stack is empty, so Closes can exceed the number of popups opened.
        ++Closes;
        if (!Open.empty()) Open.pop_back();
    }
    // Each popup on the stack draws 100 above the one below it, the first at `BaseRenderQueue`.
    int BaseRenderQueue = 3100;
    int TopRenderQueue() const override {
        // With three popups open this gives 3100 + 100 * 2 = 3300, and with one 3100; -1 means
        // none is open.
        return Open.empty() ? -1 : BaseRenderQueue + 100 * (static_cast<int>(Open.size()) - 1);
    }

    const Popup& Top() const { return Open.back(); }
    // Answers the top popup (a copy of its result runs, so the popup may close itself meanwhile).
    void Answer(bool confirmed) {
        auto result = Open.back().OnResult;
        result(confirmed);
    }
    void AnswerInput(bool confirmed, const std::string& text) {
        auto result = Open.back().OnInput;
        result(confirmed, text);
    }

private:
    void Push(Popup popup) {
        // The kind is copied before the popup is moved; in the other order it would be read from a
        // moved-from string.
        Opened.push_back(popup.Kind);
        Open.push_back(std::move(popup));
    }
};

}  // namespace TestSupport
