/*
 * Puts one currency's services into a container, each concrete installer naming only its pair of
 * classes.
 */
#pragma once

#include "engine/inject/Installer.h"
#include "framework/wallet/CurrencyPresenter.h"

namespace Vormex {

/// Binds the model and then the presenter of one currency.
template <class Model, class Presenter>
class CurrencyInstaller : public Installer {
public:
    void InstallBindings(Container& container) override {
        // The presenter has its model injected and listens to it from Construct on, so a pair must
        // name the very model class that its presenter asks for.
        container.Bind<Model>();
        container.Bind<Presenter>();
    }
};

class SoftCurrencyInstaller : public CurrencyInstaller<SoftCurrencyModel, SoftCurrencyPresenter> {};
class HardCurrencyInstaller : public CurrencyInstaller<HardCurrencyModel, HardCurrencyPresenter> {};
class TicketCurrencyInstaller : public CurrencyInstaller<TicketCurrencyModel, TicketCurrencyPresenter> {};
class XpCurrencyInstaller : public CurrencyInstaller<XpCurrencyModel, XpCurrencyPresenter> {};

}  // namespace Vormex
