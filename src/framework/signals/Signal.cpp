/*
 * Gives the linker the template instances that the header declares extern.
 */
#include "framework/signals/Signal.h"

namespace Vormex {

template class ABaseSignal<Engine::Handler<>>;
template class ABaseSignal<Engine::Handler<float>>;
template class ASignal<>;
template class ASignal<float>;

}  // namespace Vormex
