/*
 * Passes an address on to the platform's browser call only if `Url::isWeb` accepts it.
 */
#include "platform/Application.h"

#include "platform/io/Log.h"
#include "platform/io/Url.h"

void Application::openPage(const std::string& url) {
    if (Url::isWeb(url)) {
        openInBrowser(url);
    } else {
        Log::warning("refused to open an address that is neither http nor https");
    }
}
