#include "engine/platform/Application.h"

#include "engine/core/Game.h"

#include <QStringList>

namespace kavo::Application {
namespace {

struct Host {
    Browser browser = [](const QUrl&) { return false; };
    bool runsInBackground = false;
};

} // namespace

QString Version() {
    return KAVO_VERSION;
}

bool OpenUrl(const QString& address) {
    // A page is opened over TLS alone, and an address with a user name could pass for another site.
    const QUrl url(address, QUrl::StrictMode);
    const QStringList schemes = {"https", "market", "itms-apps"};
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || !schemes.contains(url.scheme())) {
        return false;
    }
    return PerGame<Host>().browser(url);
}

void SetBrowser(Browser browser) {
    PerGame<Host>().browser = std::move(browser);
}

bool RunsInBackground() {
    return PerGame<Host>().runsInBackground;
}

void SetRunInBackground(bool runs) {
    PerGame<Host>().runsInBackground = runs;
}

} // namespace kavo::Application
