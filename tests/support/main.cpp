#include "engine/window/GameWindow.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);

    // No display, no sound card, and nothing of the user's own files.
    const QTemporaryDir home;
    kavo::GameWindow::PrepareHeadlessProcess(home.path());

    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("kavo");
    return RUN_ALL_TESTS();
}
