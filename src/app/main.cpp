#include "app/CommandLine.h"
#include "app/TerminationWatcher.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Game.h"
#include "engine/graphics/Art.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/RasterStore.h"
#include "engine/net/Reachability.h"
#include "engine/platform/Application.h"
#include "engine/scene/QmlHost.h"
#include "engine/scene/Scene.h"
#include "engine/window/GameWindow.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QStandardPaths>
#include <QThreadPool>

#include <cstdio>

int main(int argc, char** argv) {
    // Before the application object, so that the help and a complaint need no display.
    const kavo::CommandLine commandLine = kavo::CommandLine::Parse(QStringList(argv, argv + argc));
    if (const std::optional<int> status = commandLine.exitStatus) {
        std::fprintf(*status == EXIT_SUCCESS ? stdout : stderr, "%s\n", qUtf8Printable(commandLine.message));
        return *status;
    }

    kavo::GameWindow::PrepareProcess();
    kavo::QmlHost::RegisterTypesAhead();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("kavo");
    QGuiApplication::setApplicationDisplayName("Kavo");
    QGuiApplication::setDesktopFileName("kavo");
    kavo::GameWindow::ChooseRenderer();
    // Setting up the font database and the tables that text is drawn with takes some milliseconds, which the title
    // would otherwise wait for: they are made while the scenes load. Painting an image is safe on any thread.
    QThreadPool::globalInstance()->start([] {
        QImage glyph(8, 8, QImage::Format_ARGB32_Premultiplied);
        QPainter(&glyph).drawText(0, 8, "K");
    });

    const kavo::TerminationWatcher termination;
    kavo::Game game;
    kavo::RasterStore::Open(kavo::RasterStore::StandardFolder());
    kavo::Settings::Apply(commandLine.settings);
    kavo::SoundPlayer::HoldDevice();
    kavo::Application::SetBrowser(QDesktopServices::openUrl);
    kavo::GameWindow window(game);
    // The root scene loads on the loader's thread while the texts that the last start measured are measured here.
    const QString measuredTexts = QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/measured-texts";
    kavo::QmlHost::Instance().Prefetch("RootScene");
    kavo::Label::MeasureLastStart(measuredTexts);
    if (!kavo::Scene::Instantiate("RootScene", kavo::Scene::Root())) {
        return EXIT_FAILURE;
    }
    // The title is drawn first; what it does not show comes after: the icon, the sound device and the watch on the
    // network. The pictures that it showed and the texts that it measured are prepared ahead at the next start.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [&window, measuredTexts] {
            window.setIcon(QPixmap::fromImage(kavo::Art::Render("brand/app-icon", {128, 128})));
            kavo::SoundPlayer::ReleaseDevice();
            kavo::Reachability::WatchDevice();
            kavo::RasterStore::StartIsOver();
            kavo::Label::StartIsOver(measuredTexts);
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    window.show();
    return QGuiApplication::exec();
}
