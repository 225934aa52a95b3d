/*
 * Each button flips its overlay on a click and stores the new state under a key of its own. When
 * injection is complete the stored state is applied again, and with nothing stored the overlay
 * starts hidden. The base class ties Switch to the button's click only between OnEnable and
 * OnDisable.
 */
#include "game/cheats/SwitchCheats.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LogConsole.h"
#include "game/Wiring.h"
#include "game/cheats/StatsDisplay.h"

namespace GameCore {
namespace {

constexpr const char* ConsoleKey = "ShowConsole";
constexpr const char* StatsKey = "ShowStats";
constexpr SaveRange OffOrOn{0, 1};

}  // namespace

REGISTER_TYPE(SwitchConsoleCheat);
REGISTER_TYPE(SwitchStatsCheat);

void SwitchCheat::Check(const Checker& check) {
    CheckFound(check, _button);
}

void SwitchCheat::OnEnable() {
    InjectableMono::OnEnable();
    _button->onClick.Add(this, &SwitchCheat::Switch);
}

void SwitchCheat::OnDisable() {
    InjectableMono::OnDisable();
    _button->onClick.Remove(this, &SwitchCheat::Switch);
}

void SwitchConsoleCheat::OnInjectComplete() {
    // Without a console nothing is applied, and the stored choice stays as it was for a scene that
    // has one.
    if (const Ref<LogConsole> console = LogConsole::Instance()) {
        console->GetCanvas()->SetEnabled(Preferences::GetInt(ConsoleKey, 0, OffOrOn) > 0);
    }
}

void SwitchConsoleCheat::Switch() {
    // What Switch returns is what gets stored, and OnInjectComplete takes a value above 0 as
    // shown.
    if (const Ref<LogConsole> console = LogConsole::Instance()) Preferences::SetInt(ConsoleKey, console->Switch());
}

void SwitchStatsCheat::OnInjectComplete() {
    statsDisplayCanvas->container()->SetActive(Preferences::GetInt(StatsKey, 0, OffOrOn) > 0);
}

void SwitchStatsCheat::Switch() {
    const Ref<SceneObject> overlay = statsDisplayCanvas->container();
    overlay->SetActive(!overlay->IsActiveSelf());
    // The state is read back after the change, so the stored value matches what the overlay holds.
    Preferences::SetInt(StatsKey, overlay->IsActiveSelf() ? 1 : 0);
}

}  // namespace GameCore
