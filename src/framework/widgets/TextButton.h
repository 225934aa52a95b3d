#pragma once

#include <string>

#include "engine/ui/Text.h"
#include "framework/widgets/ButtonListener.h"

namespace Vormex {

/// A button with a label, such as a price, whose click is a signal.
class TextButton : public ButtonListener {
public:
    void Describe(Fields& fields) override;
    void OnClick() override { onClick.Dispatch(); }

    void SetText(int number) { SetText(std::to_string(number)); }
    void SetText(std::string text);
    /// 0 when the label is not a whole number.
    int GetInt() const;

    TheSignal<> onClick;

private:
    Ref<Text> priceText() const;

    Ref<Text> _priceText;
};

}  // namespace Vormex
