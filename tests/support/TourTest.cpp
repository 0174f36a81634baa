#include "support/TourTest.h"

#include "core/events/EventName.h"
#include "ui/flow/UIFrame2.h"

#include <QDir>
#include <QSaveFile>

namespace kavo {

TourTest::TourTest() {
    WatchScreens();
}

// A test of a tour leaves the screens that it saw open, and those that the frames list, in the folder that
// `KAVO_SCREENS_OPENED` names. A check after all tours fails the run for a listed screen that no tour opened. Tests
// elsewhere may open screens by request, so only those in the tours' own folder count as opening any.
TourTest::~TourTest() {
    const QString folder = qEnvironmentVariable("KAVO_SCREENS_OPENED");
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (folder.isEmpty() || test == nullptr) {
        return;
    }
    const bool counts = QString(test->file()).contains("tests/tours/");
    QStringList lines;
    for (const QString& screen : _listed) {
        lines.append("listed " + screen);
    }
    for (const QString& screen : _opened) {
        if (counts) {
            lines.append("opened " + screen);
        }
    }
    QDir().mkpath(folder);
    const QString name = QString("%1.%2").arg(test->test_suite_name(), test->name()).replace('/', '_');
    QSaveFile record(folder + '/' + name);
    EXPECT_TRUE(record.open(QIODevice::WriteOnly) && record.write((lines.join('\n') + '\n').toUtf8()) >= 0 &&
                record.commit());
}

void TourTest::Step() {
    OnlineTest::Step();
    player.Shoot();
}

void TourTest::Restart() {
    OnlineTest::Restart();
    WatchScreens();
}

void TourTest::WatchScreens() {
    Bus::Subscribe(EventName::UI::ActiveUIsChanged, nullptr, [this] {
        for (const UIId screen : ActiveUIs::UIs()) {
            _opened.insert(EnumName(screen));
        }
        if (_listed.empty()) {
            for (const UIConfig* config : Scene::Root()->findChildren<UIConfig*>()) {
                _listed.insert(EnumName(config->uiId));
            }
        }
    });
}

void TourTest::SignIn(const QString& name, const QString& role) {
    SendLoginForm(name, role);
    AwaitHall();
}

void TourTest::SendLoginForm(const QString& name, const QString& role, const QString& password) {
    Launch();
    if (!IsOpen(UIId::LoginFormPopup)) {
        player.Tap("Play");
        player.Wait(0.3);
    }
    player.Tap(role);
    player.Type("user name", name);
    player.Type("password", password);
    player.Tap("Sign in");
}

void TourTest::AwaitHall() {
    if (!RunUntil([] { return IsOpen(UIId::MainHallWindow) && !IsOpen(UIId::LoadingPanel); })) {
        throw std::runtime_error("The hall did not open. On screen: " + player.Texts().join(" | ").toStdString());
    }
    // The camera's first zoom.
    player.Wait(1);
}

QList<UIId> TourTest::EveryScreen() {
    QList<UIId> screens;
    for (const UIConfig* config : Scene::Root()->findChildren<UIConfig*>()) {
        screens.append(config->uiId);
    }
    return screens;
}

void TourTest::TakeStep(const QString& step) {
    const QStringList words = step.split(' ');
    if (step.startsWith("type ")) {
        player.Type(QString(words[1]).replace('_', ' '), words.mid(2).join(' '));
    } else if (step.startsWith("slide ")) {
        player.Slide(words[1], words[2].toDouble());
    } else if (step.startsWith("sandbox ")) {
        Command(words.mid(1).join(' '));
    } else {
        player.Tap(step);
        player.Wait(0.4);
    }
}

} // namespace kavo
