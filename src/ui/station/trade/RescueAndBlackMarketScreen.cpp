/*
 * Lists the escape pods in the hold with their prices and sells them all at once. One flag picks
 * the PodCounter, which supplies both the wording and the buyer, so the two services share all of
 * the code. Sell() ends with DrawInfo(), which clears the screen and builds it again from what is
 * left.
 */
#include "ui/station/trade/RescueAndBlackMarketScreen.h"

#include "rules/goods/GoodsType.h"
#include "rules/station/EscapePods.h"
#include "ui/station/MarketMenu.h"

using namespace kit;

namespace {

constexpr engine::Color kRarePodColor = 0xD59EFF;
constexpr TextStyle kPodStyle{.align = engine::HAlign::Center, .capitals = true};

/// Who takes the pods, and the language keys in which they speak of it.
struct PodCounter {
    // Passed to EscapePods for the list as well as for the sale, so the prices shown and the sale
    // go by the same buyer.
    PodBuyer buyer;
    const char *title, *price, *total, *button;
};

// clang-format off
constexpr PodCounter kRescueService{PodBuyer::RescueService, "RescueService", "RescuePodReward",   "EscapePodsTotalReward", "RescueGetReward"};
constexpr PodCounter kBlackMarket  {PodBuyer::BlackMarket,   "BlackMarket",   "BlackMarketReward", "EscapePodsTotalPrice",  "BlackMarketSellSlaves"};
// clang-format on

const PodCounter& Counter() {
    // Looked up afresh on each call, so the flag must be set before the screen opens and stay put
    // while it is open.
    return RescueAndBlackMarketScreen::isBlackMarket ? kBlackMarket : kRescueService;
}

}  // namespace

void RescueAndBlackMarketScreen::initialize() {
    setTitle(text(Counter().title));
    setBackButton("MenuReturn", goTo(MarketMenu::SCREEN_SHIP_MODULES_GARAGE_ID));
    setBanner("spaceport");
    DrawInfo();
}

void RescueAndBlackMarketScreen::DrawInfo() {
    const PodCounter& counter = Counter();
    clear();
    append({SectionHeader(text("EscapePods")),
            CaptionRow({text("RescuePodName"), text("RescuePodType"), text(counter.price)}, kPodStyle,
                       "bg_tab_bg_white")});

    const std::vector<EscapePods::Pod> pods = EscapePods::List(counter.buyer);
    // Without pods the screen ends here, with neither total nor button, so there is no way to
    // start an empty sale.
    if (pods.empty()) return append({Padded(30, Line(text("EscapePodsNone"), kPodStyle))});

    for (const EscapePods::Pod& pod : pods) {
        append(ValueRow({pod.occupant, pod.goods->Name(), Price(pod.price)},
                        pod.isRare ? kPodStyle.colored(kRarePodColor) : kPodStyle));
    }
    // The sum and the count come from the same list as the rows above, so they agree with what is
    // shown.
    append({CaptionRow({text(counter.total), text("EscapePodsCount")}),
            ValueRow({Price(EscapePods::Total(pods)), std::to_string(pods.size())}, kValue.sized(12)),
            InCapitals(MainButton(counter.button, [this] { Sell(); }))});
}

void RescueAndBlackMarketScreen::Sell() {
    Play(EffectsSound::button);
    // The reward sound needs a positive sum, but the list is redrawn either way.
    if (EscapePods::SellAll(Counter().buyer) > 0) Play(EffectsSound::missionReward);
    DrawInfo();
}
