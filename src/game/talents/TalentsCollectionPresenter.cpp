/*
 * Deals a pooled card for each talent when the grid is enabled and returns them all when it is
 * disabled. In between, the upgrade signal of a model either refreshes its face-up card or turns
 * up a face-down one. Each dealt card is in exactly one of the two lists, which is how disabling
 * finds them all.
 */
#include "game/talents/TalentsCollectionPresenter.h"

#include "engine/tween/Tween.h"
#include "game/talents/TalentsManager.h"

namespace GameCore {

REGISTER_TYPE(TalentsCollectionPresenter);

void TalentsCollectionPresenter::Describe(Fields& fields) {
    fields.Required("cardPool", _cardPool);
    fields.Optional("cardShowDelay", _cardShowDelay).AtLeast(0);
}

void TalentsCollectionPresenter::OnEnable() {
    InjectableMono::OnEnable();
    // A grid that is open from the start gets here before the start-up stages.
    _cardPool.Initialize(diContainer);

    std::vector<Ref<TalentModel>> models = talentsManager->models();
    // A stable partition keeps the group's order within both halves: of A, B, C, D with B and D
    // owned, the grid shows B, D, A, C.
    std::ranges::stable_partition(models, [](const Ref<TalentModel>& model) { return model->isOwned(); });
    int position = 0;
    for (const Ref<TalentModel>& model : models) {
        const Ref<TalentCardView> card = DealCard(position++);
        if (model->isOwned()) {
            TurnUp(model, card);
        } else {
            card->ShowBack();
            _unavailableCards.push_back(card);
        }
        model->onUpgrade.On(this, &TalentsCollectionPresenter::OnUpgrade);
    }
}

void TalentsCollectionPresenter::OnDisable() {
    InjectableMono::OnDisable();
    // Killed before the cards go back, or a delayed pop could still scale a card that the pool has
    // handed out again.
    Tween::Kill(this);
    for (const Ref<TalentModel>& model : talentsManager->models()) {
        model->onUpgrade.Off(this, &TalentsCollectionPresenter::OnUpgrade);
    }
    // The exchange leaves the list empty, so the next enabling starts afresh and no card is
    // returned twice.
    for (const CardData& used : std::exchange(_usedCards, {})) _cardPool.Return(used.card);
    for (const Ref<TalentCardView>& card : std::exchange(_unavailableCards, {})) _cardPool.Return(card);
}

Ref<TalentCardView> TalentsCollectionPresenter::DealCard(int position) {
    constexpr float PopSeconds = 0.35f;
    const Ref<TalentCardView> card = _cardPool.Get();
    const Ref<SceneObject> object = card->GetObject();
    object->SetSiblingIndex(position);
    object->SetLocalScale(0);
    // Even the first card waits one step: with a delay of 0.1, the cards at positions 0 and 2 pop
    // after 0.1 and 0.3 seconds.
    const float delay = _cardShowDelay * static_cast<float>(position + 1);
    Tween::Scale(object, 1, PopSeconds).Ease(Ease::OutBack).Delay(delay).Id(this).Link(card);
    return card;
}

void TalentsCollectionPresenter::TurnUp(Ref<TalentModel> model, Ref<TalentCardView> card) {
    _usedCards.push_back({model, card});
    _usedCards.back().Actualize();
}

void TalentsCollectionPresenter::OnUpgrade(Ref<TalentModel> model) {
    const auto used = std::ranges::find(_usedCards, model, &CardData::model);
    if (used != _usedCards.end()) return used->Actualize();
    // A face-down card is tied to no talent, so a new one takes the first of them. That card lies
    // right after the face-up ones, which keeps these together; the group's order among them
    // returns at the next enabling.
    TurnUp(model, _unavailableCards.front());
    _unavailableCards.pop_front();
}

void TalentsCollectionPresenter::CardData::Actualize() const {
    if (model->isOwned()) {
        card->Initialize(model->config, model->count());
    } else {
        card->ShowBack();
    }
}

}  // namespace GameCore
