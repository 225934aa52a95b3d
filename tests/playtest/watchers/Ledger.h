#pragma once

#include <deque>

#include "tests/playtest/senses/SceneReader.h"

namespace Playtest {

/// Logs an error when a scene cheats the player: it takes currency and gives nothing, or goes with rewards unpaid.
class Ledger : public Object {
public:
    explicit Ledger(const SceneReader& scene);

    /// Once a frame.
    void Update();
    /// When the scene has gone.
    void Close();

private:
    /// A fall of a balance whose goods have not come yet.
    struct Payment {
        float amount;
        /// The count of goods that settles it.
        int goods;
        Timer deadline;
    };

    /// One currency, and what it buys.
    struct Account {
        void OnChange(float newBalance);
        void Settle();
        void WriteOffOldest();

        std::string_view name;
        float balance;
        std::function<int()> countGoods;
        std::deque<Payment> payments;
    };

    const SceneReader& _scene;
    Account _coins;
    Account _gems;
    int _unpaidRewards = 0;
};

}  // namespace Playtest
