#include "engine/window/GameWindow.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // No display, no sound card, and nothing of the user's own files.
    const QTemporaryDir home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    kavo::GameWindow::PrepareProcess();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("kavo");
    return RUN_ALL_TESTS();
}
