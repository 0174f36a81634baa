#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <type_traits>

/// Facts about the running program, which is the phone build on every host.
namespace kavo::Application {

QString Version();

inline QString Platform() {
    return "ANDROID";
}

constexpr bool IsMobilePlatform() {
    return true;
}

/// Hands a web or store address to the browser. Anything else, such as a file, is refused with false, and so is an
/// address that the browser could not open.
bool OpenUrl(const QString& address);
/// What opens addresses, and says whether it could; a run has none until then, so that every address fails.
using Browser = std::function<bool(const QUrl&)>;
void SetBrowser(Browser browser);
/// For a browser that cannot tell: every address that it is handed counts as opened.
template <class Opener>
requires std::is_void_v<std::invoke_result_t<Opener&, const QUrl&>>
void SetBrowser(Opener browser) {
    SetBrowser(Browser([open = std::move(browser)](const QUrl& url) mutable {
        open(url);
        return true;
    }));
}

/// Whether frames go on while the player is in another application.
bool RunsInBackground();
void SetRunInBackground(bool runs);

} // namespace kavo::Application
