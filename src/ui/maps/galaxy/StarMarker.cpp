/*
 * Draws one star of the galaxy map as up to four layers: its picture, a ring for its stations, a
 * badge and a name. The picture and the ring are made once with the marker, the badge is replaced
 * whenever `UpdateBadge` gets a new answer, and the name is made when first needed. The marker
 * sits at the star's map pixel, and its layers are placed around that point.
 */
#include "ui/maps/galaxy/StarMarker.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TextureAtlas.h"
#include "rules/common/Game.h"
#include "rules/common/SystemSafety.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/maps/StarBadge.h"
#include "rules/save/Save.h"
#include "ui/maps/MapParts.h"

using namespace engine;

namespace {

constexpr double kIconScale = 0.06, kRingScale = 0.02, kBadgeScale = 0.09, kLabelScale = 0.12;
/// Keeps the first letter out of the star's glare.
constexpr double kLabelClearance = 1;
constexpr Color kOwnStationRing = 0x000000;

struct BadgeLook {
    const char* picture;
    Color tint = kWhite;
    double scale = 1;
};

BadgeLook LookOf(StarBadge badge) {
    // clang-format off
    switch (badge) {
        case StarBadge::BuysHigh:        return {"marketNormal",   0xFF4F4F};
        // Shares the look of the next case.
        case StarBadge::Buys:
        case StarBadge::Faction:         return {"marketNormal",   0x4FC0FF};
        case StarBadge::Sells:           return {"marketNormal",   0xAAE759};
        case StarBadge::MissionTarget:   return {"missionMarker",  0xFFB525};
        case StarBadge::MissionComplete: return {"missionMarker",  0x91D31F};
        case StarBadge::RatingBattle:    return {"missionMarker",  0x996BE3};
        case StarBadge::Gate:            return {"missionMarker",  0x1EB0FF};
        case StarBadge::Engineer:        return {"engineerMarker", kWhite, 0.7};
        // Badges without a look of their own get the plain, untinted marker.
        default:                         return {"missionMarker"};
    }
    // clang-format on
}

// Levels are told apart by address, not by content. Null and levels not listed here give white.
Color RingColorOf(const SystemSafety* security) {
    if (security == SystemSafety::High) return 0x00FF66;
    if (security == SystemSafety::Medium) return 0x00FFFF;
    if (security == SystemSafety::Low) return 0x0099FF;
    if (security == SystemSafety::Anarchy) return 0xFF0033;
    return kWhite;
}

}  // namespace

StarMarker::StarMarker(MarkerInfo listed) : star(std::move(listed)) {
    // `listed` has been moved from by now, so the body reads `star` instead.
    setPosition(star.x_pixel, star.y_pixel);
    const MapMarkerType& look = *star.star->mapMarker;
    star_img = maps::CenteredImage(assets().atlas("Stars")->texture(look.Name()), kIconScale * look.scale);
    star_img->setAlpha(look.alpha);
    addChild(star_img);
    if (!IsSecret()) AddRing();
}

StarMarker::~StarMarker() = default;

std::array<DisplayObject*, StarMarker::kLayers> StarMarker::layers() const {
    // The picture is always there, but the other three are null until made, so callers must check
    // them.
    return {star_img.get(), stationIcon.get(), marketIcon.get(), txt.get()};
}

/// The map gives nothing away about the story's hidden stations.
bool StarMarker::IsSecret() const {
    return star.Name == "Zeta Aquilae" || star.Name == "Wolf 851";
}

void StarMarker::AddRing() {
    const bool isOwn = star.Name == Game::save->_ownStation._systemName;
    // The star of the player's own station gets a ring even when it lists no stations.
    if (!isOwn && !star.hasStations()) return;
    const bool atWar = star.security == SystemSafety::Conflict;
    stationIcon = maps::Symbol(atWar ? "StarCounturConflict" : "StarCountur", kRingScale);
    // The own station decides the colour even in a war, while the ring's picture still shows the
    // conflict.
    stationIcon->setColor(isOwn ? kOwnStationRing : RingColorOf(star.security));
    addChild(stationIcon);
}

void StarMarker::UpdateBadge() {
    const std::optional<StarBadge> badge = BadgeOf(star);
    // No answer leaves the present badge as it is, whereas `None` goes on to remove it.
    if (!badge || IsSecret()) return;
    removeChild(std::exchange(marketIcon, nullptr));
    if (badge == StarBadge::None) return;

    const BadgeLook look = LookOf(*badge);
    marketIcon = hud::Sprite(look.picture);
    marketIcon->name = "badge";
    marketIcon->setColor(look.tint);
    marketIcon->setScale(kBadgeScale * look.scale);
    // Sits up and to the left of the star, away from the name, which starts to the lower right.
    marketIcon->x = marketIcon->y = -1.3 * marketIcon->width();
    addChild(marketIcon);
}

void StarMarker::MakeLabel() {
    if (txt) return;
    txt = maps::Caption(star.Name, 9);
    txt->setScale(kLabelScale);
    txt->setPosition(kLabelClearance, kLabelClearance);
    // Hidden at first, because `LabelBounds` may make the label just to measure it.
    txt->visible = false;
    addChild(txt);
}

void StarMarker::SetLabelAlpha(double labelAlpha) {
    // An alpha of 0 does not make a label that was never needed; an existing one is hidden below.
    if (!txt && labelAlpha == 0) return;
    MakeLabel();
    txt->visible = labelAlpha > 0;
    txt->setAlpha(labelAlpha);
}

Rect StarMarker::LabelBounds() {
    MakeLabel();
    // Both transforms together give the bounds in the coordinates of the marker's parent, so
    // labels of different markers there can be compared, even while hidden.
    return txt->boundsUnder(transform() * txt->transform());
}
