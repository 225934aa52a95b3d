/*
 * Registers the component with its two required images and hands a new sprite to both of them.
 */
#include "framework/widgets/OutlinedImage.h"

namespace Vormex {

REGISTER_TYPE(OutlinedImage);

void OutlinedImage::Describe(Fields& fields) {
    fields.Required("image", _image);
    fields.Required("outline", _outline);
}

void OutlinedImage::SetSprite(Ref<Sprite> sprite) {
    _image->sprite = sprite;
    _outline->sprite = sprite;
}

}  // namespace Vormex
