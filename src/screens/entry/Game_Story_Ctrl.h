#pragma once

#include "core/window/Screen.h"
#include "toolkit/Func.h"

class Companion;

/// The opening story: the choice of sex, companion and name, then three clips with two scripted fights
/// between them. The choices are kept on the root, since each fight ends in a new story screen.
class Game_Story_Ctrl : public Screen {
public:
    using Screen::Screen;

    static constexpr int kChoicesCode = 1;
    static constexpr int kFirstClip = 1, kLastClip = 3;

    void open() override;
    /// Starts the story from its beginning.
    void update() override;
    /// Shows a story clip. Each but the last leads into the fight of its own number.
    void updateAction(int clip);

private:
    void updateOpen();
    void updateSex();
    void updateServant();
    void updateName();

    MC& rebuildChoice();
    View sexOption(int sex);
    View servantOption(const Companion& companion);
    void addSpeechBar(const std::string& line, Func::Action back, Func::Action next);

    void confirmSex();
    void confirmServant();
    void confirmName();
    void fight(int number);
    void finish();

    /// The intro, the choice or the clip that is showing.
    Layer page{*this};
    Ref<InputSc> currentGameInput;
};
