/*
 * Shows a sliding panel of coloured bars, one per wavelength bin, with a text on either side above
 * them. A touch on the background or a new system leads to FindAndSelectWave, which picks a bin,
 * announces its substances, rewrites the left text and redraws the bars. Raise and Lower only
 * change the destination, and Slide does the moving, so it has to be called repeatedly. The right
 * text goes its own way through SettMapped, which compares a snapshot with the last one shown.
 */
#include "ui/hud/panels/Spectrum.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/input/Touch.h"
#include "rules/common/ButtonNames.h"
#include "rules/common/Events.h"
#include "rules/common/Game.h"
#include "rules/common/Main.h"
#include "rules/common/Rndm.h"
#include "rules/common/lang.h"
#include "rules/goods/GoodsType.h"
#include "ui/hud/HudParts.h"
#include "world/planets/PlanetManager.h"
#include "world/sound/SoundLite.h"

using namespace engine;
using Spectroscopy::Bins;
using Spectroscopy::kBinCount;

namespace {

constexpr double kTextRoom = 20;
constexpr double kTextInset = 10;
constexpr int kEndlessLoops = 9'999'999;
constexpr std::string_view kBlue = "#1c99dc", kGold = "#ffb136";

double LeftMargin() {
    return 0.03 * screen::width;
}

double BarPitch() {
    return (screen::width - 2 * LeftMargin()) / kBinCount;
}

double Jitter() {
    return Rndm::float_(0.9, 1.1);
}

std::string Heading(const std::string& words, std::string_view color) {
    return fmt::format(R"(<font color="{}"><b>{}</b></font>)", color, escapeMarkup(words));
}

std::string Caption(std::string_view key, std::string_view color) {
    const std::string label = asLabel(text(key));
    // Keeps trailing spaces out of the bold part: "Mapped: " is split after 7 characters. For a
    // label that is empty or all spaces, npos + 1 wraps to 0 and the heading is empty.
    const size_t end = label.find_last_not_of(' ') + 1;
    return Heading(label.substr(0, end), color) + label.substr(end);
}

/// The touch, when it is the only one on the screen.
const Touch* SingleTouch(const TouchEvent& event) {
    return event.touches().size() == 1 ? &event.touches().front() : nullptr;
}

}  // namespace

Spectrum::Spectrum(double panelHeight) : heightView(panelHeight), spectrumY(screen::height) {
    y = spectrumY;
    visible = false;
    AddBackground();
    AddCloseButton();
    bars_ = add<LinesBatch>();
    // Lets touches on the bars reach the background, which does the picking.
    bars_->touchable = false;

    const auto addText = [this](HAlign align) {
        auto field = hud::TextLine(screen::width - 2 * kTextInset, hud::ConsoleFormat(9, kWhite, align));
        field->setPosition(kTextInset, 2);
        field->setMarkup(true);
        addChild(field);
        return field;
    };
    waveText_ = addText(HAlign::Left);
    mappedText_ = addText(HAlign::Right);
    // These fill the panel before any data arrives, and need the text fields and bars_ made above.
    // The empty progress matches the default shown_, so SettMapped sees no change until something
    // differs.
    ShowWave(0, " - ");
    ShowProgress({});
    DrawSpectr();
}

void Spectrum::AddBackground() {
    const auto background = hud::Sprite("shadowBot");
    background->setSize(2 * screen::width, heightView);
    background->x = -screen::width / 4.0;
    background->touchable = true;
    background->onTouch([this](TouchEvent& event) {
        const Touch* touch = SingleTouch(event);
        if (!touch) return;
        // A move counts only after a touch that began here, so a finger sliding in from elsewhere
        // picks nothing.
        if (touch->phase == TouchPhase::Moved && !moving) return;
        moving = touch->phase != TouchPhase::Ended;
        FindAndSelectWave(touch->position.x);
    });
    addChild(background);
}

void Spectrum::AddCloseButton() {
    const auto tab = hud::Sprite("spectrumCloseBTN");
    tab->name = "spectrumCloseBTN";
    tab->alignPivot(0.5, 1);
    tab->setScale(0.6);
    // The pivot is the middle of the tab's bottom edge, so the tab stands above the panel and
    // overlaps it by 2.
    tab->setPosition(screen::width / 4.0, 2);
    tab->touchable = true;
    tab->onTouch([this](TouchEvent& event) {
        const Touch* touch = SingleTouch(event);
        if (!touch || touch->phase != TouchPhase::Ended) return;
        Game::SoundManager->play_effect(EffectsSound::button);
        Lower();
    });
    addChild(tab);
}

bool Spectrum::IsRaised() const {
    // Tests the destination, not y, so the answer changes as soon as Raise or Lower is called,
    // while the panel is still moving.
    return spectrumY != screen::height;
}

void Spectrum::Raise() {
    spectrumY = screen::height - heightView;
    Game::SoundManager->play_effect(EffectsSound::scannerBg, kEndlessLoops);
}

void Spectrum::Lower() {
    LowerQuietly();
    Game::SoundManager->stop_effect(EffectsSound::scannerBg);
}

void Spectrum::LowerQuietly() {
    spectrumY = screen::height;
}

void Spectrum::Slide() {
    // Halves the gap on each call, whatever the time passed: on a screen 400 high, a panel of 100
    // rises from 400 to 350, then 325. On the way down the gap never quite closes by halving,
    // hence the margin of 2 for hiding.
    y += (spectrumY - y) / 2;
    visible = y <= screen::height - 2;
}

void Spectrum::SetSpectr(const Spectroscopy::Substances& substances) {
    spectrumAdd = Spectroscopy::LineStrengths(substances);
    FindAndSelectWave(lastX);
}

void Spectrum::FindAndSelectWave(double screenX) {
    lastX = toInt(screenX);
    // On a screen 1000 wide the margin is 30; if there were 47 bins the pitch would be 20, and a
    // touch at 95 would give 65 / 20 = 3.25, bin 3. The clamp gives touches in the margins the
    // first or last bin, as it does for the initial lastX of 0.
    selectedWave = std::clamp(toInt((screenX - LeftMargin()) / BarPitch()), 0, kBinCount - 1);
    const Spectroscopy::Bin& bin = Bins()[selectedWave];
    Spectroscopy::Substances substances = Spectroscopy::SubstancesIn(bin);
    bus.emit(Events::COMPONENTS_SELECTED_CHANGED, substances);

    std::string names;
    for (const CompositionType* substance : substances) names += substance->Name() + "   ";
    ShowWave(bin.wavelength, names);
    DrawSpectr();
}

void Spectrum::DrawSpectr() {
    double peak = 0;
    // The added 1 gives bins without any strength a visible bar and keeps the peak above zero for
    // the division below.
    for (const double strength : spectrumAdd) peak = std::max(peak, (1 + strength) * Jitter());

    const double heightSpectr = heightView - kTextRoom;
    bars_->clear();
    for (int i = 0; i < kBinCount; ++i) {
        const double barX = LeftMargin() + (i + 0.5) * BarPitch();
        // A strength of 3 beside a strength of 0 gives bars in the ratio 4 to 1. Jitter is drawn
        // afresh here, so the tallest bar flickers around the full height and may reach into the
        // text room.
        const double barHeight = (1 + spectrumAdd[i]) / peak * heightSpectr * Jitter();
        bars_->lineStyle(BarPitch() - 1, i == selectedWave ? kWhite : Bins()[i].color);
        bars_->moveTo(barX, heightView);
        bars_->lineTo(barX, heightView - barHeight, {0, 0, 1, 1});
    }
}

void Spectrum::SettMapped(const SystemSurvey::Progress& progress) {
    const Ref<PlanetConfig> belt = PlanetManager::currentAsteroidBelt;
    const Mapped now{progress, PlanetManager::currentAsteroidBeltDistance < 1,
                     belt ? belt->orbitFrom : shown_.beltOrbit};
    // While the panel is down shown_ stays as it was, so a change made meanwhile is still noticed
    // at the first call after raising.
    if (!IsRaised() || now == shown_) return;
    shown_ = now;
    if (now.inBelt && belt) {
        ShowBelt(*belt);
    } else {
        ShowProgress(progress);
    }
}

void Spectrum::ShowWave(unsigned wavelength, const std::string& substances) {
    waveText_->setText(fmt::format("{}{} nm<br>{}{}", Caption("SPSpectrumWave", kBlue), wavelength,
                                   Caption("SPElements", kGold), escapeMarkup(substances)));
}

void Spectrum::ShowProgress(const SystemSurvey::Progress& progress) {
    mappedText_->setText(fmt::format("{}<b>{}%</b><br>{}<b>{}/{}</b> ", Caption("SPMapped", kBlue), progress.Percent(),
                                     Caption("SPBodies", kBlue), progress.mapped, progress.total_to_map));
}

void Spectrum::ShowBelt(const PlanetConfig& belt) {
    const std::vector<double> chances = belt.prop_MaterialsChances();
    std::string lines = Heading(text("SPAstBelt"), kBlue);
    for (size_t i = 0; i < belt._prop_Materials.size(); ++i) {
        const GoodsType* material = belt._prop_Materials[i];
        // Chances run parallel to the materials; at() throws if there are fewer of them.
        lines += fmt::format("<br><b>{} ({}%)</b>", escapeMarkup(material->Name()), toInt(chances.at(i)));
        // Goes out once per material at each rewrite, not on every SettMapped call.
        SendAction(ButtonNames::BUTTON_ACTION_MATERIAL_BELT_ + material->_typeName);
    }
    mappedText_->setText(lines);
}
