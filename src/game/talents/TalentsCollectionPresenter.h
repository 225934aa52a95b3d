#pragma once

#include <deque>

#include "game/talents/TalentCardView.h"

namespace GameCore {

class TalentModel;
class TalentsManager;

/// The grid of talent cards: the owned ones face up, then a face-down card for each of the others.
class TalentsCollectionPresenter : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void InjectAwake() override { _cardPool.Initialize(diContainer); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct CardData {
        void Actualize() const;

        Ref<TalentModel> model;
        Ref<TalentCardView> card;
    };

    Ref<TalentCardView> DealCard(int position);
    void TurnUp(Ref<TalentModel> model, Ref<TalentCardView> card);
    void OnUpgrade(Ref<TalentModel> model);

    MonoPool<TalentCardView> _cardPool;
    float _cardShowDelay = 0;
    Injected<TalentsManager> talentsManager{this};
    Injected<Container> diContainer{this};
    std::vector<CardData> _usedCards;
    /// The face-down cards, in grid order.
    std::deque<Ref<TalentCardView>> _unavailableCards;
};

}  // namespace GameCore
