#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Framework.h"
#include "framework/pools/Pool.h"

namespace Vormex {

/// An icon beside a label: a price, a reward, a floating number.
class IconLabelDataPanel : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Image> icon() const { return _icon; }
    Ref<Text> txtLabel() const { return _txtLabel; }
    void SetIcon(Ref<Sprite> sprite) { _icon->sprite = sprite; }
    void SetLabel(std::string text) { _txtLabel->text = std::move(text); }

private:
    Ref<Image> _icon;
    Ref<Text> _txtLabel;
};

/// An icon and label that live in a pool.
class IconLabelDataPanelPoolItem : public IconLabelDataPanel, public IPoolItem<IconLabelDataPanelPoolItem> {};

}  // namespace Vormex
