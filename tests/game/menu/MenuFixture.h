#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "framework/saves/SavePaths.h"
#include "framework/saves/TheSaveProperty.h"
#include "framework/wallet/CurrencyModel.h"
#include "game/level/LevelStartManager.h"
#include "tests/support/GameTest.h"

namespace GameCore {

/// The shipped game before the first move, with what the tests of the menu, the talents and the cheats share.
class MenuFixture : public Testing::GameTest {
protected:
    /// Longer than any show or hide of the menu.
    static constexpr float SettleSeconds = 1.5f;

    /// Before Boot.
    template <class T>
    static void Save(const std::string& key, T value, const std::string& file = SavePaths::crossLevelDefaultFile) {
        TheSaveProperty<T>(key, file, T{}).SetValue(value);
    }
    static void SaveGems(float amount) {
        Save("HardCurrencyAmount", amount, SavePaths::crossLevelFolder + "Currencies.save");
    }
    static void SkipTutorials() {
        for (const std::string name : {"TalentsSection", "TalentsDraw", "BattleSection"}) {
            Save(name + "TutorialCompleted", true);
        }
    }

    static int Gems() { return Resolve<HardCurrencyModel>()->intAmount(); }
    static bool IsShown(std::string_view name) { return Named(name)->IsActiveInHierarchy(); }
    static std::string TextOf(std::string_view name) { return Named(name)->Find<Text>()->text; }

    void TapAndSettle(Ref<SceneObject> object) {
        Testing::Tap(object);
        Seconds(SettleSeconds);
    }
    void TapAndSettle(std::string_view name) { TapAndSettle(Named(name)); }

    /// Tries the keys, then a drag from the joystick's resting place.
    bool TryToStartLevel() {
        Run::Get<Input>().SetKey(Key::Up, true);
        Frames(3);
        Run::Get<Input>().SetKey(Key::Up, false);
        const Vec2 rest = The<Joystick>()->Center();
        const Vec2 aside = rest + Vec2(0, Screen::Size().y / 2);
        Testing::Press(rest);
        Testing::MoveFinger(aside);
        Frames(3);
        Testing::Lift(aside);
        return The<LevelStartManager>()->levelStarted();
    }
};

}  // namespace GameCore
