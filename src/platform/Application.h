#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"

/// The program as the operating system sees it.
class Application {
public:
    virtual ~Application() = default;

    virtual void keepAwake() = 0;
    virtual void minimise() = 0;
    virtual void exit() = 0;
    /// Opens an http or https address in the browser; any other is refused with a line in the log.
    void openPage(const std::string& url);
    /// Calls a function of the web page that hosts the game, where there is one.
    virtual void callPageScript(const std::string& function, const std::string& argument) = 0;

    virtual std::string clipboard() = 0;
    virtual void setClipboard(const std::string& text) = 0;
    /// Switches the input method on beside `caret` (in layout units), or off.
    virtual void setTextInput(std::optional<Rect> caret) = 0;

    std::function<void()> onActivate = [] {};
    std::function<void()> onDeactivate = [] {};
    /// The program has gone out of sight (true), or has come back (false).
    std::function<void(bool isThrottled)> onThrottle = [](bool) {};
    std::function<void()> onBackKey = [] {};
    /// Another program has started this one with arguments.
    std::function<void(const std::vector<std::string>&)> onInvoke = [](const auto&) {};

private:
    virtual void openInBrowser(const std::string& url) = 0;
};
