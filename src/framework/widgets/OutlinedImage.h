#pragma once

#include "engine/ui/Image.h"
#include "framework/Framework.h"

namespace Vormex {

/// An image and the copy behind it that is its outline, always showing the same sprite.
class OutlinedImage : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Sprite> sprite() const { return _image->sprite; }
    void SetSprite(Ref<Sprite> sprite);

private:
    Ref<Image> _image;
    Ref<Image> _outline;
};

}  // namespace Vormex
