/*
 * Drives registered objects through awake, start and complete in a coroutine begun at
 * construction. Each list holds the objects that joined during one stage, so a later stage runs
 * over all lists filled so far.
 */
#include "framework/startup/InjectStarter.h"

namespace Vormex {

REGISTER_TYPE(InjectStarter);

void InjectStarter::Describe(Fields& fields) {
    fields.Optional("awakeWaitFrames", _awakeWaitFrames).AtLeast(0);
    fields.Optional("startWaitFrames", _startWaitFrames).AtLeast(0);
    fields.Optional("completeWaitFrames", _completeWaitFrames).AtLeast(0);
}

void InjectStarter::Construct() {
    StartRoutine(Initialize());
}

void InjectStarter::Add(Ref<IInjectable> injectable) {
    const Stage stage = _stage;
    if (stage >= Stage::Awake) injectable->InjectAwake();
    if (stage >= Stage::Start) injectable->InjectStart();
    switch (stage) {
        // An object added during Awake has just run InjectAwake, so it waits in the second list,
        // which the Start stage visits.
        case Stage::None: _injectables.push_back(injectable); break;
        case Stage::Awake: _awakenInjectables.push_back(injectable); break;
        case Stage::Start: _startedInjectables.push_back(injectable); break;
        case Stage::Complete: injectable->InjectComplete(); break;
    }
}

Routine InjectStarter::Initialize() {
    co_await WaitFrames(_awakeWaitFrames);
    // The stage changes before its run: an object added by a callback then lands in a list that is
    // not being iterated, where push_back would invalidate the loop.
    _stage = Stage::Awake;
    RunStage(&IInjectable::InjectAwake, {&_injectables});

    co_await WaitFrames(_startWaitFrames);
    _stage = Stage::Start;
    RunStage(&IInjectable::InjectStart, {&_injectables, &_awakenInjectables});

    co_await WaitFrames(_completeWaitFrames);
    _stage = Stage::Complete;
    RunStage(&IInjectable::InjectComplete, {&_injectables, &_awakenInjectables, &_startedInjectables});
}

Routine InjectStarter::WaitFrames(int count) {
    // A count of 0 waits for no frame end.
    for (int i = 0; i < count; ++i) co_await EndOfFrame();
}

void InjectStarter::RunStage(void (IInjectable::*stage)(), std::initializer_list<const Injectables*> lists) {
    for (const Injectables* list : lists) {
        for (const Ref<IInjectable>& injectable : *list) {
            // An object may have been destroyed while waiting for its stage.
            if (injectable && !injectable->destroyed()) (*injectable.*stage)();
        }
    }
}

}  // namespace Vormex
