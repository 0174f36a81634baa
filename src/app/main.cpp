#include "engine/core/Game.h"
#include "engine/scene/Scene.h"
#include "engine/window/GameWindow.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    kavo::GameWindow::PrepareProcess();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("kavo");
    QGuiApplication::setApplicationDisplayName("Kavo");

    kavo::Game game;
    kavo::GameWindow window(game);
    if (!kavo::Scene::Instantiate("RootScene", kavo::Scene::Root())) {
        return EXIT_FAILURE;
    }
    window.show();
    return QGuiApplication::exec();
}
