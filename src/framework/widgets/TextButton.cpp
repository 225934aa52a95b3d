/*
 * Writes and reads the text on a button's label, which is the assigned one or else one found in
 * its children.
 */
#include "framework/widgets/TextButton.h"

#include <charconv>

namespace Vormex {

REGISTER_TYPE(TextButton);

void TextButton::Describe(Fields& fields) {
    fields.Optional("priceText", _priceText);
}

void TextButton::SetText(std::string text) {
    if (const Ref<Text> label = priceText()) label->text = std::move(text);
}

int TextButton::GetInt() const {
    const Ref<Text> label = priceText();
    if (!label) return 0;
    const char* const end = label->text.data() + label->text.size();
    int number = 0;
    // The whole label must parse: "12" gives 12, "12 gold" gives 0. An empty or overflowing one
    // leaves number at 0.
    return std::from_chars(label->text.data(), end, number).ptr == end ? number : 0;
}

Ref<Text> TextButton::priceText() const {
    return _priceText ? _priceText : GetObject()->FindInChildren<Text>();
}

}  // namespace Vormex
