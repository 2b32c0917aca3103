/*
 * Lists a chest's content as cards in a grid and plays their entrance. Setup counts the cards,
 * picks a layout for that number, has the grid filled and starts the entrance as a coroutine. The
 * cards are kept in one list in the order they were added, which serves the layout, the entrance
 * and Elements alike. The container stays at zero alpha from Setup until the coroutine has shrunk
 * the cards, so they are not seen at rest before they pop.
 */
#include "pvp/ui/MultiplayerRewardPopup.h"

#include <utility>

#include "platform/engine/CloneMap.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "player/helpers/CurrencyType.h"
#include "pvp/shop/CurrencyRenderer.h"
#include "pvp/ui/FormationRenderer.h"
#include "pvp/ui/MinionDescription.h"
#include "ui/PopupHandler.h"

namespace Corvane::Multiplayer::GUI::Panels {

namespace {

using Platform::Tweening::TransformTweens;

// Popped to 1.4, then settled at 1.
Platform::Tweening::TweenHandle Pop(Platform::GameObject& card) {
    // The callback holds the card by reference object and not by pointer, because the card may be
    // destroyed while the first tween runs. The settling tween starts from the callback, so it is
    // no step of the caller's sequence: what follows there waits only for the 0.1 seconds of
    // growth.
    Platform::ObjectRef<Platform::GameObject> link(&card);
    return TransformTweens::Scale(&card.GetTransform(), 1.4f, 0.1f).SetLink(&card).OnComplete([link] {
        if (Platform::GameObject* go = link.Get()) TransformTweens::Scale(&go->GetTransform(), 1.0f, 0.2f).SetLink(go);
    });
}

}  // namespace

const std::array<TableConfig, 4>& MultiplayerRewardPopup::TableConfiguration() {
    // Rows have to stay sorted by rising capacity, since LayoutFor takes the first that fits.
    static const std::array<TableConfig, 4> rows{TableConfig(6, 12, 1.2f), TableConfig(8, 24, 1.0f), TableConfig(10, 40, 0.9f),
                                                 TableConfig(11, 55, 0.8f)};
    return rows;
}

const TableConfig& MultiplayerRewardPopup::LayoutFor(int cards) {
    for (const TableConfig& row : TableConfiguration()) {
        // Capacity is inclusive: 12 cards take the first row, 13 the second, and 60 pass all four
        // and fall to the last.
        if (row.ElementsAmount >= cards) return row;
    }
    return TableConfiguration().back();
}

// Keeps a share in the content, so what Content() returns stays valid after the caller lets go of
// its own.
void MultiplayerRewardPopup::Setup(std::shared_ptr<POCO::Multiplayer::ChestContent> chestContent) {
    // A content with no lists is an empty one: the grid stays empty, the collect button still pops.
    _content = chestContent ? std::move(chestContent) : std::make_shared<POCO::Multiplayer::ChestContent>();
    const int minions = _content->Minions ? static_cast<int>(_content->Minions->size()) : 0;
    const int formations = _content->Formations ? static_cast<int>(_content->Formations->size()) : 0;
    // Coins take one card whatever their amount: 5 minions, 1 formation and 300 coins make 7
    // cards.
    const int cards = minions + formations + (_content->Coins > 0 ? 1 : 0);
    if (Platform::UI::Widget* container = PopupContainer.Get()) container->SetAlpha(0.0f);
    PopulateTable(*_content, LayoutFor(cards));
    StartCoroutine(TableAnimation());
}

Platform::GameObject* MultiplayerRewardPopup::AddCard(const Platform::ObjectRef<Platform::GameObject>& cardTemplate, float scale) {
    Platform::GameObject* original = cardTemplate.Get();
    Platform::UI::Grid* grid = RewardsGrid.Get();
    // A missing template or grid gives no card and adds nothing to the list; the callers test for
    // the null.
    if (original == nullptr || grid == nullptr) return nullptr;
    Platform::GameObject* card = Platform::Object::Instantiate(original, grid->GetTransform());
    card->SetActive(true);
    card->GetTransform().SetLocalPosition(Platform::Vector3(0.0f, 0.0f, 0.0f));
    card->GetTransform().SetLocalScale(Platform::Vector3(scale, scale, scale));
    _tableElements.emplace_back(card);
    return card;
}

void MultiplayerRewardPopup::PopulateTable(const POCO::Multiplayer::ChestContent& content, const TableConfig& config) {
    // Cards of an earlier Setup are destroyed first, so a second call replaces the list instead of
    // adding to it. A card already gone is passed over.
    for (const auto& ref : _tableElements) {
        if (Platform::GameObject* card = ref.Get()) Platform::Object::Destroy(card);
    }
    _tableElements.clear();
    if (content.Minions) {
        for (const auto& minion : *content.Minions) {
            Platform::GameObject* card = AddCard(MinionTemplate, config.ElementScale);
            // The card is made before the entry is tested, so a null minion still takes its place
            // in the grid, unfilled, and the number of cards agrees with the one the layout was
            // chosen for.
            if (card == nullptr || !minion) continue;
            if (auto* renderer = card->GetComponent<MinionDescription>()) {
                renderer->Setup();
                renderer->ShowMinion(*minion);
            }
        }
    }
    if (content.Formations) {
        for (const auto& formation : *content.Formations) {
            Platform::GameObject* card = AddCard(FormationTemplate, config.ElementScale);
            if (card == nullptr || !formation) continue;
            if (auto* renderer = card->GetComponent<FormationRenderer>()) {
                renderer->Setup();
                renderer->RenderFormation(*formation);
            }
        }
    }
    if (content.Coins > 0) {
        if (Platform::GameObject* card = AddCard(CurrencyTemplate, config.ElementScale)) {
            if (auto* renderer = card->GetComponent<CurrencyRenderer>()) renderer->RenderCurrency(Players::CurrencyType::SoulStone, content.Coins);
        }
    }
    // Laid out once, after the last card is in.
    if (Platform::UI::Grid* grid = RewardsGrid.Get()) grid->Reposition();
}

Platform::Task MultiplayerRewardPopup::TableAnimation() {
    // The rest runs when the scheduler resumes the task, so Setup returns before the sequence
    // exists.
    co_yield nullptr;
    _tableSequence = Platform::Tweening::Tweens::MakeSequence();
    _tableSequence.SetLink(GetGameObject());
    Platform::GameObject* button = CollectButton.Get();
    if (button != nullptr) button->GetTransform().SetLocalScale(Platform::Vector3(0.0f, 0.0f, 0.0f));
    for (const auto& ref : _tableElements) {
        Platform::GameObject* card = ref.Get();
        if (card == nullptr) continue;
        card->GetTransform().SetLocalScale(Platform::Vector3(0.0f, 0.0f, 0.0f));
        // Each card costs 0.06 seconds of pause and 0.1 of growth before the next begins: three
        // cards take about 0.48 seconds, and after the 0.2 pause the button starts near 0.68.
        _tableSequence.AppendInterval(0.06f).Append(Pop(*card));
    }
    _tableSequence.AppendInterval(0.2f);
    if (button != nullptr) _tableSequence.Append(Pop(*button));
    // Comes after the scales are zeroed; raised earlier, the container would show the cards at
    // full size before they pop.
    if (Platform::UI::Widget* container = PopupContainer.Get()) container->SetAlpha(1.0f);
    _tableSequence.Play();
}

std::vector<Platform::GameObject*> MultiplayerRewardPopup::Elements() const {
    std::vector<Platform::GameObject*> cards;
    for (const auto& ref : _tableElements) {
        // Destroyed cards are left out, so the result can be shorter than the list.
        if (Platform::GameObject* card = ref.Get()) cards.push_back(card);
    }
    return cards;
}

bool MultiplayerRewardPopup::EntrancePlaying() const { return _tableSequence.IsPlaying(); }

void MultiplayerRewardPopup::OnFinishAnimation() {
    // Has no effect once the entrance is over or before it has been built.
    if (_tableSequence.IsPlaying()) _tableSequence.Kill(true);
}

void MultiplayerRewardPopup::Cancel() {
    // The entrance is ended before the base class handles the cancel. The popup is then closed
    // only if it is not itself opening or closing.
    OnFinishAnimation();
    GenericConfirmationPopup::Cancel();
    if (!IsAnimating()) {
        if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(this);
    }
}

void MultiplayerRewardPopup::OnCloseButton() {
    if (UI::PopupHandler* handler = UI::PopupHandler::Instance()) handler->ClosePopup(handler->CurrentPopup());
}

void MultiplayerRewardPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    RewardsGrid = map.Map(RewardsGrid);
    PopupContainer = map.Map(PopupContainer);
    MinionTemplate = map.Map(MinionTemplate);
    FormationTemplate = map.Map(FormationTemplate);
    CurrencyTemplate = map.Map(CurrencyTemplate);
    CollectButton = map.Map(CollectButton);
    _content.reset();
    // The cards belong to the popup this one was copied from; kept here, the next PopulateTable
    // would destroy that popup's cards.
    _tableElements.clear();
    _tableSequence = {};
}

}  // namespace Corvane::Multiplayer::GUI::Panels
