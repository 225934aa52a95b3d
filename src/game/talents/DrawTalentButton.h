#pragma once

#include "framework/popups/PopupStorage.h"
#include "framework/saves/SavePaths.h"
#include "framework/saves/TheSaveProperty.h"
#include "game/Game.h"
#include "game/talents/TalentDrawer.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Vormex {
class HardCurrencyModel;
}  // namespace Vormex

namespace GameCore {

class TalentsManager;

/// Sells a talent draw for gems, at a price that rises with every draw.
class DrawTalentButton : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    /// Whether the next draw is affordable and some talent can grow.
    bool CanDraw() const;
    int price() const;

    /// The draw popup has finished hiding.
    TheSignal<> onDrawEnded;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnInjectComplete() override { ValidateButton(); }
    Listeners GetListeners() override;

private:
    bool IsAffordable() const;
    void ValidateButton();
    void ValidatePrice();
    void OnClick();

    Ref<Text> _priceLabel;
    Injected<HardCurrencyModel> currencyModel{this};
    PopupOf<TalentCardDrawPopup> _popup{this};
    Injected<TalentsManager> talentsManager{this};
    OnSelf<Button> _button{this};
    /// Far more than the talents have levels to draw.
    static constexpr int MostDraws = 10'000;
    TheSaveProperty<int> _drawsCount{"DrawsCount", SavePaths::crossLevelFolder + "Talents.save", 0, {0, MostDraws}};
};

}  // namespace GameCore
