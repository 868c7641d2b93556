/*
 * Answers the game services' requests for a view by building a window from what the services hold
 * at that moment. Each request collects its rows in a list, adds a warning if progress is not
 * kept, and passes the list to a shared modal window that sizes and closes itself. The contents
 * are not refreshed while a window is open; a later request builds a new one.
 */
#include "ui/menus/help/ServiceViews.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/services/GameServices.h"
#include "engine/widgets/Overlay.h"
#include "engine/widgets/PanelScreen.h"
#include "engine/widgets/Ranges.h"
#include "rules/common/StringSupport.h"
#include "rules/common/lang.h"
#include "rules/save/Achievements.h"
#include "ui/kit/TapRow.h"
#include "world/sound/EffectsSound.h"

using namespace engine;
using namespace kit;

namespace {

constexpr Size kAchievementsWindow{660, kUnlimited};
constexpr Size kBoardWindow{400, 170};
/// With room for the line that says that nothing won now is kept.
constexpr Size kToldBoardWindow{400, 220};

/// A titled, scrolling window in the middle of the stage. Its button and the Back key close it.
class ServiceWindow : public Modal {
public:
    ServiceWindow(std::string title, Size largest, const Nodes& content) : Modal(kShade), largest_(largest) {
        frame_ = add<LayoutGroup>(Layout::column(), Insets(3));
        frame_->setBackground(theme::plate(theme::Plate::Panel));
        const auto panel = frame_->add<PanelScreen>(std::move(title));
        panel->setPercentHeight(100);
        panel->setRightItem(TextButton("MenuClose", [this] { cancelled(); }));
        panel->body().setLayout(Layout::column(6));
        panel->body().setPadding(8);
        panel->body().append(content);
    }

protected:
    // Takes the largest size that the stage allows and centres it. On a stage of 800 by 480 the
    // achievements window is 660 by 480 with its left edge at 70, its height being unlimited,
    // while the smaller board window is 400 by 170 with its corner at 200, 155.
    void arrange(const Rect& content) override {
        const Point size{std::min(content.width, largest_.width), std::min(content.height, largest_.height)};
        const Point corner = content.center() - size * 0.5;
        frame_->place({corner.x, corner.y, size.x, size.y});
    }
    // The close button calls this too, so both ways out play the same sound and dispose of the
    // window.
    void cancelled() override {
        Play(EffectsSound::button);
        dispose();
    }

private:
    static constexpr double kShade = 0.65;

    Size largest_;
    Ref<LayoutGroup> frame_;
};

// An earned tile is gold with a full icon; an open one is blue, with its icon and description
// faded.
Ref<TapRow> AchievementTile(const Achievement& achievement, bool earned) {
    const auto* state = earned ? TextColorScreens::Gold : TextColorScreens::Blue;
    const auto words = Column({Line(achievement.Name(), {.size = 11, .color = state}),
                               Paragraph(achievement.Description(), {.size = 9, .alpha = earned ? 1 : 0.7})});
    auto tile = makeRef<TapRow>(state, nullptr,
                                Nodes{Icon(SpritePicture("icon_bookmark"), 24, state, earned ? 1 : 0.25), Fill(words)});
    tile->setMinSize({0, 46});
    return tile;
}

/// Said in each view while what is won now would be lost when the game closes.
void TellWhenNotKept(const GameServices& services, Nodes& content) {
    // Adds the line at the end of the list as it stands, so the place of the call among the other
    // rows decides where the warning appears.
    if (!services.keepsProgress()) {
        content.push_back(Padded(4, Paragraph(text("BoardNotKept"), kValue.colored(TextColorScreens::Red))));
    }
}

/// The earned ones come first.
void ShowAchievements(const GameServices& services) {
    Nodes earned, open;
    for (const Achievement* achievement : Achievement::all) {
        const bool unlocked = services.isUnlocked(achievement->_typeName);
        (unlocked ? earned : open).push_back(AchievementTile(*achievement, unlocked));
    }
    const size_t total = earned.size() + open.size();
    const auto progress = makeRef<ProgressBar>(0, total, earned.size());
    progress->setFillColor(TextColorScreens::Gold->_color);
    const auto count = Line(fmt::format("{} / {}", earned.size(), total), kCaption.sized(12));

    // The open tiles continue the same grid rather than start one of their own, so after an odd
    // number of earned tiles the first open one follows directly beside the last of them.
    const auto tiles = Grid(2, earned);
    tiles->append(open);
    Nodes content{Row({Fill(progress), count}, 10, {0, 4})};
    TellWhenNotKept(services, content);
    content.push_back(tiles);
    makeRef<ServiceWindow>(text("AchievementsBtn"), kAchievementsWindow, content);
}

void ShowBoard(const GameServices& services, const Leaderboard& board) {
    Nodes content{Padded(4, Paragraph(board.Description(), kValue)),
                  CaptionRow({text("BoardPilot"), text("BoardBestScore")})};
    // No score yet is told apart from a score of zero: the first shows a text, the second the
    // number.
    const std::optional<int> best = services.bestScore(board._typeName);
    const std::string score = best ? StringSupport::PriceAddDots(*best, "") : text("BoardNoScore");
    content.push_back(ValueRow({services.playerId().value_or(""), score}, kValue.sized(14)));
    TellWhenNotKept(services, content);
    makeRef<ServiceWindow>(board.Name(), services.keepsProgress() ? kBoardWindow : kToldBoardWindow, content);
}

}  // namespace

// The handlers hold the services by reference, so the services must outlive the subscriptions.
void ServeViewsOf(GameServices& services, Subscriptions& subscriptions) {
    subscriptions += services.achievementsViewRequested.on([&services] { ShowAchievements(services); });
    subscriptions += services.leaderboardViewRequested.on([&services](const std::string& id) {
        // An id that matches no board opens nothing.
        for (const Leaderboard* board : Leaderboard::all) {
            if (board->_typeName == id) ShowBoard(services, *board);
        }
    });
}
