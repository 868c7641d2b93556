#include "ui/hud/MessagePanel.h"

#include <algorithm>

#include "rules/common/Main.h"
#include "ui/hud/HudParts.h"
#include "ui/kit/Pictures.h"

using namespace engine;

namespace {

constexpr double messageHeight = 20;
constexpr int maxMsg = 3;
constexpr int fontSize = 7;
/// Keeps a wrapped line's letters off the ends of the band.
constexpr double kBandMargin = 8;

/// Sets a line as wide as the screen, centred on the band. A notice of the game's own that is wider than the band is
/// wrapped inside it instead, so that no letter of it stands off the band on the view behind.
void SetLine(TextField& line, const std::string& text, bool wrapsInBand) {
    // A status line is sent again several times a second, mostly as it was.
    if (line.text() == text && !text.empty()) return;
    const double room = screen::width / 2.0 - 2 * kBandMargin;
    const bool wraps = wrapsInBand && measureText(text, line.format()).x > room;
    line.setText(text);
    line.setWordWrap(wraps);
    line.setAutoSize(wraps ? AutoSize::Height : AutoSize::None);
    line.setWidth(wraps ? room : screen::width);
    line.x = wraps ? screen::width / 4.0 + kBandMargin : 0;
}

/// A row for each line of a wrapped text.
double RowHeight(const TextField& line) {
    const int lines = std::max(1, line.numLines());
    return messageHeight + (lines - 1) * line.textBounds().height / lines;
}

}  // namespace

MessagePanel::MessagePanel() : img_bg(add<Image>(kit::InterfacePicture("msg_bar"))) {
    touchable = false;
    img_bg->setPosition(screen::width / 4.0, -2);
    img_bg->setWidth(screen::width / 2.0);
    LayRows();
}

void MessagePanel::AddMessage(const std::string& text, double duration, const TextColor* color,
                              const std::string& type) {
    Add(text, duration, color, type, false);
}

void MessagePanel::AddNotice(const std::string& text, double duration, const TextColor* color,
                             const std::string& type) {
    Add(text, duration, color, type, true);
}

void MessagePanel::Add(const std::string& text, double duration, const TextColor* color, const std::string& type,
                       bool wrapsInBand) {
    const bool isNews = type.empty();
    if (isNews && std::ranges::count(Messages, type, &MessagePanelItem::type) >= maxMsg) {
        delaydMsgs.push_back({text, duration, color});
        return;
    }
    auto item = isNews ? Messages.end() : std::ranges::find(Messages, type, &MessagePanelItem::type);
    if (item == Messages.end()) {
        const auto line = hud::TextLine(screen::width, hud::ConsoleFormat(fontSize, kWhite, HAlign::Center));
        addChild(line);
        item = Messages.insert(isNews ? Messages.end() : Messages.begin(), {line, type});
    }
    SetLine(*item->line, text, wrapsInBand);
    item->line->setColor(color->_color);
    item->duration = duration;
    item->alive = 0;
    LayRows();
}

void MessagePanel::Update(double dt) {
    auto item = Messages.begin();
    for (; item != Messages.end(); ++item) {
        item->alive += dt;
        if (item->alive > item->duration) break;
    }
    if (item == Messages.end()) return;
    item->line->dispose();
    Messages.erase(item);
    LayRows();

    if (delaydMsgs.empty()) return;
    const MessageInfo next = std::move(delaydMsgs.front());
    delaydMsgs.pop_front();
    AddMessage(next.msg, next.duration, next.color);
}

engine::Rect MessagePanel::stageStrip() const {
    return visible && !Messages.empty() ? img_bg->stageBounds() : engine::Rect{};
}

void MessagePanel::LayRows() {
    double top = 0;
    for (const MessagePanelItem& item : Messages) {
        item.line->y = top;
        top += RowHeight(*item.line);
    }
    img_bg->setHeight(top);
}
