// The galaxy without its picture: the stars of each cell, the named sectors, where the player is, which star is
// selected and the route between them. The load step creates the one instance after the world and calls `Init`;
// the map's view draws this state, follows the signals and serves the one-frame requests.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Numbers.h"
#include "engine/core/Signal.h"
#include "rules/galaxy/GalaxyFrame.h"
#include "rules/galaxy/RoutePoint.h"

class ShipInfo;
struct RealStar;
/// What the chart keeps of its pictures.
struct ChartTables;

/// The two halves of a generated star's name, which its number follows: "Zone Eg-Bd D".
struct SectorName {
    std::string zone;
    std::string sector;
};

class GalaxyMap : public GalaxyFrame {
public:
    inline static GalaxyMap* _instance = nullptr;

    /// Whether a jump is requested, charging or under way. Wired at start-up.
    inline static std::function<bool()> isJumping = [] { return false; };

    /// One-frame requests, which the view's frame step clears.
    inline static bool zoomIn = false, zoomOut = false, calcPath = false, addPoint = false, visibleChange = false;
    /// Whether the map is shown in place of the flight view.
    inline static bool visibility = true;
    /// The badge filters: a market category key and a faction key, or empty.
    inline static std::string goodsFilter, factionFilter;

    GalaxyMap();
    ~GalaxyMap();
    GalaxyMap(const GalaxyMap&) = delete;
    GalaxyMap& operator=(const GalaxyMap&) = delete;

    /// Charts the galaxy if need be, makes the star nearest to the saved position the current one and announces it
    /// with `MAP_CURRENT_POINT`, on which the world builds its first system before this call returns.
    void Init(double secXf, double secYf);

    // The star population.

    /// Each cell's star density, each cell's zone as an index into `zoneColours` (the zone picture has a
    /// couple of thousand colours, so this takes half the memory of the colours themselves), and the galaxy picture's
    /// colour for each 8 x 8 block, row by row.
    inline static std::vector<uint8_t> densityMap;
    inline static std::vector<uint16_t> zoneMap;
    inline static std::vector<uint32_t> zoneColours;
    inline static std::vector<uint32_t> bgBrightnessMap;
    /// The zone colour of a cell on the map.
    static uint32_t ZoneAt(int cellX, int cellY);

    /// Builds the sectors, the nebulae and the landmarks from their files, and the three tables from the images in
    /// the assets folder. Once per run; reseeds `Rndm`.
    static void Chart(const nlohmann::json& sectors, const nlohmann::json& nebulae, const nlohmann::json& landmarks,
                      const std::string& assetsFolder);
    /// The same from the loaded assets, unless it has been done.
    static void EnsureCharted();
    /// Starts reading the chart's pictures in the background, so that the chart, which needs them first, finds them
    /// read. Reading them is most of its time.
    static void ReadChartPicturesAhead(const std::string& assetsFolder);
    static bool IsCharted() { return !densityMap.empty(); }
    /// A cell's catalogue stars and then its generated ones, the same each time; none off the map. Reseeds `Rndm`.
    static std::vector<MarkerInfo> GetStars(int cellX, int cellY);
    /// The catalogue stars that the map shows in a cell.
    static std::vector<RealStar*> GetRealStars(int cellX, int cellY);
    /// 0 to 255; 0 off the map.
    static int DensityAt(int cellX, int cellY);
    /// Red + green + blue of the galaxy picture around a map pixel, 0 to 765.
    static unsigned BrightnessAt(int pixelX, int pixelY);

    // The sectors: 12 slots of 30 degrees around Sol by 8 rings, indexed slot * 8 + ring.

    static constexpr int ZoneLen = 10000;  ///< A ring's width in light years.
    static constexpr double ZoneAngle = kPi / 6;
    inline static std::vector<std::string> Sectors;
    /// Each sector's centre pixel, from which its codes are measured.
    inline static std::vector<int> SectorsX, SectorsY;

    /// Fills the sector tables; sectors beyond the given names are called "Sector-" and their index.
    static void GenSectors(std::vector<std::string> names);
    static int GetSectorID(int pixelX, int pixelY);
    static SectorName GetSecName(int pixelX, int pixelY);

    // The focus and the selection.

    Ref<RoutePoint> PointCurrent;
    /// Each selection overwrites this one object, so keep a `Clone` of it.
    Ref<RoutePoint> PointSelected;
    /// The map point at the centre of the view, and the cell around which stars are listed.
    double xx_float = startX, yy_float = startY;
    int xx = startX, yy = startY;
    /// The stars of the 4 x 4 cells around the focus, in the order in which their cells came into view.
    std::vector<MarkerInfo> starsInView;
    /// The ids of those cells.
    std::vector<int> GeneratedSectors;

    /// Brings the focus to rest on a map point, lists the cells around it and selects the nearest star.
    void FocusOn(double pixelX, double pixelY);
    /// `FocusOn`, and the view is told to show the point at full zoom.
    void MoveToPoint(double pixelX, double pixelY);
    /// `MoveToPoint` to the star of that name, if it is in view.
    void SelectStarByName(std::string_view name);
    /// Light years from Sol to the selected star's cell.
    double distFromSol() const;

    /// `starsInView` has changed: cells have come and gone.
    Signal<> starsChanged;
    /// The nearest star has been selected; the argument says whether it is another than before.
    Signal<bool> starSelected;
    /// `MoveToPoint` has set the focus and made its selection.
    Signal<> movedToPoint;

    // The route.

    /// One list for the whole run, changed in place; `ROUTE_CHANGED` refers to it.
    Route route;

    /// Clears `calcPath` and `addPoint` and serves them, unless the player has no ship or is jumping.
    void ServeRouteRequests();
    /// Plans a route from the current system towards the selected star and announces it.
    void calculatePath();
    /// Appends the selected star if it is within reach, or removes it if it ends the route already.
    void addNextRoutePoint();
    /// Makes the route one jump from `from` to `to`, without announcing it: for gates, respawns and reloads.
    void SetDirectRoute(Ref<RoutePoint> from, Ref<RoutePoint> to);
    /// Sends `ROUTE_CHANGED`.
    void AnnounceRoute();
    /// The player's jump range with a full tank, in map pixels; nothing before the first `SHIP_INFO`.
    std::optional<double> JumpRange() const;
    /// How far, in map pixels, a point added by hand may lie from `from`.
    double ManualReach(const RoutePoint& from) const;

    /// A request or a change of the ship's mass has touched the route, which needs drawing again.
    Signal<> routeEdited;
    /// A point added by hand was out of reach.
    Signal<> routePointRefused;

private:
    static void makeDistributionMap(ChartTables tables);
    void ListStarsInView();
    void FindSelection();
    void OnWarped();
    void OnShipRecalc();

    Ref<ShipInfo> shipInfo;  ///< The player's, as last announced.
    Subscriptions subscriptions;
};
