/*
 * Runs one dialog line at a time through sliding in, typing, staying and sliding out. `SetDialog`
 * prepares the line and places the board above the screen, and `Update` then moves it along on
 * each call. `_isOpened` and `_isHiden` select the stage: neither set means sliding, in the
 * direction that `y_destination` gives. The board registers itself with `DialogManager`, and
 * reports the end of a line with `DIALOG_PANEL_HIDE`.
 */
#include "ui/dialog/DialogBoard.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/assets/TextureAtlas.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/input/Touch.h"
#include "engine/text/TextLayout.h"
#include "rules/common/CharacterType.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "ui/dialog/DialogButton.h"
#include "world/render/Text.h"
#include "world/sound/SoundLite.h"

using namespace engine;

namespace {

constexpr int Margin = 5;
constexpr int kFontSize = 9;
constexpr int kHeaderHeight = 12;
constexpr int kButtonGap = 10;
constexpr Color kHeaderColor = 0xFFFF9900;
/// The width that a line is wrapped for allows this much for each column.
constexpr double kColumnWidth = 6.5;
// Halving the distance would take very long to reach the goal exactly, so the slide ends this
// close to it.
constexpr double kSnapDistance = 0.05;
constexpr int symbolsPerSec = 15;
constexpr double kUntilTapped = -1;
/// Seconds of reading time given back to a player who skips the typing.
constexpr double kSkipBonus = 5;

/// Chinese characters are twice as wide as letters.
int Columns(std::u32string_view characters) {
    constexpr char32_t kFirstWideCharacter = 0x2E80;
    int columns = 0;
    for (const char32_t character : characters) columns += character >= kFirstWideCharacter ? 2 : 1;
    return columns;
}

}  // namespace

DialogBoard::DialogBoard()
    : _portraitWidth(toInt(screen::minSide / 5.0 * (320.0 / Main::screenWidthDefault))),
      _portraitHeight(200 * _portraitWidth / 160) {
    _background = add<Quad>(2.0 * screen::width, _portraitHeight + 2 * Margin + 15 + Main::SHIFT_TOP, 0xFF000000);
    // Twice the screen's width and shifted left by half of it, the ground reaches beyond both
    // edges.
    _background->x = -screen::width / 2.0;
    _background->setAlpha(0.8);
    _background->onTouch([this](TouchEvent& event) {
        event.stopPropagation();
        const Touch* touch = event.touch(*_background, TouchPhase::Ended);
        if (touch && !touch->cancelled) onTap();
    });

    _portrait = add<Image>();
    _portrait->setPosition(Margin + Main::SHIFT_LEFT, Margin + Main::SHIFT_TOP);
    _portrait->touchable = false;

    const int fontSize = kFontSize + Main::ConsoleFontSizePlus;
    const double textX = 2 * Margin + _portraitWidth + Main::SHIFT_LEFT;
    _header = add<Text>("", fontSize, kHeaderColor, HAlign::Left, Main::Console2_name);
    _header->setPosition(textX, Margin + Main::SHIFT_TOP);
    _body = add<Text>("", fontSize, 0xFFFFFFFF, HAlign::Left, Main::Console2_name);
    _body->setPosition(textX, 2 * Margin + kHeaderHeight + Main::SHIFT_TOP);

    for (Ref<DialogButton>& button : _buttons) {
        button = add<DialogButton>(screen::width - 3 * Margin - Main::SHIFT_LEFT - Main::SHIFT_RIGHT);
        button->x = Margin + Main::SHIFT_LEFT;
    }

    y = y_destination = y_Hide = -_background->height() - 2;
    DialogManager::board = this;
}

DialogBoard::~DialogBoard() {
    Resign();
}

void DialogBoard::disposing() {
    Resign();
}

// Runs on disposal and again in the destructor, where it then finds nothing to do. A newer board
// that has taken over the registration keeps it.
void DialogBoard::Resign() {
    if (DialogManager::board != this) return;
    DialogManager::board = nullptr;
    _isOpened = false;
}

// Goes through the text in unbreakable pieces and starts a new line before a piece that would not
// fit. With 10 columns, "hello big world" reaches column 10 after "big ", so "world" moves down
// and the blank before the break is dropped. A piece longer than a whole line is not split.
std::string DialogBoard::Wrap(const std::string& text, int lineLength) {
    const std::u32string characters = utf8Decode(text);
    std::u32string wrapped;
    int column = 0;
    for (size_t start = 0, end = 0; start < characters.size(); start = end) {
        end = start + 1;
        while (end < characters.size() && !engine::mayBreakBetween(characters[end - 1], characters[end])) ++end;
        const std::u32string_view piece = std::u32string_view(characters).substr(start, end - start);
        // Blanks at the end of a piece may hang over the line's end, so they do not count for the
        // fit. For a piece of blanks only, npos + 1 is 0 and nothing is counted.
        const std::u32string_view printed = piece.substr(0, piece.find_last_not_of(U' ') + 1);
        if (column > 0 && column + Columns(printed) > lineLength) {
            while (wrapped.ends_with(U' ')) wrapped.pop_back();
            wrapped += U'\n';
            column = 0;
        }
        wrapped += piece;
        const size_t newline = piece.rfind(U'\n');
        // A newline in the text itself restarts the count with what follows it.
        column = newline == std::u32string_view::npos ? column + Columns(piece) : Columns(piece.substr(newline + 1));
    }
    return utf8Encode(wrapped);
}

Rect DialogBoard::AnswersOnStage() {
    const auto* board = dynamic_cast<const DialogBoard*>(DialogManager::board);
    if (!board || !board->shown()) return {};
    // Starts without a rectangle, because uniting with an empty one at the origin could stretch
    // the result to the corner.
    std::optional<Rect> all;
    for (const Ref<DialogButton>& button : board->_buttons) {
        if (button->visible) all = all ? all->united(button->stageBounds()) : button->stageBounds();
    }
    return all.value_or(Rect{});
}

void DialogBoard::SetDialog(const DialogText& line) {
    if (!line.character) {
        // A line without a character is not shown; it reports its end at once, with the event that
        // a finished slide out sends.
        bus.emit(Events::DIALOG_PANEL_HIDE);
        return;
    }
    ShowPortrait(*line.character);
    _header->setText(line.Name.empty() ? line.character->ShownName() : line.Name);

    const double textWidth = screen::width - 3 * Margin - _portraitWidth - Main::SHIFT_LEFT - Main::SHIFT_RIGHT;
    // Lines are counted in columns of 6.5 units, but a wider font would run past the screen's edge.
    const double column = std::max(kColumnWidth, engine::measureText("0", _body->text_field->format()).x);
    // A width of 234 with columns of 6.5 gives 36 columns.
    TextToPrint = Wrap(line.text, toInt(textWidth / column));
    TextToPrintLen = utf8Length(TextToPrint);
    // Needs the wrapped text, and sets the `y_Hide` from which the slide starts below.
    FitToText();
    _typed = 0;
    timeSpentToPrint = 0;
    _timeToStayOpened = line.showTimeSec;

    const std::vector<DialogOption> answers = line.Answers();
    hasOptions = !answers.empty();
    for (const DialogOption& answer : answers)
        _buttons.at(answer.place)->SetText(answer.label, answer.id, line.questID);

    _isOpened = false;
    _isHiden = false;
    y = y_Hide;
    y_destination = 0;
    Game::SoundManager->play_effect(EffectsSound::dialogShow);
}

void DialogBoard::ShowPortrait(const CharacterType& character) {
    _portrait->setTexture(Game::VECTOR_SPRITES_CHARS->texture(character.GetImage()));
    _portrait->setSize(_portraitWidth, _portraitHeight);
}

void DialogBoard::FitToText() {
    // The whole text is set for a moment, only to measure its height; the typing starts from an
    // empty body.
    _body->setText(TextToPrint);
    const double content = std::max<double>(_body->height() + kHeaderHeight, _portraitHeight);
    const double height = std::min<double>(content + 2 * Margin + Main::SHIFT_TOP, screen::height);
    _body->setText("");

    _background->setHeight(height);
    y_Hide = -height;
    // The answers stand below the ground, so they do not leave the screen with it: at height 120
    // the first is at 130, and still at 10 when the board's y is -120. `Hide` has to make them
    // invisible for that reason.
    double buttonY = height + 2 * Margin;
    for (const Ref<DialogButton>& button : _buttons) {
        button->y = buttonY;
        buttonY += button->height() + kButtonGap;
    }
}

void DialogBoard::Update(double dt) {
    // When the slide arrives in this call, the typing begins in the same call.
    if (!_isHiden && !_isOpened) Slide();
    if (_isOpened) Type(dt);
}

void DialogBoard::Slide() {
    // Halves the remaining distance on each call, whatever the time step: from 120 away it arrives
    // after 12 calls.
    y += (y_destination - y) / 2;
    if (std::abs(y_destination - y) > kSnapDistance) return;
    y = y_destination;
    // A goal of 0 is the open position; any other is `y_Hide`. The event waits until the board is
    // fully up, not until `Hide` is called.
    if (y_destination == 0) {
        _isOpened = true;
        _openedSec = 0;
    } else {
        _isHiden = true;
        bus.emit(Events::DIALOG_PANEL_HIDE);
    }
}

void DialogBoard::Type(double dt) {
    timeSpentToPrint += dt;
    // Counts from the total time, so a slow frame catches up: after 3 seconds 45 characters are
    // due, or all of a shorter text.
    const size_t due = std::min<size_t>(toUint(timeSpentToPrint * symbolsPerSec), TextToPrintLen);
    if (due > _typed) {
        _typed = due;
        _body->setText(utf8Substr(TextToPrint, 0, _typed));
        Game::SoundManager->playOrContinue_effect(EffectsSound::textReadout);
    }
    if (_typed < TextToPrintLen) return;

    // Zero means that the text has only just become complete, so the typing sound is stopped once.
    if (_openedSec == 0) Game::SoundManager->stop_effect(EffectsSound::textReadout);
    _openedSec += dt;
    // A line with answers does not close by time, however long it stays.
    if (_timeToStayOpened != kUntilTapped && _openedSec > _timeToStayOpened && !hasOptions) Hide();
}

void DialogBoard::Hide() {
    if (_isHiden) return;
    // Only turns the board round; `Slide` sets `_isHiden` on arrival. Clearing `_isOpened` is what
    // lets `Update` slide again, and a call during the slide in works as well.
    y_destination = y_Hide;
    _isOpened = false;
    for (const Ref<DialogButton>& button : _buttons) button->visible = false;
    Game::SoundManager->stop_effect(EffectsSound::textReadout);
}

void DialogBoard::onTap() {
    // Taps during either slide do nothing.
    if (!_isOpened) return;
    if (_openedSec == 0) {
        // With `_typed` at the full length, `Type` no longer replaces the text, although fewer
        // characters are due by time, and begins to count the reading time.
        _typed = TextToPrintLen;
        _body->setText(TextToPrint);
        _timeToStayOpened += kSkipBonus;
    } else if (!hasOptions) {
        Hide();
    }
}
