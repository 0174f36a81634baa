#pragma once

#include <QString>
#include <QUrl>

#include <functional>

/// Facts about the running program, which is the phone build on every host.
namespace kavo::Application {

QString Version();

inline QString Platform() {
    return "ANDROID";
}

constexpr bool IsMobilePlatform() {
    return true;
}

/// Hands a web or store address to the browser. Anything else, such as a file, is refused with false.
bool OpenUrl(const QString& address);
/// Names what opens addresses; a run has no browser until then.
void SetBrowser(std::function<void(const QUrl&)> browser);

/// Whether frames go on while the player is in another application.
bool RunsInBackground();
void SetRunInBackground(bool runs);

} // namespace kavo::Application
