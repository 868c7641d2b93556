/*
 * Describes a star as lines of coloured markup on a dark plate. `Describe` gathers the facts in a
 * `StarReport` and passes one `Lines` through three helpers, whose order is the order of the text.
 * The joined markup then goes into the text field, and the plate is fitted to the result. Nothing
 * from an earlier star is carried over.
 */
#include "ui/maps/galaxy/InfoPanel.h"

#include <fmt/format.h>

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Strings.h"
#include "rules/career/FactionType.h"
#include "rules/career/MissionCard.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Game.h"
#include "rules/common/StringSupport.h"
#include "rules/common/SystemSafety.h"
#include "rules/common/lang.h"
#include "rules/galaxy/DBs.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/galaxy/RoutePoint.h"
#include "rules/maps/StarReport.h"
#include "rules/modules/Engineer.h"
#include "ui/maps/MapParts.h"

using namespace engine;

namespace {

/// The colours of a line's header and of its value.
struct Inks {
    Color header;
    // A set of inks with one colour uses it for both halves, as `kQuest` does.
    Color value = header;
};
// clang-format off
constexpr Inks kSpecial  {0xA496FB, 0xD7C9E6};
constexpr Inks kMission  {0xA8CD61, 0xDFFFD1};
constexpr Inks kQuest    {0xFFE553};
constexpr Inks kStar     {0xFFB14B, 0xFFF4D1};
constexpr Inks kSecurity {0x7DD9FF, 0xD1F1FF};
constexpr Inks kHeading  {0x998AF5};
constexpr Inks kPlace    {0xD2DAFF};
// clang-format on

/// The panel's text, in markup.
class Lines {
public:
    void Add(Inks inks, const std::string& header, const std::string& value = {}) {
        // No space is put between header and value, so any gap has to come from the strings
        // themselves.
        lines.push_back(Span(inks.header, header) + Span(inks.value, value));
    }
    // An empty line puts two breaks in a row when the lines are joined, which shows as a blank
    // line.
    void AddGap() { lines.emplace_back(); }
    std::string markup() const { return join(lines, "<br>"); }

private:
    static std::string Span(Color color, const std::string& words) {
        // The words are escaped so that a `<` or `&` in a name is not read as markup. The format
        // pads to six digits, which keeps the leading zeros of a colour such as 0x0099FF.
        return fmt::format(R"(<font color="#{:06x}">{}</font>)", color, escapeMarkup(words));
    }

    std::vector<std::string> lines;
};

std::string Upper(std::string_view key) {
    return toUpperCase(text(key));
}

std::string YesOrNo(bool yes) {
    return text(yes ? "YesAnswer" : "NoAnswer");
}

std::string MissionText(const MissionCard& mission) {
    const std::string reward = StringSupport::PriceAddDots(mission.Reward, "CR");
    // A finished mission shows the reward waiting to be collected, an open one its description
    // with the reward in brackets.
    return mission.Complete ? asLabel(text("GetReward")) + reward : mission.Type->_description + " (" + reward + ")";
}

void AddActivities(Lines& lines, const StarReport& report) {
    // The tests are independent, so one star can show several of these lines or none.
    if (report.ratingBattle) lines.Add(kSpecial, Upper("Arena_Event"));
    if (report.mission) lines.Add(kMission, asLabel(Upper("MissionRewardHeader")), MissionText(*report.mission));
    if (report.quest) lines.Add(kQuest, text("QuestOnStation"));
    if (report.engineer) lines.Add(kSpecial, asLabel(Upper("ModMenu")), report.engineer->Character->Name());
}

void AddStar(Lines& lines, const RoutePoint& star, const StarReport& report) {
    lines.Add(kStar, text("PlanetTypeHeader"), star.star->Name());
    lines.Add(kStar, asLabel(Upper("ScoopableStar")), YesOrNo(star.star->fuel));
    lines.Add(kStar, Upper("ExploredHeader"), YesOrNo(report.explored));
    if (star.Nebula) lines.Add(kStar, asLabel(Upper("NebulaInfoHeader")), star.Nebula->Name);
}

void AddPlaces(Lines& lines, const RoutePoint& star, const StarReport& report) {
    // A star without stations gets no security line, and `security` is followed just here, so a
    // star with stations must have one.
    if (!report.stations.empty()) {
        lines.Add(kSecurity, text("SecurityHeader"), toUpperCase(star.security->Name()));
        lines.AddGap();
        lines.Add(kHeading, Upper("StationsHeader"));
    }
    for (const auto& [station, reputation, distance] : report.stations) {
        lines.Add(kPlace, fmt::format("{} [{}] {}% {} ls", station->Name, station->fractionType()->NameShort(),
                                      reputation, distance));
    }
    // Stands outside the test for stations, so a gate is listed even where there are none.
    if (report.gatePartner) {
        lines.AddGap();
        lines.Add(kPlace,
                  fmt::format("{} [{} - {}] ", text("GateOnMap"), text("GatesDestination"), *report.gatePartner));
    }
}

}  // namespace

InfoPanel::InfoPanel()
    : bgImage(add<Image>(Game::MAIN_SPRITES->texture("blackPanel"))), txt(maps::Caption("???", 5, 0xADECFF)) {
    touchable = false;
    bgImage->setNineSlice(Rect{11, 11, 68, 14}, 0.5);
    bgImage->setAlpha(0.7);
    // Without this the font and break tags would appear as words.
    txt->setMarkup(true);
    txt->setPosition(6, 5);
    addChild(txt);
}

InfoPanel::~InfoPanel() = default;

void InfoPanel::Describe(const RoutePoint& star) {
    const StarReport report(star);
    Lines lines;
    AddActivities(lines, report);
    AddStar(lines, star, report);
    AddPlaces(lines, star, report);
    txt->setText(lines.markup());
    // Must follow `setText`, as it measures the new text. The text sits at (6, 5), so the extra 15
    // and 10 leave 9 on the right and 5 below: a text of 100 by 40 gets a plate of 115 by 50. The
    // map view places the panel by its height.
    bgImage->setSize(txt->width() + 15, txt->height() + 10);
}
