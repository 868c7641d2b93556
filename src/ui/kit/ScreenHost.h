// A full-screen window that shows one screen of its table at a time. The in-game hosts are made once with the world
// and then only shown and hidden; while hidden they rest on their root, the first screen of the table.
#pragma once

#include <string_view>
#include <vector>

#include "engine/widgets/Navigator.h"

class ScreenHost : public engine::Control {
public:
    /// Shows the host and moves from the root to that screen, which is initialised when the call returns. If the host
    /// is already on another screen, it stays there.
    virtual void Open(std::string_view id);
    /// Returns to the root and hides.
    virtual void Close();

    engine::Navigator& navigator() const { return *_navigator; }

protected:
    explicit ScreenHost(std::vector<engine::ScreenRoute> routes, double crossFadeSeconds = 0);

    void initialize() override;
    void arrange(const engine::Rect& content) override;

private:
    Ref<engine::Navigator> _navigator;
};
