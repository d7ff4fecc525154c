#pragma once
// What the player does between fights, feature by feature: each visit is a round of presses on
// that feature's screens, made when a quest, a badge or a sensible spend asks, and true when it
// got something done.

namespace campaign {

struct Player;

// The rounds a player makes between fights, in the order a player makes them; each that got
// something done is counted in the report under its feature's name.
void RunErrands(Player& player);

// The day's check-in, when its badge says it waits.
bool ClaimCheckIn(Player& player);
// Gifts in the mail, each claimed.
bool ReadTheMail(Player& player);
// Buildings opened and upgraded.
bool TendBuildings(Player& player);
// The shop's level and what it offers that is worth buying.
bool VisitTheShop(Player& player);
// The bag's size, when the quest asks for it or the bag is full.
bool WidenTheBag(Player& player);
// The treasure hall's stones scratched open and its finds claimed.
bool OpenTreasures(Player& player);
// The merchant street behind the exchange.
bool TradeWithMerchants(Player& player);
// The day's mini-game, played by hand.
bool PlayMiniGame(Player& player);

// The spending made after the errands and when the guide waits on the quest.
// The bag: books to learn, parts to merge, goods to exchange, better equipment.
bool UseTheBag(Player& player);
// The skill page: each style's skills, upgraded while the coin lasts, cheapest first.
bool UpgradeSkills(Player& player);
// The cultivation screen: a breakthrough whenever the qi is full, and the milestones.
void Cultivate(Player& player);

}  // namespace campaign
