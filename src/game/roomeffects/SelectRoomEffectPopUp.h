#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/pools/Pool.h"
#include "framework/popups/BasePopup.h"
#include "game/roomeffects/RoomEffectsConfig.h"

namespace GameCore {

/// One line on a variant's button, coloured as a boon or a curse.
class RoomEffectView : public InjectableMono, public IPoolItem<RoomEffectView> {
public:
    void Describe(Fields& fields) override;
    void SetData(const RoomEffectData& effect);

private:
    Ref<SceneObject> _positiveBg;
    Ref<SceneObject> _negativeBg;
    Ref<Text> _text;
    Color _positiveColor;
    Color _negativeColor;
};

/// The button of one variant, listing its effects.
class RoomEffectsVariantView : public InjectableMono, public IPoolItem<RoomEffectsVariantView> {
public:
    void Describe(Fields& fields) override;
    void ReturnItem() override { ClearViews(); }

    void SetData(RoomEffectsVariantRef variant);
    void ClearViews();
    void OnClick();

    TheSignal<RoomEffectsVariantRef> onClick;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Button> _button;
    MonoPool<RoomEffectView> _pool;
    std::vector<Ref<RoomEffectView>> _currentViews;
    RoomEffectsVariantRef _roomEffectsVariant;
};

/// Offers a room's effect variants; only the first click of a showing counts.
class SelectRoomEffectPopUp : public TypePopup {
public:
    void Describe(Fields& fields) override;

    void SetData(Ref<RoomEffectsConfig> config);
    void ClearViews();
    void OnClickView(RoomEffectsVariantRef variant);

    TheSignal<RoomEffectsVariantRef> onSelect;

private:
    MonoPool<RoomEffectsVariantView> _pool;
    std::vector<Ref<RoomEffectsVariantView>> _currentViews;
    RoomEffectsVariantRef _selectedVariant;
};

}  // namespace GameCore
