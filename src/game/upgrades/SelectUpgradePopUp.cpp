/*
 * Takes one upgrade roll from its pop-in to a choice. OnShowStart brings in the title and the
 * cards, Rotate then draws the upgrades and starts the reels, and the callback of the last reel to
 * stop opens the choice. A purchase comes from a card's onSelect and a skip from the button; both
 * pass through CloseChoice, and _selectionEnded lets only the first of them count. The pool of
 * upgrades and the purchase counts are kept between showings, so a bought upgrade stays out of
 * later draws.
 */
#include "game/upgrades/SelectUpgradePopUp.h"

#include "engine/ui/Button.h"
#include "framework/haptics/HapticService.h"
#include "framework/pointers/HandPointer.h"
#include "framework/sound/SoundPool.h"
#include "game/banners/Banners.h"
#include "game/upgrades/SelectableUpgradeView.h"
#include "game/upgrades/UpgradeDraw.h"

namespace GameCore {
namespace {

/// After so many purchases an upgrade is no longer offered in the level.
constexpr int MaxUpgradeLevel = 1;
// Caps each of the three spin times by itself, not their sum: the wait between stops is multiplied
// by the card's index in Rotate.
constexpr float LongestSpinPhase = 60;
constexpr float SpinSoundFadeSeconds = 0.1f;
/// How long the bought card is admired before the roll closes.
constexpr float PickSeconds = 0.5f;

// The scale drops to 0 when the tween is built, not when it starts, so whatever stands later in a
// sequence stays unseen until its turn.
Tween PopIn(Ref<SceneObject> object) {
    constexpr float PopSeconds = 0.35f;
    object->SetLocalScale(0);
    return Tween::Scale(object, 1, PopSeconds).Ease(Ease::OutBack);
}

}  // namespace

REGISTER_TYPE(SelectUpgradePopUp);

void SelectUpgradePopUp::Describe(Fields& fields) {
    TypePopup::Describe(fields);
    fields.Required("title", _title);
    fields.Required("select", _select);
    fields.Required("skipSelectionButton", _skipSelectionButton);
    fields.Required("notEnoughMoney", _notEnoughMoney);
    fields.Required("currencyBar", _currencyBar);
    fields.Required("upgradeViews", _upgradeViews).NotEmpty();
    fields.Optional("rotatingTimeBase", _rotatingTimeBase).Within(0, LongestSpinPhase);
    fields.Optional("slowDownTime", _slowDownTime).Within(0, LongestSpinPhase);
    fields.Optional("stopRollsInterval", _stopRollsInterval).Within(0, LongestSpinPhase);
    fields.Required("handPointer", _handPointer);
    fields.Required("rotateSound", _rotateSound);
    fields.Required("stopSoundPool", _stopSoundPool);
    fields.Required("purchaseSound", _purchaseSound);
    fields.Required("notEnoughMoneySound", _notEnoughMoneySound);
}

// OnInjectComplete and Rotate read these settings through data(), and so do the cards for their
// prices.
void SelectUpgradePopUp::Check(const Checker& check) {
    SelectUpgradeSettings::Require(check);
}

int SelectUpgradePopUp::GetLevelOfUpgrade(Ref<SelectableUpgradeConfig> config) const {
    const auto found = _upgradesLevels.find(config->id);
    return found == _upgradesLevels.end() ? 0 : found->second;
}

void SelectUpgradePopUp::OnInjectComplete() {
    // A copy, because purchases remove entries from it and the shared config group must keep them
    // all.
    _availableUpgrades = SelectUpgradeSettings::data()->selectableUpgradeConfigsGroup->items;
    for (const auto& card : _upgradeViews) card->SpawnItems(_availableUpgrades);
    _skipSelectionButton->onClick.Add(this, &SelectUpgradePopUp::SkipSelection);
}

Listeners SelectUpgradePopUp::GetListeners() {
    Listeners listeners;
    for (const auto& card : _upgradeViews) {
        listeners.Add(card->onSelect.On(this, &SelectUpgradePopUp::OnSelect));
        listeners.Add(card->onNotEnoughMoney.On(this, &SelectUpgradePopUp::ShowNotEnoughMoney));
    }
    return listeners;
}

void SelectUpgradePopUp::OnShowStart() {
    _skipSelectionButton->GetObject()->SetActive(false);
    _currencyBar->SetActive(false);
    const Tween cards = Tween::Sequence(this);
    for (const auto& card : _upgradeViews) {
        card->SetPreRotate();
        cards.Join(PopIn(card->GetObject()));
    }
    Tween::Sequence(this)
        .Append(PopIn(_title))
        .Append(PopIn(_select))
        .Append(cards)
        .AppendCallback([this] { Rotate(); })
        .Unscaled();
}

// Reels stop from left to right, since each one runs at full speed for _stopRollsInterval longer
// than the one before. With the default times the full-speed phases last 0.75, 1.25 and 1.75 s,
// and 0.5 s of slowing down puts the stops at 1.25, 1.75 and 2.25 s. OnReelStopped waits for as
// many callbacks as there are cards, so the draw has to fill each card.
void SelectUpgradePopUp::Rotate() {
    const UpgradeConfigs drawn = DrawUpgrades(*SelectUpgradeSettings::data(), _availableUpgrades, _upgradeViews.size());
    _rotateSound->Play();
    _stoppedReels = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const float duration = _stopRollsInterval * static_cast<float>(i) + _rotatingTimeBase;
        _upgradeViews[i]->RotateToConfig(drawn[i], duration, _slowDownTime,
                                         [self = Ref(this)] { self->OnReelStopped(); });
    }
}

void SelectUpgradePopUp::OnReelStopped() {
    if (++_stoppedReels < _upgradeViews.size()) return;
    _rotateSound->FadeOut(SpinSoundFadeSeconds, /*isIndependentUpdate=*/true);
    _stopSoundPool->PlaySound();
    OpenChoice();
}

void SelectUpgradePopUp::OpenChoice() {
    _selectionEnded = false;
    for (const auto& card : _upgradeViews) card->OnRotationEnded();
    // CloseChoice tests the same flag before it sets it, so the pointer is hidden in just the roll
    // that showed it.
    if (!_perksTutorialShown.value()) {
        _handPointer->isIndependentUpdate = true;
        _handPointer->GetObject()->SetActive(true);
        _handPointer->Show();
    }
    _skipSelectionButton->GetObject()->SetActive(true);
    _currencyBar->SetActive(true);
}

// The flag goes up first and the cards stop selling last, all within one call, so no second choice
// can follow. The pointer's object is switched off only once its hide tween is done.
void SelectUpgradePopUp::CloseChoice() {
    _selectionEnded = true;
    if (hapticService) hapticService->Selection();
    if (clickSoundPool) clickSoundPool->PlaySound();
    if (!_perksTutorialShown.value()) {
        _perksTutorialShown.SetValue(true);
        _handPointer->Hide().OnComplete([hand = _handPointer] { hand->GetObject()->SetActive(false); });
    }
    _skipSelectionButton->GetObject()->SetActive(false);
    for (const auto& card : _upgradeViews) card->StopSelling();
}

// The card has already taken the coins when this runs; here the purchase is only counted and
// announced.
void SelectUpgradePopUp::OnSelect(Ref<SelectableUpgradeConfig> config) {
    if (_selectionEnded) return;
    CloseChoice();
    _purchaseSound->Play();
    for (const auto& card : _upgradeViews) {
        if (card->config() == config) {
            card->EffectOnSelected();
        } else {
            card->EffectOnNotSelected();
        }
    }
    // A missing id starts at 0, so the first purchase makes it 1, which reaches MaxUpgradeLevel
    // and takes the upgrade out of the pool.
    if (++_upgradesLevels[config->id] >= MaxUpgradeLevel) ArrayExtensions::Remove(_availableUpgrades, config);
    Tween::DelayedCall(this, PickSeconds, [this, config] { onSelect.Dispatch(config); }).Unscaled();
}

// Also ignored while the reels spin, as _selectionEnded stays true until OpenChoice.
void SelectUpgradePopUp::SkipSelection() {
    if (_selectionEnded) return;
    CloseChoice();
    onSkipSelection.Dispatch();
}

// Leaves the choice open: the player can still buy another card or skip.
void SelectUpgradePopUp::ShowNotEnoughMoney() {
    _notEnoughMoneySound->Play();
    ShowNotEnoughMoneyBadge(_notEnoughMoney);
}

}  // namespace GameCore
