#pragma once

#include "game/Game.h"

namespace GameCore {

class MenuSelectorTab;
class MenuSelectorView;

/// Keeps the section of the selected tab open, except behind the loading screen.
class MenuManager : public InjectableMono {
public:
    void Describe(Fields& fields) override;
    void Check(const Checker& check) override;

    void SetSection(Ref<MenuSelectorTab> tab);

protected:
    void OnInjectComplete() override;
    Listeners GetListeners() override;

private:
    void ShowSection();
    void HideSection();

    Ref<MenuSelectorTab> _defaultTab;
    Ref<MenuSelectorView> _selectorView;
    Ref<MenuSelectorTab> _currentTab;
};

}  // namespace GameCore
