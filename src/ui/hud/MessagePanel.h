// A strip of timed, centred text lines. The flight HUD and the planet surface each own one and set its y.
//
// A typed message is a status line: sent again, it is updated in place. An untyped one is news: three show at a time
// and the rest wait.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "rules/common/Payloads.h"

class MessagePanel : public engine::Container {
public:
    MessagePanel();

    /// A line as wide as the screen, whatever its length.
    void AddMessage(const std::string& text, double duration, const TextColor* color, const std::string& type = {});
    /// A typed line of the game's own notices, which is wrapped inside the band where it is wider.
    void AddNotice(const std::string& text, double duration, const TextColor* color, const std::string& type);
    /// Ages the lines; at most one leaves in a call.
    void Update(double dt);
    /// Where the strip of lines lies on the stage; empty while none shows.
    engine::Rect stageStrip() const;
    void Destroy() { dispose(); }

private:
    struct MessagePanelItem {
        Ref<engine::TextField> line;
        std::string type;
        double duration = 0;
        double alive = 0;
    };

    void Add(const std::string& text, double duration, const TextColor* color, const std::string& type,
             bool wrapsInBand);
    void LayRows();

    std::vector<MessagePanelItem> Messages;  ///< Top to bottom.
    std::deque<MessageInfo> delaydMsgs;
    Ref<engine::Image> img_bg;
};
