/*
 * Provides the four instantiations that the header declares as extern.
 */
#include "framework/saves/TheSaveProperty.h"

namespace Vormex {

template class TheSaveProperty<bool>;
template class TheSaveProperty<int>;
template class TheSaveProperty<float>;
template class TheSaveProperty<std::string>;

}  // namespace Vormex
