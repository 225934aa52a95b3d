#include "engine/tween/TweenRunner.h"

#include "engine/core/Run.h"

namespace Engine {
namespace {

double FrameSecondsOf(const TweenState& tween) {
    return tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
}

}  // namespace

TweenRunner::TweenRunner() {
    Run::Current().AddPass(Phase::Tweens, [this] { AdvanceAll(); });
}

void TweenRunner::Add(std::shared_ptr<TweenState> tween) {
    Index(tween->target, *tween);
    _tweens.push_back(std::move(tween));
}

void TweenRunner::SetId(TweenState& tween, Identity id) {
    if (!tween.RunsAlone()) return;
    if (tween.id != tween.target) Unindex(tween.id, tween);
    tween.id = id;
    if (tween.id != tween.target) Index(tween.id, tween);
}

std::vector<Ref<TweenState>> TweenRunner::Matching(Identity id) const {
    const auto found = _byIdentity.find(id.Key());
    if (found == _byIdentity.end()) return {};
    std::vector<Ref<TweenState>> matches = found->second;
    std::erase_if(matches, [](const auto& tween) { return !tween->RunsAlone(); });
    return matches;
}

void TweenRunner::KillAll() {
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) _tweens[i]->Kill();
}

void TweenRunner::HandOverTimeLeftBy(const TweenState& finished) {
    if (&finished != _advancing.Get()) return;
    _timeLeft = {std::clamp(finished.elapsed - finished.Length(), 0.0, FrameSecondsOf(finished)), finished.unscaled};
    _firstSuccessor = _tweens.size();
}

void TweenRunner::AdvanceAll() {
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        const double seconds = FrameSecondsOf(*_tweens[i]);
        if (seconds > 0) Advance(*_tweens[i], seconds);
    }
    // A successor that fits whole into the time it was left would otherwise fall behind for good.
    for (std::size_t i = count; i < _tweens.size(); ++i) {
        TweenState& tween = *_tweens[i];
        if (tween.Length() >= TweenState::ShortestLoop && tween.Length() <= tween.elapsed) Advance(tween, 0);
    }
    Sweep();
}

void TweenRunner::Advance(TweenState& tween, double seconds) {
    if (!tween.RunsAlone()) return;
    _advancing = &tween;
    tween.Advance(seconds);
    _advancing = {};
    const std::optional<TimeLeft> left = std::exchange(_timeLeft, {});
    if (!left) return;
    for (std::size_t i = _firstSuccessor; i < _tweens.size(); ++i) {
        if (_tweens[i]->unscaled == left->unscaled) _tweens[i]->elapsed += left->seconds;
    }
}

void TweenRunner::Index(Identity id, TweenState& tween) {
    if (!id.IsNone()) _byIdentity[id.Key()].emplace_back(&tween);
}

void TweenRunner::Unindex(Identity id, TweenState& tween) {
    const auto found = _byIdentity.find(id.Key());
    if (found == _byIdentity.end()) return;
    std::erase(found->second, Ref(&tween));
    if (found->second.empty()) _byIdentity.erase(found);
}

void TweenRunner::Sweep() {
    // Freed last, since what a callback holds may use tweens when it goes.
    std::vector<std::shared_ptr<TweenState>> over;
    for (auto& tween : _tweens) {
        if (tween->RunsAlone()) continue;
        Unindex(tween->id, *tween);
        Unindex(tween->target, *tween);
        over.push_back(std::move(tween));
    }
    std::erase(_tweens, nullptr);
}

}  // namespace Engine
