/*
 * Runs a burst in two stages that share one copy of its settings. Start takes the icons and joins
 * their pop-outs into one sequence; when that ends, StartFlights launches them and splits the
 * amount. Each landing goes through Arrive, which returns the icon and pays.
 */
#include "framework/wallet/FlyInBurst.h"

#include <memory>

#include "framework/sound/SoundPool.h"

namespace Vormex {
namespace {

using Icon = FlyInBurst::Icon;
/// The tweens of one burst share it, and it ends with the last of them.
using SharedBurst = std::shared_ptr<const FlyInBurst>;

Tween PopOut(const FlyInBurst& burst, Ref<SceneObject> view, int index) {
    view->SetParent(burst.startPoint->GetObject());
    view->SetLocalPosition(Vec3(0));
    // Read before the scale is set to 0, since the zoom has to grow back to it.
    const Vec3 fullScale = view->LocalScale();
    view->SetLocalScale(0);

    // Icons start in turn: with a delay of 0.05, the one at index 2 waits 0.1 seconds.
    const Tween popOut = Tween::Sequence(view).AppendInterval(burst.spawnDelay * static_cast<float>(index));
    FlyInBurst::AppendSound(popOut, burst.spawnSound);
    popOut.Append(Tween::Scale(view, fullScale, burst.zoomDuration).Ease(Ease::OutBack));
    if (burst.scatter) popOut.Join(burst.scatter(view));
    return popOut;
}

void Arrive(const FlyInBurst& burst, const Icon& icon, int share, bool isLast) {
    if (burst.collectSound) burst.collectSound->PlaySound();
    if (icon.view) icon.giveBack();
    burst.onUse(share);
    if (isLast) burst.onComplete();
}

void StartFlights(const SharedBurst& burst, const std::vector<Icon>& icons) {
    // With no icons the whole amount is paid in one call; the empty Icon has no view, so its
    // giveBack is not called.
    if (icons.empty()) return Arrive(*burst, {}, burst->amount, true);

    const int count = static_cast<int>(icons.size());
    const int share = burst->amount / count;
    int index = 0;
    for (const Icon& icon : icons) {
        const bool isLast = index == count - 1;
        // The last icon also carries the remainder: 25 over 10 icons gives nine shares of 2 and a
        // last one of 25 - 18 = 7.
        const int payment = isLast ? burst->amount - share * index : share;
        burst->fly(icon.view)
            .Unscaled(burst->unscaled)
            .Delay(burst->startMoveDelay * static_cast<float>(index++))
            .OnComplete([=] { Arrive(*burst, icon, payment, isLast); });
    }
}

}  // namespace

void FlyInBurst::AppendSound(Tween sequence, Ref<SoundPool> sound) {
    sequence.AppendCallback([sound] {
        if (sound) sound->PlaySound();
    });
}

void FlyInBurst::Start() const {
    const Tween popOuts = Tween::Sequence(startPoint).Unscaled(unscaled);
    std::vector<Icon> icons;
    // Never more icons than units, so each share is at least 1.
    for (int index = 0; index < std::min(maxIcons, amount); ++index) {
        icons.push_back(takeIcon());
        popOuts.Join(PopOut(*this, icons.back().view, index));
    }
    // The callback keeps its own copy, as the caller's burst may be a temporary that is gone by
    // then.
    popOuts.OnComplete([burst = std::make_shared<const FlyInBurst>(*this), icons] { StartFlights(burst, icons); });
}

}  // namespace Vormex
