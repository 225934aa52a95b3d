/*
 * Tests the choice of weapons offered in an armory and a shop without running a level. Offers
 * builds a small group in the order a, b, c, d, draws many times and collects the different
 * results as words, since part of the choice is random.
 */
#include <set>

#include "game/stands/StandRoomConfigs.h"
#include "game/weapons/WeaponConfig.h"
#include "tests/support/RunTest.h"

namespace GameCore {
namespace {

/// A weapon is one letter here, and a row of them a word.
class WeaponOffers : public Testing::RunTest {
protected:
    Ref<WeaponConfig> Weapon(char id) {
        // Entries of a std::map stay where they are as others are added, so the pointers handed
        // out remain good and one letter always gives the same weapon.
        WeaponConfig& weapon = _weapons[id];
        weapon.id = id;
        return &weapon;
    }

    /// Every different offer out of many draws.
    std::set<std::string> Offers(std::string_view proposed, std::size_t stands, char held, int retries) {
        WeaponsGroupConfig group;
        WeaponsRoomConfig room;
        room.possibleWeaponsGroup = &group;
        for (const char id : std::string_view("abcd")) group.items.push_back(Weapon(id));
        for (const char id : proposed) room.proposedWeapons.push_back(Weapon(id));
        std::set<std::string> offers;
        // Plenty to see every outcome: with three equally likely ones, the chance to miss a given
        // one is (2/3)^200.
        for (int draw = 0; draw < 200; ++draw) {
            std::string word;
            for (const auto& weapon : room.ChooseOffers(stands, held ? Weapon(held) : nullptr, retries))
                word += weapon->id;
            offers.insert(word);
        }
        return offers;
    }

private:
    std::map<char, WeaponConfig> _weapons;
};

TEST_F(WeaponOffers, MoveAlongTheGroupWithEachFailureAndNeverRepeatOrMatchTheHeldWeapon) {
    // Each failure moves a proposal one place along the group. With one failure, b becomes c; d
    // would pass the end, so a weapon that is neither held nor already offered takes its place,
    // here b or d. A weapon outside the group is not moved or swapped, and a stand is left out
    // when nothing remains for it.
    const struct {
        const char* why;
        const char* proposed;
        std::size_t stands;
        char held;
        int retries;
        std::set<std::string> offers;
    } cases[] = {
        {"as proposed", "bc", 2, 'a', 0, {"bc"}},
        {"empty-handed", "ab", 2, 0, 0, {"ab"}},
        {"two failures", "ab", 2, 'a', 2, {"cd"}},
        {"one past the end", "bd", 2, 'a', 1, {"cb", "cd"}},
        {"far past the end", "b", 1, 'c', 99, {"a", "b", "d"}},
        {"the held one", "b", 1, 'b', 0, {"a", "c", "d"}},
        {"moved onto the held one", "a", 1, 'b', 1, {"a", "c", "d"}},
        {"proposed twice", "bb", 2, 'a', 0, {"bc", "bd"}},
        {"outside the group, even when held", "xb", 2, 'x', 1, {"xc"}},
        {"fewer stands", "bcd", 2, 'a', 0, {"bc"}},
        {"fewer proposals", "b", 3, 'a', 0, {"b"}},
        {"the pool runs dry", "bcda", 4, 'a', 0, {"bcd"}},
    };
    for (const auto& [why, proposed, stands, held, retries, offers] : cases)
        EXPECT_EQ(Offers(proposed, stands, held, retries), offers) << why;
}

TEST_F(WeaponOffers, TheShopSwapsItsWeaponOnlyForSomeoneWhoHoldsIt) {
    ShopRoomConfig shop;
    shop.weaponConfig = Weapon('a');
    shop.additionalWeaponConfig = Weapon('b');
    EXPECT_EQ(shop.WeaponFor(Weapon('a'))->id, "b");
    EXPECT_EQ(shop.WeaponFor(Weapon('c'))->id, "a");
    EXPECT_EQ(shop.WeaponFor(nullptr)->id, "a");
}

}  // namespace
}  // namespace GameCore
