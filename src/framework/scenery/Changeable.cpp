/*
 * Only registers the component, whose whole content is one signal.
 */
#include "framework/scenery/Changeable.h"

namespace Vormex {

REGISTER_TYPE(Changeable);

}  // namespace Vormex
