// The script of the main story. Each step gives its number and objective, who says what on arriving at it, what else
// happens, and what the player must do to go on. The wording is in the language files.
#include "rules/quests/MainStory.h"

#include <stdexcept>

#include "rules/career/NameGenerator.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/CharacterType.h"
#include "rules/common/lang.h"
#include "rules/galaxy/DBs.h"
#include "rules/goods/GoodsType.h"
#include "rules/modules/ModuleRows.h"
#include "rules/quests/ScriptStep.h"
#include "rules/ships/ShipLevel.h"
#include "rules/ships/ShipType.h"

namespace {

using namespace ButtonNames;
using Step = ScriptStep;

// This and the next helpers build the action names that steps wait for, by joining a prefix and a
// name. `ActionHooker` compares whole strings, so the spelling must match the sent action exactly.
// Names given here are not looked up as `KnownStar` does, so `Build` will not notice a misspelt
// one.
std::string RouteTo(const std::string& system) {
    return BUTTON_SCREEN_ACTION_ROUTE_SYSTEM_ + system;
}
// Waits for the end of a warp in one given system. Step 53 uses the plain `BUTTON_ACTION_WARP_END`
// instead, which names no system.
std::string ArrivalIn(const std::string& system) {
    return BUTTON_ACTION_WARP_END_SYSTEM_ + system;
}
// Takes the name of the station, not of its system: step 45 waits for arrival in Wolf 359, step 46
// for docking at Manson Orbital.
std::string DockingAt(const std::string& station) {
    return BUTTON_ACTION_CLICK_STATION_ + station;
}
// Steps 49 and 50 wait for the same scan of Tetra; the second differs by bringing in an enemy.
std::string ScanOf(const std::string& planet) {
    return BUTTON_ACTION_SCAN_PLANET_ + planet;
}
// Takes a language key, unlike its neighbours, and puts the translated name into the action. The
// key has to be the one given to `BringsEnemy` in the same step, as with "MercenaryName" in step
// 44. The translation is looked up while the steps are being built, so the name is in the language
// in force at that time.
std::string Destroyed(const char* nameKey) {
    return BUTTON_ACTION_SHIP_DESTROYED_ + text(nameKey);
}

// Turns a failed lookup into an exception that names the place, so callers get a reference and
// need no test for null. A galaxy without a place that a mission card needs thus stops `Build` at
// once, not in the middle of play.
template <class Place>
const Place& Known(const Place* place, std::string_view name) {
    // The name is made a `std::string` first because a literal and a `string_view` cannot be
    // joined with a plus.
    if (!place) throw std::runtime_error("The main story needs " + std::string(name));
    return *place;
}
// Serves the first hunt directly, and `StationJob` for the system that a job starts from.
const RealStar& KnownStar(std::string_view name) {
    return Known(DBs::GetSystem(name), name);
}
// `StationJob` looks up both ends of a job through this, so a misspelt station in any of those
// jobs throws during `Build`.
const StationDBItem& KnownStation(std::string_view name) {
    return Known(DBs::GetStation(name), name);
}

// The common start of all the story's mission cards; the other builders add target, places and
// goods to what it returns. A change to the terms here therefore reaches each of them.
Ref<MissionCard> StoryCard(const MissionType* type, int rewardFactor) {
    auto card = makeRef<MissionCard>();
    card->SetTerms(type, ReputationLevel::LowLevel);
    // Multiplies what the card holds once `SetTerms` has run, so it has to come after that call. A
    // factor of 1 keeps the reward, 10 makes it tenfold and 0 removes it.
    card->Reward *= rewardFactor;
    card->Story = true;
    return card;
}

// The card for steps 19 and 20. It does not go through `StationJob`, since the hunt leads to a
// star and not to a station.
Ref<MissionCard> FirstHunt() {
    auto card = StoryCard(MissionType::PirateHunt, 1);
    card->TargetShipType = ShipType::ION;
    // Drawn anew at each call, so two calls would give two cards with different targets.
    card->TargetShipName = NameGenerator::GetName();
    card->TargetShipHull = 0.1;
    // The target comes first, then the system the job starts from. Steps 22, 25 and 26 count on
    // Sirius: a route to it is plotted, the arrival there awaited and then the pirate. Another
    // target would need those steps changed too.
    card->SetDestination(KnownStar("Sirius"), KnownStar("Sol"));
    return card;
}

// A job from one station to another. For the courier, `from` is Meridian City, `to` is Tsar
// Station and the factor 3 triples the reward. Both names must be known to `DBs`, or
// `KnownStation` throws.
Ref<MissionCard> StationJob(const MissionType* type, int rewardFactor, const char* from, const char* to) {
    auto card = StoryCard(type, rewardFactor);
    card->HomeStation = from;
    // The starting system is read from the home station's own record, so callers give only station
    // names and the two cannot disagree.
    card->SetDestination(KnownStation(to), KnownStar(KnownStation(from).system));
    return card;
}

// Writes into the card it is handed and returns that same card, which lets it be wrapped around
// `StationJob` in one expression. The count and the goods are set together, so no card is left
// with only one of them.
Ref<MissionCard> WithGoods(Ref<MissionCard> card, int count, const GoodsType* goods) {
    card->TargetGoodsCount = count;
    card->TargetGoods = goods;
    return card;
}

// Needs no goods, so it is the one station job that is not wrapped in `WithGoods`.
Ref<MissionCard> CourierJob() {
    return StationJob(MissionType::Courier, 3, "Meridian City", "Tsar Station");
}
// Start and destination are the same station: the single unit of diamonds is to be brought back to
// where the job was given.
Ref<MissionCard> MiningJob() {
    return WithGoods(StationJob(MissionType::Mining, 2, "Meridian City", "Meridian City"), 1, GoodsType::Diamonds);
}
// Two units go from Meridian City to Lem Hub, for ten times the usual reward, the highest factor
// in the story.
Ref<MissionCard> DeliveryJob() {
    return WithGoods(StationJob(MissionType::TransferGoods, 10, "Meridian City", "Lem Hub"), 2, GoodsType::Narcotics);
}
// Also begins and ends at one station. The factor 0 leaves no reward, yet step 60 still waits for
// `BUTTON_GET_STORY_REWARD`, so the card has to be handed in like a paid one.
Ref<MissionCard> ColtanJob() {
    auto favour = WithGoods(StationJob(MissionType::FindGoods, 0, "New Horizon", "New Horizon"), 1, GoodsType::Coltan);
    // `StoryCard` takes no factor for reputation, so it is cleared on the finished card. It must
    // stay after `StationJob`, which sets the card's terms on the way.
    favour->Reputation = 0;
    return favour;
}

// clang-format off
std::vector<Step> Tutorial() {
    // Joins a character type with the language key of a name. The tutorial has just this one
    // speaker.
    const Speaker Assistant{CharacterType::Assistant, "TutorialBotName"};
    // Made once, outside the list, because steps 19 and 20 both offer it. Calling `FirstHunt` in
    // each step would draw a second name, and the pirate could change between the two.
    const Ref<MissionCard> hunt = FirstHunt();
    // Steps 0 to 34. The first argument must equal the step's place in the whole story, while the
    // second is a free objective key: step 5 has "5.5", and steps 33 and 34 share "33". The
    // answers in step 0 point to steps 1 and 34, which are the ones marked as branches. Adding a
    // step here means renumbering all that follow, the campaign included, and adjusting the answer
    // target 34 and `StepCount`.
    return {
    // Steering
    Step(0, "1")
        .Says(Assistant, {"1", "2"}).Answer("2.1", 1).Answer("2.2", 34).RemindsAfter(20, {})
        .UntilHeld({BUTTON_ENGINE_LEFT}),
    Step(1, "2").Branch()
        .Says(Assistant, {"3"}).RemindsAfter(20, {"3"})
        .UntilHeld({BUTTON_ENGINE_LEFT}),
    Step(2, "3")
        .Says(Assistant, {"4"}).RemindsAfter(20, {"4"})
        .UntilHeld({BUTTON_ENGINE_RIGHT}),
    Step(3, "4")
        .Says(Assistant, {"5"}).RemindsAfter(20, {"5"})
        .UntilHeld({BUTTON_ENGINE_LEFT, BUTTON_ENGINE_RIGHT}),

    // Finding a station
    Step(4, "5")
        .Says(Assistant, {"6", "7"}).RemindsAfter(20, {"7"})
        .Until({BUTTON_ACTION_SHOW_SHIP_MENU}),
    Step(5, "5.5")
        .Says(Assistant, {"8"}).RemindsAfter(20, {"8"})
        .Until({BUTTON_SYS_OBJ_SELECT_STATION}),
    Step(6, "6")
        .Says(Assistant, {"9", "10", "11"}).RemindsAfter(20, {"11"})
        .Until({BUTTON_ACTION_AUTOPILOT}),
    Step(7, "7")
        .Says(Assistant, {"12"}).RemindsAfter(80, {"12"})
        .Until({BUTTON_ACTION_SHOW_STATION_MENU}),

    // Trade
    Step(8, "8")
        .Says(Assistant, {"13", "14"}).RemindsAfter(20, {"14"})
        .Until({BUTTON_SCREEN_PORT_MARKET}),
    Step(9, "9")
        .Says(Assistant, {"15", "16", "17"}).RemindsAfter(20, {"17"})
        .Until({BUTTON_CLICK_GREEN_GOODS}),
    Step(10, "10")
        .Says(Assistant, {"18"}).RemindsAfter(20, {"18"})
        .Until({BUTTON_CLICK_BUY_GREEN_GOODS}),
    Step(11, "11").Checkpoint()
        .Says(Assistant, {"19"}).RemindsAfter(80, {"19"})
        .Until({BUTTON_CLICK_SELL_GOODS_WITH_PROFIT}),

    // Fitting a shield
    Step(12, "12").Checkpoint()
        .Says(Assistant, {"20", "21", "22"}).RemindsAfter(20, {"22"})
        .Until({BUTTON_SCREEN_PORT_SHIPYARD}),
    Step(13, "13")
        .Says(Assistant, {"23"}).RemindsAfter(20, {"23"})
        .Until({BUTTON_SCREEN_PORT_MODULES}),
    Step(14, "14")
        .Says(Assistant, {"24", "25", "26", "27", "28", "29"}).RemindsAfter(15, {"29"})
        .Sells({Shields::SecondD})
        .Until({BUTTON_CLICK_SHIPYARD_MODULES_SHIELDS}),
    Step(15, "15")
        .Says(Assistant, {"30", "31"}).RemindsAfter(15, {"31"})
        .Sells({Shields::SecondD})
        .Until({BUTTON_CLICK_SHIPYARD_MODULES_SHIELDS_2D}),
    Step(16, "16")
        .Says(Assistant, {"32", "33"}).RemindsAfter(20, {"33"})
        .Sells({Shields::SecondD})
        .Until({BUTTON_ACTION_SHIPYARD_MODULES_SHIELDS_2D_BUY}),
    Step(17, "17").Checkpoint()
        .Says(Assistant, {"34", "35"}).RemindsAfter(25, {"35"})
        .Until({BUTTON_SCREEN_MODULES}),
    Step(18, "18").Checkpoint()
        .Says(Assistant, {"36", "37", "38", "39"}).RemindsAfter(20, {"38", "39"})
        .Until({BUTTON_CLICK_TURN_ON_MODULE, BUTTON_CLICK_CHANGE_MODULE_PRIORITY}),

    // The first mission
    Step(19, "19")
        .Says(Assistant, {"40"}).RemindsAfter(35, {"40"})
        .Offers(hunt)
        .Until({BUTTON_SCREEN_PORT_MISSIONS}),
    Step(20, "20")
        .Says(Assistant, {"41", "41.1", "48"}).RemindsAfter(25, {"48"})
        .Offers(hunt)
        .Until({BUTTON_CLICK_ACCEPT_STORY_MISSION}),
    Step(21, "21").Checkpoint()
        .Says(Assistant, {"49"}).RemindsAfter(25, {"49"})
        .Until({BUTTON_SCREEN_GALAXY_MAP}),
    Step(22, "22")
        .Says(Assistant, {"50"}).RemindsAfter(25, {"50"})
        .Until({RouteTo("Sirius")}),
    Step(23, "23")
        .Says(Assistant, {"51"}).RemindsAfter(25, {"51"})
        .Until({BUTTON_ACTION_SHOW_SHIP_MENU}),
    Step(24, "24")
        .Says(Assistant, {"52", "53", "54"}).RemindsAfter(25, {"54"})
        .Until({BUTTON_ACTION_WARP_JUMP}),
    Step(25, "25").Checkpoint()
        .Says(Assistant, {"55", "54.1"}).RemindsAfter(30, {"54.1"})
        .Until({ArrivalIn("Sirius")}),
    Step(26, "26")
        .Says(Assistant, {"55", "56"}).RemindsAfter(75, {"56"})
        .Until({BUTTON_ACTION_PIRATE_SPAWN}),
    Step(27, "27")
        .Says(Assistant, {"57", "60"}).RemindsAfter(240, {"61"})
        .Until({BUTTON_ACTION_MISSION_HUNT_COMPLETE}),

    // Back to port
    Step(28, "28").Checkpoint()
        .Says(Assistant, {"62", "63"}).RemindsAfter(20, {"63"})
        .Until({BUTTON_SCREEN_SYSTEM_OBJECTS_MAP}),
    Step(29, "29")
        .Says(Assistant, {"64", "65", "66"}).RemindsAfter(20, {"66"})
        .Until({BUTTON_ACTION_SELECT_PLANET_WITH_STATION}),
    Step(30, "30")
        .Says(Assistant, {"67", "67.1"}).RemindsAfter(90, {"67"})
        .Until({BUTTON_SCREEN_PORT_SERVICE}),
    Step(31, "31")
        .Says(Assistant, {"68"}).RemindsAfter(20, {"68"})
        .Until({BUTTON_SCREEN_ACTION_REPAIR_ALL, BUTTON_SCREEN_ACTION_REFUEL}),
    Step(32, "32").Checkpoint()
        .Says(Assistant, {"69", "70"}).RemindsAfter(240, {"70"})
        .Until({BUTTON_GET_STORY_REWARD}),
    Step(33, "33").Checkpoint()
        .Says(Assistant, {"71"}).RemindsAfter(240, {})
        .Until({BUTTON_ACTION_DIALOG_COMPLETE}),
    Step(34, "33").Checkpoint().Branch()
        .Says(Assistant, {"72"}, 20).RemindsAfter(240, {})
        .Until({BUTTON_ACTION_DIALOG_COMPLETE}),
    };
}

// Carries on from the tutorial, so its numbers run from 35 to 70. The objective keys lag one
// behind, as in step 35 with "34", because the tutorial's last two steps share a key. Its mission
// cards are each offered in a single step and so are made in place.
std::vector<Step> Campaign() {
    // The key "DragTraderName" returns in step 54, where Marcus comes as an enemy and his
    // destruction is awaited. Henry, Trask and RT01 likewise speak and fight under one key, so a
    // renamed key has to change in all of its uses.
    const Speaker Marcus   {CharacterType::DragTrader,   "DragTraderName"};
    const Speaker Security {CharacterType::PoliceForces, "SystemSecurityName"};
    const Speaker Eva      {CharacterType::Eva,          "EvaName"};
    const Speaker Informant{CharacterType::Informant,    "InformantName"};
    const Speaker Henry    {CharacterType::Henry,        "HenryHafmanName"};
    // Has the same character type as Henry; only the name key tells the two apart.
    const Speaker Trask    {CharacterType::Henry,        "JackTraskName"};
    const Speaker Evans    {CharacterType::PoliceHead,   "PoliceHeadName"};
    const Speaker Anger    {CharacterType::EdmondAnger,  "AngerName"};
    const Speaker RT01     {CharacterType::EvilRobo,     "EvilRoboUnknowName"};
    // Named once because steps 59 and 60 both sell it. The kit thus stays on sale after the card
    // is accepted in step 59, for as long as the player still has to find the coltan.
    const std::vector<const BaseModule*> miningKit{
        MiningWeapon::SecondD, CargoRack::SecondD, SpectrumAnalyzer::SpectrumAnalyzerE};
    // Two patterns recur. A job takes a pair of steps: the first offers the card and waits for its
    // acceptance, the second waits for the reward, as in 35 and 36. A fight takes one step, which
    // brings the enemy and waits for its destruction under the same name key. Step 50 is the
    // exception: it brings an enemy but waits for the scan.
    return {
    // Marcus's three jobs
    Step(35, "34").Checkpoint()
        .Says(Marcus, {"1", "1.1", "2"})
        .Offers(CourierJob())
        .Until({BUTTON_CLICK_ACCEPT_STORY_MISSION}),
    Step(36, "35").Checkpoint()
        .Says(Marcus, {"3", "4"})
        .Until({BUTTON_GET_STORY_REWARD}),
    Step(37, "36").Checkpoint()
        .Says(Marcus, {"5"})
        .Offers(MiningJob()).Sells({MiningWeapon::FirstD})
        .Until({BUTTON_CLICK_ACCEPT_STORY_MISSION}),
    Step(38, "37").Checkpoint()
        .Says(Marcus, {"6", "7", "8"})
        .Until({BUTTON_GET_STORY_REWARD}),
    Step(39, "38").Checkpoint()
        .Says(Marcus, {"9", "10"})
        .Offers(DeliveryJob())
        .Until({BUTTON_CLICK_ACCEPT_STORY_MISSION}),
    Step(40, "39").Checkpoint()
        .Says(Marcus, {"11", "12", "13"})
        .Until({BUTTON_GET_STORY_REWARD}),

    // Eva and the informant
    Step(41, "40").Checkpoint()
        .Says(Security, {"14"}).Says(Eva, {"15"}).Says(Security, {"16"}).Says(Eva, {"17"})
        .Until({BUTTON_ACTION_WARP_BEGIN}),
    Step(42, "41")
        .Says(Eva, {"18", "19", "20", "21"})
        .Until({ArrivalIn("LHS 2447")}),
    Step(43, "42")
        .Says(Eva, {"22"}).Says(Informant, {"23"}).Says(Eva, {"24"}).Says(Informant, {"25", "26"})
        .BringsAlly("InformantName", ShipType::ATOM, ShipLevel::Level1)
        .Until({BUTTON_ACTION_DIALOG_COMPLETE}),
    Step(44, "43")
        .Says(Eva, {"27"})
        .Removes("InformantName")
        .BringsEnemy("MercenaryName", ShipType::VERTEX, ShipLevel::Level2)
        .Until({Destroyed("MercenaryName")}),
    Step(45, "44").Checkpoint()
        .Says(Eva, {"29"})
        .Until({ArrivalIn("Wolf 359")}),
    Step(46, "45").Checkpoint()
        .Says(Eva, {"30"})
        .Until({DockingAt("Manson Orbital")}),

    // Tetra
    Step(47, "46").Checkpoint()
        .Says(Eva, {"31", "32", "33"})
        .Until({ArrivalIn("LTT 6774")}),
    Step(48, "47")
        .Says(Eva, {"34"}).Shouts(Henry, {"35"}).Says(Eva, {"36"})
        .BringsEnemy("HenryHafmanName", ShipType::WASP, ShipLevel::Level3)
        .Until({Destroyed("HenryHafmanName")}),
    Step(49, "48").Checkpoint()
        .Says(Eva, {"37", "38", "39"})
        .Until({ScanOf("Tetra")}),
    Step(50, "49")
        .Says(Eva, {"40.1"})
        .BringsEnemy("SystemSecurityName", ShipType::VERTEX, ShipLevel::Level3)
        .Until({ScanOf("Tetra")}),
    Step(51, "50").Checkpoint()
        .Says(Eva, {"40", "41", "42"})
        .Until({DockingAt("Manson Orbital")}),

    // Marcus again
    Step(52, "51")
        .Says(Evans, {"43"}).Says(Eva, {"44", "45"}).Says(Evans, {"46", "47"}).Says(Eva, {"48"})
        .Until({BUTTON_ACTION_WARP_BEGIN}),
    Step(53, "52")
        .Says(Eva, {"49", "50", "51", "52", "53"})
        .Until({BUTTON_ACTION_WARP_END}),
    Step(54, "53")
        .Says(Marcus, {"54"}).Says(Eva, {"55"}).Says(Marcus, {"56"})
        .BringsEnemy("DragTraderName", ShipType::FALCON, ShipLevel::Level3)
        .Until({Destroyed("DragTraderName")}),

    // Anger and RT-01
    Step(55, "54").Checkpoint()
        .Says(Eva, {"57", "58"})
        .Until({ArrivalIn("LP 104-2")}),
    Step(56, "55").Checkpoint()
        .Says(Eva, {"58.1"})
        .Until({DockingAt("Mark-01 Outpost")}),
    Step(57, "56").Checkpoint()
        .Says(Eva, {"59"}).Says(Anger, {"60"}).Says(Eva, {"61"}).Says(Anger, {"63"}).Says(Eva, {"64"})
        .Says(Anger, {"65"}).Says(Eva, {"66"}).Says(Anger, {"67"}).Says(Eva, {"68"})
        .Until({ArrivalIn("Wolf 851")}),
    Step(58, "57").Checkpoint()
        .Says(Eva, {"69", "70"})
        .Until({DockingAt("New Horizon")}),
    Step(59, "58").Checkpoint()
        .Says(Eva, {"71"}).Says(RT01, {"72"}).Says(Eva, {"73"}).Says(RT01, {"74", "75", "77"}).Says(Eva, {"78"})
        .Says(RT01, {"79"})
        .Offers(ColtanJob()).Sells(miningKit)
        .Until({BUTTON_CLICK_ACCEPT_STORY_MISSION}),
    Step(60, "59")
        .Sells(miningKit)
        .Until({BUTTON_GET_STORY_REWARD}),
    Step(61, "60").Checkpoint()
        .Says(RT01, {"81"}).Says(Eva, {"82"}).Says(RT01, {"83", "84", "85", "86", "87"}).Says(Eva, {"88"})
        .Says(RT01, {"89"})
        .Until({ArrivalIn("Zeta Aquilae")}),
    Step(62, "61").Checkpoint()
        .Says(RT01, {"90", "91"}).Says(Eva, {"92"}).Says(RT01, {"93"}).Says(Eva, {"94"}).Says(RT01, {"95"})
        .Says(Eva, {"96"})
        .Until({ArrivalIn("Altair")}),

    // The aliens attack
    Step(63, "62")
        .Says(Trask, {"97"}).Shouts(Eva, {"98"}).Says(Trask, {"99"}).Shouts(Eva, {"100"}).Says(Trask, {"101"})
        .BringsEnemy("JackTraskName", ShipType::KLA8M, ShipLevel::Level4)
        .Until({Destroyed("JackTraskName")}),
    Step(64, "63").Checkpoint()
        .Says(Eva, {"102", "103"})
        .Until({DockingAt("Manson Orbital")}),
    Step(65, "64").Checkpoint()
        .Says(Evans, {"104"}).Says(Eva, {"105"}).Says(Evans, {"106"}).Says(Eva, {"107"}).Says(Evans, {"108", "109"})
        .Says(Eva, {"110", "111"})
        .Until({BUTTON_ACTION_WARP_BEGIN}),
    Step(66, "65").Checkpoint()
        .Says(Eva, {"112", "113"})
        .Until({DockingAt("Mark-01 Outpost")}),

    // Black Sol
    Step(67, "66").Checkpoint()
        .Says(Eva, {"114"}).Says(Anger, {"115"}).Says(Eva, {"116"}).Says(Anger, {"117", "118", "119", "120"})
        .Says(Eva, {"121"})
        .Until({ArrivalIn("Black Sol")}),
    Step(68, "67")
        .Shouts(Eva, {"123"}).Shouts(RT01, {"124"}).Shouts(Eva, {"125"}).Shouts(RT01, {"126"}).Shouts(Eva, {"127"})
        .Shouts(RT01, {"128"})
        .BringsEnemy("EvilRoboUnknowName", ShipType::CARDINAL, ShipLevel::Level5)
        .Until({Destroyed("EvilRoboUnknowName")}),
    Step(69, "68").Checkpoint()
        .Says(Eva, {"129", "130", "131"})
        .Until({BUTTON_ACTION_SHOW_STATION_MENU}),
    Step(70, "69").Checkpoint()
        .Says(Eva, {"132", "133"})
        .Until({BUTTON_ACTION_WARP_BEGIN}),
    };
}
// clang-format on

}  // namespace

// Runs the chapters and joins their steps into one list, checking the numbering on the way. A
// mistake in the script throws `logic_error`, a place missing from the galaxy `runtime_error`; in
// either case no partial story is returned. Only `part` is kept of a step, so from here on its
// position in the list stands for its number.
Ref<StorySteps> MainStory::Build() {
    auto steps = makeRef<StorySteps>();
    // The order matters: the tutorial must supply its 35 steps first for the campaign's first
    // number, 35, to fit. A new chapter has to be listed here and take up the count where the one
    // before it ends.
    for (const auto chapter : {Tutorial, Campaign}) {
        for (Step& step : chapter()) {
            // Before the push, the size is the index that this step will get. If step 12 were left
            // out, step 13 would meet a size of 12 and throw.
            if (step.number != std::ssize(*steps)) throw std::logic_error("A story step is not where its number says");
            // The chapter's vector is a temporary that lives only for this loop, so its parts can
            // be moved out instead of copied.
            steps->push_back(std::move(step.part));
        }
    }
    // Catches what the check in the loop cannot: with the last step, 70, left out, the remaining
    // numbers would still all fit, but the list would be one short. `StepCount` must therefore
    // change along with the script.
    if (std::ssize(*steps) != StepCount) throw std::logic_error("The story has another number of steps than it says");
    return steps;
}
