/*
 * Runs a game frame by frame for a test and turns the warnings it logs into test failures. The
 * constructor installs a message handler before it builds the game, and the destructor removes it
 * after the game is gone, so warnings from start to shutdown are judged. `Run` and `RunUntil`
 * advance through the virtual `Step`, so a derived test can add work to each frame. Scene lookups
 * search the tree of items together with the components attached to them.
 */
#include "support/GameTest.h"

#include "engine/scene/QmlHost.h"
#include "engine/time/Clock.h"

// GoogleTest finds these printers by argument-dependent lookup, so they must be in the namespace
// of the Qt types, which is not the global one in every build of Qt.
QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toStdString() << '"';
}

void PrintTo(const QDateTime& time, std::ostream* out) {
    *out << time.toString(Qt::ISODateWithMs).toStdString();
}

void PrintTo(const QPointF& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}
QT_END_NAMESPACE

namespace kavo {
namespace {

// Qt's message handler is a plain function without user data, so it reaches the current test
// through this pointer.
GameTest* runningTest = nullptr;

// Searches depth first: the item itself, then its components, then its children in order. The
// result is null if nothing matches.
QObject* FirstBelow(QQuickItem* item, const std::function<bool(QObject*)>& matches) {
    if (matches(item)) {
        return item;
    }
    if (const Node* node = Node::Find(item)) {
        if (const auto found = std::ranges::find_if(node->components, matches); found != node->components.end()) {
            return *found;
        }
    }
    for (QQuickItem* child : item->childItems()) {
        if (QObject* found = FirstBelow(child, matches)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

GameTest::GameTest() : _outerHandler(qInstallMessageHandler(&HandleMessage)) {
    runningTest = this;
    // The folder has to be set before the game is built, so that the game never sees the user's
    // own preferences.
    qputenv("XDG_CONFIG_HOME", _configuration.path().toLocal8Bit());
    _game = std::make_unique<Game>(Options(StartTime));
}

GameTest::~GameTest() {
    // The game goes while the handler is still in place, so a warning during its shutdown can fail
    // the test or meet an expectation. The pointer is cleared last because the handler
    // dereferences it.
    _game.reset();
    qInstallMessageHandler(_outerHandler);
    runningTest = nullptr;
    EXPECT_THAT(_expectedFaults, testing::IsEmpty()) << "These faults were expected but never reported";
}

void GameTest::Restart() {
    const QDateTime now = Clock::UtcNow();
    // The old game is destroyed first; assigning the new one directly would build it while the old
    // one still lived. The time was read beforehand, so the new run starts where the old one
    // stopped.
    _game.reset();
    _game = std::make_unique<Game>(Options(now));
}

GameOptions GameTest::Options(const QDateTime& start) {
    GameOptions options{.startTime = start, .seed = 1};
    // The run of the tours in which components of one execution order meet in shuffled orders sets this.
    bool isNumber = false;
    // An unset or non-numeric variable leaves the option alone, while 0 counts as a seed.
    if (const int order = qEnvironmentVariableIntValue("KAVO_ORDER_SEED", &isNumber); isNumber) {
        options.shuffleEqualOrders = static_cast<quint32>(order);
    }
    return options;
}

void GameTest::Step() {
    _game->Step(FrameTime);
}

void GameTest::Run(double seconds) {
    for (int frames = qRound(seconds / FrameTime); frames > 0; --frames) {
        Step();
    }
}

bool GameTest::RunUntil(const std::function<bool()>& condition, double limit) {
    // The condition is tested before the first frame and again after the last. A limit of 0.04
    // allows two frames and three tests, and a condition that already holds costs no frame.
    for (int frames = qRound(limit / FrameTime); !condition(); --frames) {
        if (frames == 0) {
            return false;
        }
        Step();
    }
    return true;
}

QQuickItem* GameTest::Load(const QString& qml, bool active) {
    QQmlComponent source(&QmlHost::Instance().Engine());
    source.setData(("import QtQuick; import Kavo; " + qml).toUtf8(), QUrl("qrc:/test.qml"));
    return Scene::Instantiate(&source, Scene::Root(), active);
}

QObject& GameTest::FindObject(const QString& name, const std::function<bool(QObject*)>& hasType) {
    QObject* found = FirstBelow(Scene::Root(), [&](QObject* object) {
        return (name.isEmpty() || object->objectName() == name) && hasType(object);
    });
    if (!found) {
        throw std::runtime_error("The scene has no such object: " + name.toStdString());
    }
    return *found;
}

void GameTest::ExpectFault(const QString& text) {
    _expectedFaults.append(text);
}

void GameTest::Tolerate(const QString& text) {
    _toleratedFaults.append(text);
}

void GameTest::Record(const QStringList& events) {
    for (const QString& event : events) {
        // The event is captured by copy, because the caller's list may be gone when the handler
        // runs.
        Bus::Subscribe(event, nullptr, [this, event] { heard.append(event); });
    }
}

void GameTest::HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtWarningMsg && type != QtCriticalMsg) {
        runningTest->_outerHandler(type, context, message);
        return;
    }
    QStringList& expected = runningTest->_expectedFaults;
    const auto match = std::ranges::find_if(expected, [&](const QString& text) { return message.contains(text); });
    const auto isTolerated = [&](const QString& text) { return message.contains(text); };
    // Expectations come before tolerance: a warning that fits both uses up the expectation, which
    // would otherwise be left over and fail the test.
    if (match == expected.end() && std::ranges::any_of(runningTest->_toleratedFaults, isTolerated)) {
        return;
    }
    if (match == expected.end()) {
        ADD_FAILURE() << message.toStdString();
    } else {
        // One warning meets one expectation, so the same warning coming twice needs two
        // `ExpectFault` calls or a `Tolerate`.
        expected.erase(match);
    }
}

} // namespace kavo
