#pragma once

#include "engine/inject/Installer.h"
#include "framework/startup/InjectableController.h"
#include "game/Game.h"

namespace Vormex {
class XpCurrencyModel;
}

namespace GameCore {

/// Turns the XP gathered in this level, which starts at 0, into a rank.
class RankController : public InjectableController {
public:
    int currentRank() const { return _currentRank; }
    /// The XP step of the next rank.
    float nextRankXp() const { return _nextRankXp; }

    void InjectAwake() override;
    void ValidateRank();

    TheSignal<> onRankChanged;

protected:
    Listeners GetListeners() override;

private:
    static constexpr int NotEvaluated = -1;

    Injected<XpCurrencyModel> xpCurrencyModel{this};
    int _currentRank = NotEvaluated;
    float _nextRankXp = 0;
};

/// Binds the scene's rank controller.
class RankInstaller : public Installer {
public:
    void Check(const Checker& check) override;
    void InstallBindings(Container& container) override { container.Bind<RankController>(); }
};

}  // namespace GameCore
