#pragma once

#include <array>
#include <string>

#include "engine/display/Container.h"
#include "engine/display/Image.h"
#include "world/story/DialogManager.h"

class DialogButton;
class Text;

/// The panel that slides down from the top of the screen with a portrait, types out a line and offers its answers.
/// It lies above every screen, and serves the dialog queue for as long as it lives.
class DialogBoard : public engine::Container, public DialogView {
public:
    DialogBoard();
    ~DialogBoard() override;

    void SetDialog(const DialogText& line) override;
    void Update(double dt) override;
    void Hide() override;
    void Destroy() override { dispose(); }

    /// Breaks a text into lines of `lineLength` columns where the text layout may break a line: at blanks, and
    /// between Chinese characters. Done beforehand, so that no word jumps to the next line while it is typed.
    static std::string Wrap(const std::string& text, int lineLength);
    /// Where the answers of the line on the board stand on the stage, also while it slides; empty without answers.
    static engine::Rect AnswersOnStage();

private:
    void disposing() override;
    void Resign();
    void ShowPortrait(const CharacterType& character);
    void FitToText();
    void Slide();
    void Type(double dt);
    void onTap();

    const int _portraitWidth;
    const int _portraitHeight;
    Ref<engine::Quad> _background;
    Ref<engine::Image> _portrait;
    Ref<Text> _header;
    Ref<Text> _body;
    std::array<Ref<DialogButton>, 3> _buttons;

    std::string TextToPrint;
    size_t TextToPrintLen = 0;  ///< In characters.
    size_t _typed = 0;
    double timeSpentToPrint = 0;
    double _timeToStayOpened = -1;  ///< Seconds once typed; -1 waits for a tap.
    double _openedSec = 0;          ///< Since the text was complete; 0 while it is typed.
    double y_destination = 0;
    double y_Hide = 0;
    bool hasOptions = false;
};
