#pragma once

#include "engine/ui/Button.h"
#include "tests/playtest/Options.h"
#include "tests/playtest/players/Errands.h"
#include "tests/playtest/players/Fighter.h"
#include "tests/playtest/players/Finger.h"

namespace Playtest {

/// Plays one game scene with one thumb, from the menu to the claim. An eager one is the good player. A lazy one is the
/// idle player: it takes nothing it need not, and stands still in every battle.
class Player {
public:
    static std::unique_ptr<Player> Create(PlayerKind kind, const SceneReader& scene, RandomSource& random);

    Player(const SceneReader& sceneReader, RandomSource& randomSource, Ambition ambition)
        : scene(sceneReader), random(randomSource), _ambition(ambition) {}
    virtual ~Player() = default;

    /// Once a frame.
    virtual void Update();
    /// What it is doing, to follow "while".
    const std::string& Intent() const { return _intent; }

protected:
    const SceneReader& scene;
    RandomSource& random;

private:
    void Think();
    bool AnswerPopups();
    void UseMenu();
    bool Fight();
    void RunErrand(const Errand& errand);
    void AwaitAnswerIn(const Errand& errand);
    /// Looks at the button for a moment first.
    void Press(Ref<Button> button);
    /// Starts to read the screen, and is true once when it has.
    bool HasRead();
    void Walk(Vec2 direction) { _thumb.Steer(scene.joystick, direction); }

    Ambition _ambition;
    Finger _thumb{0};
    FloorMap _floor{scene};
    Fighter _fighter{scene, _floor, random};
    std::string _intent;
    Timer _nextThought;
    std::optional<Timer> _reading;
    std::optional<Timer> _waitingInZone;
    Timer _steppingBack;
};

}  // namespace Playtest
