/*
 * Plays one attempt after another in a single session, each from the loading of a game scene until
 * that scene is gone. Within an attempt the watchers and the player take turns with the session's
 * frames. Getting stuck, or a scene that does not load, ends the whole playthrough.
 */
#include "tests/playtest/Playthrough.h"

#include "engine/scene/World.h"
#include "engine/storage/SaveDisk.h"
#include "tests/playtest/players/Player.h"
#include "tests/playtest/watchers/AttemptRecord.h"
#include "tests/playtest/watchers/Ledger.h"
#include "tests/playtest/watchers/RollWatch.h"
#include "tests/playtest/watchers/StuckWatch.h"

namespace Playtest {

// The inverted seed gives the player a sequence other than the session's, yet one that the same
// option repeats. The file for rolls is appended to, so lines from earlier runs stay.
Playthrough::Playthrough(const Options& options) : _options(options), _session(options), _random(~options.seed) {
    if (!options.rolls.empty()) _rolls.open(options.rolls, std::ios::app);
}

bool Playthrough::Play() {
    for (int number = 1; number <= _options.attempts; ++number) {
        if (!AwaitGameScene() || !PlayAttempt(number)) return false;
    }
    // The player plays far faster than a person, and the disk falls behind; the next playthrough goes on from here.
    // What the quit itself stores gets the same minute, rather than the game's own bound.
    Run::Get<SaveDisk>().Wait(std::chrono::minutes(1));
    Run::Get<World>().NotifyQuit();
    Run::Get<SaveDisk>().Wait(std::chrono::minutes(1));
    return true;
}

bool Playthrough::AwaitGameScene() {
    const Timer patience(StuckWatch::PatienceSeconds);
    while (!SceneReader::IsGameSceneLoaded()) {
        if (patience.IsDue()) {
            Log::Error("The game scene does not load.");
            return false;
        }
        // Loading moves on only as frames run.
        _session.Frame();
    }
    return true;
}

// Player and watchers are made anew for each attempt, while the photographer outlives them and
// remembers across attempts.
bool Playthrough::PlayAttempt(int number) {
    const SceneReader scene;
    const std::unique_ptr<Player> player = Player::Create(_options.player, scene, _random);
    AttemptRecord record(scene, number);
    Ledger ledger(scene);
    StuckWatch watch(scene);
    RollWatch rolls(scene, number, _rolls);

    // The frame runs last in each round, so IsGone is asked right after it and nobody reads a
    // scene that has just gone. The watchers see each frame before the player acts on it.
    for (; !scene.IsGone(); _session.Frame()) {
        record.Update();
        ledger.Update();
        rolls.Update();
        _photographer.Update(scene);
        if (watch.IsStuck()) {
            fmt::print(stderr, "Stuck while {}.\n{}", player->Intent(), watch.Describe());
            _photographer.Take("stuck");
            record.PrintStuck();
            return false;
        }
        player->Update();
    }
    ledger.Close();
    record.Print();
    return true;
}

}  // namespace Playtest
