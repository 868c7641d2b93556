/*
 * Keeps the exploration record of one star system. CheckMappedPlanets passes bodies that come
 * within reach to Discover, and a finished scan arrives at OnPlanetScanCompleted; both mark the
 * body in the save's record, may add to its value and tell the pilot. SetSystem has to come first,
 * because the record and the distance from Sol are looked up by the seed it stores, and
 * systemPlanets must hold the same system's bodies. A body's index there also picks its bit in the
 * record, so the order must be the same on each visit.
 */
#include "rules/flight/SystemSurvey.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/StringSupport.h"
#include "rules/common/globalSettings.h"
#include "rules/common/lang.h"
#include "rules/galaxy/GalaxyFrame.h"
#include "rules/galaxy/PlanetType.h"
#include "rules/save/Achievements.h"
#include "rules/save/Save.h"

namespace {

constexpr int kMaskBits = 32;
// The habitable band, in kelvin. A discovery counts its bounds in and a scan does not.
constexpr int kHabitableFrom = 273;
constexpr int kHabitableTo = 353;

std::uint32_t BitOf(int index) {
    // The unsigned 1 lets index 31 use the top bit without producing a negative number.
    return 1U << (index % kMaskBits);
}

/// Quests ask for scans of these two, however well known they are.
bool IsAlwaysScannable(const PlanetConfig& body) {
    return body.fullName == "Tetra" || body.fullName == "R CrA A2";
}

void ShowEarnings(int credits, const std::string& remark = {}) {
    ShowMessage(joined({"+" + StringSupport::PriceAddDots(credits, " CR"), remark}), 4, TextColor::Green, "scanMoney");
}

void ReportScanToTasks(const PlanetType& type) {
    bus.emit(Events::DAILY_TASK_EVENT, DailyEvent{DailyTaskType::PlanetExplorer, 1});
    // The kinds are not matched against the body here: each of the three gets the event, with the
    // type's name along with it.
    for (const auto* kind : {ExpeditionType::PlanetHunter, ExpeditionType::StarHunter, ExpeditionType::LifeSearcher}) {
        bus.emit(Events::EXPEDITION_TASK_EVENT, ExpeditionEvent{kind, 1, type._typeName});
    }
}

}  // namespace

int SystemSurvey::Progress::Percent() const {
    // A system with nothing but belts has nothing to map, and would divide by zero.
    if (total_to_map == 0) return 0;
    // The cast keeps the fraction: 2 of 3 gives 66.7 and so 67, where whole numbers would give 0.
    return std::min(100, toInt(roundHalfUp(static_cast<double>(mapped) / total_to_map * 100)));
}

void SystemSurvey::SetSystem(std::uint32_t seed) {
    systemSeed = seed;
    // Called for its effect on the save; the id it returns is not kept, as later uses ask again.
    Game::save->_scan.GetDataId(seed);
}

void SystemSurvey::SetStarsDiscovered() const {
    for (const PlanetConfig* body : systemPlanets) {
        // Marks kinds of star, not bodies: the system's own record stays as it was and nothing is
        // paid.
        if (!body->type->IsStar()) continue;
        if (body->type == PlanetType::StarPreon) Game::CloudAchives->Unlock(Achievement::ItExists);
        if (body->type == PlanetType::StarN_Quark) Game::CloudAchives->Unlock(Achievement::AmazingStar);
        Game::save->_extra.SetStarDiscover(body->type->index);
    }
}

SystemSurvey::Progress SystemSurvey::CheckMappedPlanets(engine::Point ship, int scannerDistance) const {
    Progress progress;
    // The loop ends at the first null, which Body returns past the last index.
    for (int index = 0; PlanetConfig* body = Body(index); ++index) {
        // A belt is left out of the count but still uses up its index, so the bits of the bodies
        // after it do not shift.
        if (body->type->IsBelt()) continue;
        ++progress.total_to_map;
        const int distance = toInt(engine::distance(ship, {body->x_real, body->y_real}) / screen::systemScale);
        if (body->discovered) {
            ++progress.mapped;
        } else if (distance < scannerDistance || body->type->IsStar()) {
            // The body is not added to mapped until the next call. A first visit to one star and
            // three planets returns 0 of 4, even though the star is discovered during that call.
            Discover(*body, index);
        }
    }
    return progress;
}

void SystemSurvey::Discover(PlanetConfig& body, int index) const {
    const PlanetType& type = *body.type;
    if (&type == PlanetType::planetEarth) Game::CloudAchives->Unlock(Achievement::AlmostLikeHome);
    if (&type == PlanetType::planetAmmonia) Game::CloudAchives->Unlock(Achievement::ThereCouldBeLifeHere);
    // Set before the event, so that listeners find the body discovered, and before the check of
    // the index, so that a body without a bit is not announced again on the next call.
    body.discovered = true;
    bus.emit(Events::SYSTEM_OBJECT_DISCOVERED, joined({body.shortName, " ", body.fullName, " ", type.Name()}));

    // The record has no bit for a later body, which would otherwise pay on every visit.
    if (index >= kMaskBits) return;
    Record().discovered |= BitOf(index);
    if (type.IsStar()) {
        Game::save->_extra.SetStarDiscover(type.index);
    } else {
        Game::save->_extra.SetPlanetDiscover(type.index);
    }
    const bool habitable = type.tempFrom >= kHabitableFrom && type.tempTo <= kHabitableTo;
    const int worth = habitable ? type.costLifeZone : type.costDisc;
    // Unlike a scan, a discovery is paid at whatever distance from Sol.
    AddValue(worth);
    ShowEarnings(worth, habitable ? " " + text("HabitableZoneInfo") : "");
}

bool SystemSurvey::IsScanned(int index) const {
    // An index without a body counts as scanned, and is tested first so that no bit is looked up
    // for it.
    return !Body(index) || (Record().scanned & BitOf(index)) ||
           DistanceFromSol() < globalSettings::distFromSolToDiscover;
}

bool SystemSurvey::CanScan(int index) const {
    const PlanetConfig* body = Body(index);
    return body && (!IsScanned(index) || IsAlwaysScannable(*body));
}

void SystemSurvey::OnPlanetScanCompleted(int index) const {
    const Ref<PlanetConfig> body = Body(index);
    if (!body) return;
    const PlanetType& type = *body->type;
    Record().scanned |= BitOf(index);
    // With the bounds left out, a type of exactly 273 to 353 kelvin earns costLifeZone when
    // discovered but costDisc when scanned.
    const bool habitable = type.tempFrom > kHabitableFrom && type.tempTo < kHabitableTo;
    const int worth = habitable ? type.costLifeZone : type.costDisc;
    // A scan near Sol, or of a type worth nothing, is still recorded and announced, but brings no
    // credits and does not count for the tasks.
    const bool pays = worth > 0 && DistanceFromSol() > globalSettings::distFromSolToDiscover;
    if (pays) AddValue(worth);

    // Sent ahead of the return for unpaid scans, so a quest hears of its body even close to Sol.
    SendAction(ButtonNames::BUTTON_ACTION_SCAN_PLANET_ + body->fullName);
    SendAction(ButtonNames::BUTTON_ACTION_SCAN_PLANET_TYPE_ + type._typeName);
    PlayCue(SoundCue::infoSound);
    ShowMessage(text("PlanetScanMessageCompleted"), 3, TextColor::Blue, "scanCompleted");
    if (!pays) return;
    ShowEarnings(worth);
    ReportScanToTasks(type);
}

PlanetConfig* SystemSurvey::Body(int index) const {
    return index >= 0 && index < std::ssize(systemPlanets) ? systemPlanets[index].get() : nullptr;
}

int SystemSurvey::systemScanDataId() const {
    return Game::save->_scan.GetDataId(systemSeed);
}

VisitedStarSystem& SystemSurvey::Record() const {
    // The reference is for immediate use, since the record can move. An id without a record makes
    // at() throw.
    return Game::save->_scan.FreshData.at(systemScanDataId());
}

double SystemSurvey::DistanceFromSol() const {
    const SystemInfo star = GalaxyFrame::GetStarInfoById(systemSeed);
    // Only the star's cell goes into the distance, so all systems of one cell fall on the same
    // side of the limit.
    return GalaxyFrame::CellDistanceFromSol(static_cast<int>(star.secX), static_cast<int>(star.secY));
}

void SystemSurvey::AddValue(int credits) const {
    // The values are kept apart from the records, under the same id.
    Game::save->_scan.FreshDataValue.at(systemScanDataId()) += credits;
}
