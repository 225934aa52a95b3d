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
        float Saved() const;

        std::string_view name;
        std::string saveKey;
        std::string saveFile;
        float balance;
        std::function<int()> countGoods;
        std::deque<Payment> payments;
        /// The balance with what icons in the air still carry, on the last frame of an ended level.
        float owedAtEnd = 0;
    };

    const SceneReader& _scene;
    Account _coins;
    Account _gems;
    int _lyingPickups = 0;
    bool _areIconsUnowned = false;
};

}  // namespace Playtest
