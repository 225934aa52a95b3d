#pragma once

#include <vector>

#include "framework/Framework.h"

namespace Vormex {

/// Runs a scene's three start-up stages over everything that registered, some end-of-frame waits apart.
class InjectStarter : public Component {
public:
    void Describe(Fields& fields) override;

    /// An object that comes late runs the stages it missed inside this call.
    void Add(Ref<IInjectable> injectable);

protected:
    void Construct() override;

private:
    enum class Stage { None = 0, Awake = 2, Start = 3, Complete = 4 };
    using Injectables = std::vector<Ref<IInjectable>>;

    Routine Initialize();
    static Routine WaitFrames(int count);
    static void RunStage(void (IInjectable::*stage)(), std::initializer_list<const Injectables*> lists);

    int _awakeWaitFrames = 0;
    int _startWaitFrames = 0;
    int _completeWaitFrames = 0;
    Stage _stage = Stage::None;
    Injectables _injectables;
    Injectables _awakenInjectables;
    Injectables _startedInjectables;
};

}  // namespace Vormex
