#include "engine/tween/TweenSequence.h"

#include <ranges>

namespace Engine {

void TweenSequence::Append(TweenState& tween) {
    _joinAt = _duration;
    Join(tween);
}

void TweenSequence::Join(TweenState& tween) {
    tween.BecomePartOf(*this);
    _items.push_back({_joinAt, _joinAt + tween.Length(), tween.shared_from_this()});
    _duration = std::max(_duration, _items.back().end);
}

void TweenSequence::AppendInterval(double seconds) {
    _joinAt = _duration;
    if (seconds > 0) _duration += seconds;
}

void TweenSequence::AppendCallback(Tween::Callback call) {
    _items.push_back({_duration, _duration, nullptr, std::move(call)});
}

void TweenSequence::Forget() {
    TweenState::Forget();
    ForgetItems();
}

void TweenSequence::End() {
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i].tween) _items[i].tween->End();
    }
    TweenState::End();
}

void TweenSequence::Show(int, double time, Calls calls) {
    const double position = ease == Ease::Linear ? time : Clamp01(Eased(ease, Progress(time))) * _duration;
    if (position + Slack < _position) return RewindTo(position);
    // Stopping wherever an item starts or ends keeps their order when one frame passes many.
    do {
        PlayTo(NextStop(position), calls);
    } while (_position < position && !IsDropped());
}

double TweenSequence::NextStop(double limit) const {
    for (const Item& item : _items) {
        const double stop = item.start > _position ? item.start : item.end;
        if (stop > _position) limit = std::min(limit, stop);
    }
    return limit;
}

void TweenSequence::PlayTo(double position, Calls calls) {
    _position = position;
    for (std::size_t i = 0; i < _items.size() && !IsDropped(); ++i) {
        Item& item = _items[i];
        if (item.start > position + Slack) continue;
        const Calls itemCalls = item.played ? Calls::Skipped : calls;
        if (item.end <= position + Slack) item.played = true;
        if (item.tween) {
            if (!item.tween->IsAtEnd()) item.tween->Seek(position - item.start, itemCalls);
        } else if (itemCalls == Calls::Run) {
            if (i + 1 == _items.size() && item.end == _duration) ReachLastCallback();
            Call(item.call);
        }
    }
}

void TweenSequence::RewindTo(double position) {
    _position = position;
    for (const Item& item : _items | std::views::reverse) {
        if (item.tween && item.end > position) item.tween->Seek(position - item.start, Calls::Skipped);
    }
}

void TweenSequence::StartNextLoop() {
    if (loopType == LoopType::Incremental) return ForgetItems();
    const bool atTurningPoint = loopType == LoopType::Yoyo && _position > 0;
    if (!atTurningPoint) Rewind();
}

void TweenSequence::Rewind() {
    RewindTo(BeforeStart);
    MarkUnplayed();
}

void TweenSequence::ForgetItems() {
    for (const Item& item : _items) {
        if (item.tween) item.tween->Forget();
    }
    _position = BeforeStart;
    MarkUnplayed();
}

void TweenSequence::MarkUnplayed() {
    for (Item& item : _items) item.played = false;
}

}  // namespace Engine
