/*
 * Fills the soundItem reference, a required field, that the getter hands out.
 */
#include "framework/sound/BackgroundMusic.h"

namespace Vormex {

REGISTER_TYPE(BackgroundMusic);

void BackgroundMusic::Describe(Fields& fields) {
    fields.Required("soundItem", _soundItem);
}

}  // namespace Vormex
