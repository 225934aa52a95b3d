/*
 * Registers the four currency installers as types, with no logic of its own.
 */
#include "framework/wallet/CurrencyInstallers.h"

namespace Vormex {

REGISTER_TYPE(SoftCurrencyInstaller);
REGISTER_TYPE(HardCurrencyInstaller);
REGISTER_TYPE(TicketCurrencyInstaller);
REGISTER_TYPE(XpCurrencyInstaller);

}  // namespace Vormex
