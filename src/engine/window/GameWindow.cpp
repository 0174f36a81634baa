#include "engine/window/GameWindow.h"

#include "engine/core/Game.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"

#include <QGuiApplication>
#include <QThreadPool>

#include <chrono>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace kavo {

void GameWindow::PrepareProcess() {
    // The threaded loop would drive QML's animations itself, beside the frame clock.
    qputenv("QSG_RENDER_LOOP", "basic");
#ifdef __GLIBC__
    // Large blocks keep the allocator's own rule, which reuses a freed picture's room: pages of their own for every
    // block would cost a fresh mapping and its page faults each time a frame paints a large picture.
    // A heap for each of the threads that work at once at start-up: the main thread, the one that registers the
    // game's types, QML's loader, and two of the pool's, which prepare fonts and read pictures ahead. With fewer,
    // each would wait for the lock on a shared heap while the others ask for memory. The pool's threads, with which
    // Qt later draws large pictures, share these heaps instead of keeping one each.
    mallopt(M_ARENA_MAX, 5);
#endif
    // Qt draws a large or turned picture in pieces of a few dozen rows, each a task of the global pool, and waits for
    // them all. With a thread for every core, a battle's frame, many small turned parts over many layers, woke a thread
    // for each piece, and the waking cost the processor more than the pieces did. With three, a battle's frames take a
    // fifth less processor time, and come a sixth sooner.
    QThreadPool::globalInstance()->setMaxThreadCount(3);
}

void GameWindow::PrepareHeadlessProcess(const QString& home) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("XDG_CONFIG_HOME", home.toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.toLocal8Bit());
    PrepareProcess();
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

GameWindow::GameWindow(Game& game) : _game(game) {
    resize(Scene::DesignSize.toSize());
    setMinimumSize(Scene::DesignSize.toSize() / 2);
    setColor(Qt::black);
    contentItem()->setSize(size());
    Scene::ShowIn(contentItem());

    connect(&_frames, &QTimer::timeout, this, &GameWindow::PlayFrame);
    _frames.setTimerType(Qt::PreciseTimer);
    _frames.start(std::chrono::milliseconds(16));
    _sinceLastFrame.start();
}

void GameWindow::exposeEvent(QExposeEvent* event) {
    // The first picture shows what the game's first frame makes, not the scene before it.
    if (!_played && isExposed()) {
        PlayFrame();
    }
    QQuickWindow::exposeEvent(event);
}

void GameWindow::PlayFrame() {
    if (QGuiApplication::applicationState() == Qt::ApplicationSuspended && !Application::RunsInBackground()) {
        return;
    }
    _played = true;
    // After a stall, motion resumes where it was instead of leaping.
    constexpr double LongestFrame = 0.25;
    _game.Step(std::min(static_cast<double>(_sinceLastFrame.restart()) / 1000, LongestFrame));
}

} // namespace kavo
