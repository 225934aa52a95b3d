#pragma once

#include "tests/playtest/senses/SceneReader.h"

namespace Playtest {

/// Follows one attempt at a level, and prints it as a line of JSON.
class AttemptRecord {
public:
    AttemptRecord(const SceneReader& scene, int number);

    /// Once a frame.
    void Update();
    /// Also after the scene has gone.
    void Print() const { Print(_isWon ? "complete" : "fail"); }
    void PrintStuck() const { Print("stuck"); }

private:
    /// Where a balance is saved.
    struct Account {
        explicit Account(const CurrencyModel& currency);
        float Saved() const;

        std::string key;
        std::string file;
    };

    void Print(std::string_view result) const;

    const SceneReader& _scene;
    int _number;
    int _level;
    std::string _id;
    Account _coins;
    Account _gems;
    bool _isWon = false;
    int _rooms = 0;
    /// Game time from the level's start to its end.
    double _seconds = 0;
    /// The least share of health that the hero was left with, to tell a close win from an easy one.
    float _lowestHealth = 1;
};

}  // namespace Playtest
