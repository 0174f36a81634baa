#include "engine/window/GameWindow.h"

#include "engine/core/Game.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QRegularExpression>
#include <QScreen>
#include <QThreadPool>

#include <algorithm>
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

void GameWindow::ChooseRenderer() {
    const bool chosen = QQuickWindow::graphicsApi() != QSGRendererInterface::Unknown &&
                        QQuickWindow::graphicsApi() != QSGRendererInterface::OpenGL;
    if (chosen || qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND")) {
        return;
    }
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface)) {
        return;
    }
    const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const bool software = renderer && IsSoftwareRasteriser(QString::fromLatin1(renderer));
    context.doneCurrent();
    if (software) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

bool GameWindow::IsSoftwareRasteriser(const QString& renderer) {
    // Mesa's rasterisers, and the one that comes with Windows.
    static const QRegularExpression software(R"(\b(llvmpipe|softpipe|swrast|swr|software rasterizer|gdi generic)\b)",
                                             QRegularExpression::CaseInsensitiveOption);
    return software.match(renderer).hasMatch();
}

QRect GameWindow::PlaceIn(const QRect& available) {
    const QSize design = Scene::DesignSize.toSize();
    if (available.width() >= design.width() && available.height() >= design.height()) {
        QRect place({}, design);
        place.moveCenter(available.center());
        return place;
    }
    // Otherwise no wider than the design, and between 4:3, to which the canvas heightens, and 21:9, to which it widens.
    const int width = std::min(available.width(), design.width());
    const int height = std::min(available.height(), width * 3 / 4);
    QRect place(0, 0, std::min(width, height * 21 / 9), height);
    place.moveCenter(available.center());
    return place;
}

GameWindow::GameWindow(Game& game) : _game(game) {
    const QRect place = screen() ? PlaceIn(screen()->availableGeometry()) : QRect({}, Scene::DesignSize.toSize());
    setGeometry(place);
    setMinimumSize(Scene::DesignSize.toSize().boundedTo(place.size() * 2) / 2);
    setColor(Qt::black);
    contentItem()->setSize(size());
    Scene::ShowIn(contentItem());

    connect(&_frames, &QTimer::timeout, this, &GameWindow::PlayFrame);
    _frames.setTimerType(Qt::PreciseTimer);
    _frames.start(std::chrono::milliseconds(16));
    _sinceLastFrame.start();
}

void GameWindow::exposeEvent(QExposeEvent* event) {
    // The window manager's frame is known only once the window is shown: the window shrinks so that the frame too fits.
    if (!_placed && isExposed() && screen()) {
        _placed = true;
        const QRect available = screen()->availableGeometry();
        if (!available.contains(frameGeometry())) {
            const QRect place = PlaceIn(available.marginsRemoved(frameMargins()));
            setGeometry(place);
        }
    }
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
