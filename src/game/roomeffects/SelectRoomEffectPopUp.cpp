/*
 * Builds a popup of variant buttons, each listing its effects, out of two levels of pooled views.
 * A click travels from the button through the variant view's onClick to the popup, which keeps the
 * first variant, passes it on through onSelect and hides.
 */
#include "game/roomeffects/SelectRoomEffectPopUp.h"

namespace GameCore {

REGISTER_TYPE(RoomEffectView);
REGISTER_TYPE(RoomEffectsVariantView);
REGISTER_TYPE(SelectRoomEffectPopUp);

void RoomEffectView::Describe(Fields& fields) {
    fields.Required("positiveBg", _positiveBg);
    fields.Required("negativeBg", _negativeBg);
    fields.Required("text", _text);
    fields.Required("positiveColor", _positiveColor);
    fields.Required("negativeColor", _negativeColor);
}

void RoomEffectView::SetData(const RoomEffectData& effect) {
    const bool isPositive = effect.type == RoomEffectType::Positive;
    _text->text = effect.description;
    _text->color = isPositive ? _positiveColor : _negativeColor;
    _positiveBg->SetActive(isPositive);
    _negativeBg->SetActive(!isPositive);
}

void RoomEffectsVariantView::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Required("pool", _pool);
}

void RoomEffectsVariantView::OnEnable() {
    InjectableMono::OnEnable();
    // Paired with the removal in OnDisable, so a view that is switched off and on again doesn't
    // answer one click twice.
    _button->onClick.Add(this, &RoomEffectsVariantView::OnClick);
}

void RoomEffectsVariantView::OnDisable() {
    InjectableMono::OnDisable();
    _button->onClick.Remove(this, &RoomEffectsVariantView::OnClick);
}

// Adds lines without clearing older ones, so a reused view has to go through ClearViews first,
// which ReturnItem does.
void RoomEffectsVariantView::SetData(RoomEffectsVariantRef variant) {
    _roomEffectsVariant = std::move(variant);
    for (const RoomEffectData& effect : _roomEffectsVariant->effects) {
        const Ref<RoomEffectView> view = _currentViews.emplace_back(_pool.Get());
        // A pooled view may sit anywhere among its siblings; moving each to the end keeps the
        // lines in the order of the config.
        view->GetObject()->SetAsLastSibling();
        view->SetData(effect);
    }
}

void RoomEffectsVariantView::ClearViews() {
    for (const Ref<RoomEffectView>& view : std::exchange(_currentViews, {})) _pool.Return(view);
}

void RoomEffectsVariantView::OnClick() {
    onClick.Dispatch(_roomEffectsVariant);
}

void SelectRoomEffectPopUp::Describe(Fields& fields) {
    TypePopup::Describe(fields);
    fields.Required("pool", _pool);
}

void SelectRoomEffectPopUp::SetData(Ref<RoomEffectsConfig> config) {
    ClearViews();
    // Makes the popup accept a pick again, since OnClickView ignores clicks while a variant is
    // held.
    _selectedVariant = nullptr;
    for (const RoomEffectsVariantRef& variant : config->variants) {
        const Ref<RoomEffectsVariantView> view = _currentViews.emplace_back(_pool.Get());
        view->GetObject()->SetAsLastSibling();
        view->SetData(variant);
        view->onClick.Once(this, &SelectRoomEffectPopUp::OnClickView);
    }
}

void SelectRoomEffectPopUp::ClearViews() {
    for (const Ref<RoomEffectsVariantView>& view : std::exchange(_currentViews, {})) {
        // Views that weren't clicked still hold their Once listener; it is dropped before the view
        // goes back, so that the next showing doesn't add a second one.
        view->onClick.Off(this, &SelectRoomEffectPopUp::OnClickView);
        _pool.Return(view);
    }
}

void SelectRoomEffectPopUp::OnClickView(RoomEffectsVariantRef variant) {
    if (_selectedVariant) return;
    // Stored before the dispatch, so that a further click raised while listeners run is already
    // ignored.
    _selectedVariant = variant;
    onSelect.Dispatch(variant);
    Hide();
}

}  // namespace GameCore
