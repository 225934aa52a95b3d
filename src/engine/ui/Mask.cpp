#include "engine/ui/Mask.h"

namespace Engine {

REGISTER_TYPE(Mask);

}  // namespace Engine
