#pragma once

#include <memory>

#include "platform/Application.h"

class Runtime;
class SdlFonts;
class Stage;
union SDL_Event;

/// The game in a desktop window.
class SdlWindow : public Application {
public:
    /// Throws std::runtime_error when there is no display.
    SdlWindow(SdlFonts& fonts, const std::string& title);
    ~SdlWindow() override;

    /// The user's data folder for this game, which is created if need be, and the folder of the executable.
    /// Both end in "/"; they throw std::runtime_error when there is none.
    static std::string dataFolder();
    static std::string executableFolder();

    /// The loop. It returns after `exit`, when the window is closed, and on SIGINT and SIGTERM.
    void run(Runtime& runtime);

    void keepAwake() override;
    void minimise() override;
    void exit() override { exiting = true; }
    void callPageScript(const std::string& function, const std::string& argument) override;
    std::string clipboard() override;
    void setClipboard(const std::string& text) override;
    void setTextInput(std::optional<Rect> caret) override;

private:
    struct Display;

    void openInBrowser(const std::string& url) override;
    void handle(const SDL_Event& event, Stage& stage);
    void handleWindowChange(int change);
    /// For when the window has lost what it showed.
    void repaintAll();
    void setActive(bool isActive);
    void drawIfChanged(Stage& stage);

    std::unique_ptr<Display> display;
    std::optional<Rect> textCaret;
    bool exiting = false, active = true, needsRepaint = true;
};
