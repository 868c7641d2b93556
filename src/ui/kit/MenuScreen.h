// The base of the game's full-screen menus; it brings the rest of the kit with it. A host makes a fresh instance for
// every visit and disposes it afterwards, with its content and its listeners. See docs/ui-kit.md.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/EventBus.h"
#include "engine/widgets/PanelScreen.h"
#include "rules/common/lang.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/TapRow.h"
#include "world/sound/EffectsSound.h"

class MenuBackgroundWithImage;

class MenuScreen : public engine::PanelScreen {
protected:
    /// Slate, within the safe area, with a body of full-width items from the top.
    explicit MenuScreen(std::string title = {});
    ~MenuScreen() override;

    /// The title bar's button, on the left or on the right, labelled by a language key. The sound may be null.
    void setBackButton(std::string_view key, kit::Action action, const EffectsSound* sound = EffectsSound::button);
    void setCloseButton(std::string_view key, kit::Action action, const EffectsSound* sound = EffectsSound::button);
    /// The picture behind the top of the body: "market", "menumissions", "service", "spaceport", "discoveries", "bar".
    void setBanner(std::string_view picture);
    void setGap(double gap);
    /// Keeps the body's items in the middle of the screen, well apart and away from its edges.
    void centerBody();

    /// Adds to the end of the body.
    template <class T>
    Ref<T> append(Ref<T> node) {
        return body().append(node);
    }
    void append(const kit::Nodes& nodes) { body().append(nodes); }
    /// Empties the body for drawing it again. The scroll offset stays.
    void clear() { body().disposeChildren(); }

    /// Listens on the bus until the screen is disposed.
    template <class Payload, class Handler>
    void listen(const Event<Payload>& event, Handler handler) {
        keep(bus.on(event, std::move(handler)));
    }

    /// Actions for buttons: one that fires a screen id, and one that calls `leave`.
    kit::Action goTo(std::string_view id);
    kit::Action goAway();
    /// Ends the visit: the host goes back to rest and hides.
    void leave();

    void choose(std::string title, std::string message, std::vector<kit::Choice> choices,
                const kit::AlertStyle& style = {});
    void ask(std::string title, std::string question, kit::Action onYes, const kit::AlertStyle& style = {});
    void tell(std::string title, std::string message, kit::Choice button = {"OkButton"});
    /// Says why something cannot be done, with the error sound. All three are language keys.
    void refuse(std::string_view title, std::string_view reason, std::string_view button = "MissionCompletedGetAnswer");

    void arrange(const engine::Rect& content) override;

private:
    kit::Action keepingAlive(kit::Action action);

    Ref<MenuBackgroundWithImage> banner_;
};
