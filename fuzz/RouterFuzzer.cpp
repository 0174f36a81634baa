// Feeds the routers whatever bytes the fuzzer makes, as if the game server had sent them, to a signed-in player with
// every screen created and listening. Any crash, sanitizer report, escaping exception or warning is a finding.

#include "engine/core/Game.h"
#include "engine/scene/Scene.h"
#include "engine/window/GameWindow.h"
#include "net/link/WebSocketController.h"
#include "ui/flow/UIFrame2.h"
#include "ui/flow/UIRequest.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

void AbortOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "warning: %s\n", qUtf8Printable(message));
        std::abort();
    }
}

struct Run {
    Run() {
        static int argc = 1;
        static char name[] = "kavo-router-fuzzer";
        static char* argv[] = {name, nullptr};
        kavo::GameWindow::PrepareHeadlessProcess(home.path());
        application = std::make_unique<QGuiApplication>(argc, argv);
        game = std::make_unique<kavo::Game>(kavo::GameOptions{.startTime = QDateTime::currentDateTimeUtc(), .seed = 1});
        qInstallMessageHandler(AbortOnWarning);
        if (!kavo::Scene::Instantiate("RootScene", kavo::Scene::Root())) {
            std::abort();
        }
        // A signed-in player, so that the handlers which wait for a login take part too.
        kavo::WebSocketController::Receive(
            R"({"id":"LOGIN_BY_PASSWORD","data":{"id":"0xabc","username":"alice","nation":"VN","pbrToken":10,)"
            R"("vekToken":"5","energy":3,"energyCapacityLevel":1}})");
        kavo::UIRequest{.action = kavo::UIAction::Open, .id = kavo::UIId::MainHallWindow}.SendRequest();
        game->Step(0.02);
        // Every screen that a frame lists is created once, as the hostile-server test does, and so listens.
        for (const kavo::UIConfig* config : kavo::Scene::Root()->findChildren<kavo::UIConfig*>()) {
            kavo::UIRequest{.action = kavo::UIAction::Open, .id = config->uiId}.SendRequest();
            game->Step(0.1);
        }
        kavo::UIRequest{.action = kavo::UIAction::Open, .id = kavo::UIId::MainHallWindow}.SendRequest();
        game->Step(0.02);
    }

    QTemporaryDir home;
    std::unique_ptr<QGuiApplication> application;
    std::unique_ptr<kavo::Game> game;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Never taken down: at the process's exit Qt's per-thread animation timer is gone before a static would go.
    static Run& run = *new Run;
    kavo::WebSocketController::Receive(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    run.game->Step(0.02);
    return 0;
}
