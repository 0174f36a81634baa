#pragma once

#include "engine/core/Game.h"
#include "engine/scene/Component.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

QT_BEGIN_NAMESPACE
void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);
void PrintTo(const QDateTime& time, std::ostream* out);
void PrintTo(const QPointF& point, std::ostream* out);
QT_END_NAMESPACE

namespace kavo {

/// A fresh game on stepped clocks, with empty preferences. Any warning fails the test unless it is expected.
class GameTest : public testing::Test {
protected:
    static constexpr double FrameTime = 0.02;
    /// Where the wall clock starts.
    static inline const QDateTime StartTime{QDate(2024, 3, 14), QTime(9, 0), Qt::UTC};

    GameTest();
    ~GameTest() override;

    /// Ends the run and starts another, as when the player launches the game again: the preferences stay.
    virtual void Restart();

    /// Plays one frame.
    virtual void Step();
    /// Plays frames for that much game time.
    void Run(double seconds);
    /// Plays frames until the condition holds, for at most `limit` seconds of game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limit = 30);

    /// Instantiates a scene written in the test; QtQuick and Kavo are imported for it.
    QQuickItem* Load(const QString& qml, bool active = true);

    /// The first object or component of that type, and with that `objectName` if one is given.
    template <class T = QQuickItem>
    T& Find(const QString& name = {}) {
        return dynamic_cast<T&>(FindObject(name, [](QObject* object) { return dynamic_cast<T*>(object) != nullptr; }));
    }

    /// The test passes only if a warning that contains `text` is reported from now on.
    void ExpectFault(const QString& text);
    /// From now on, warnings that contain `text` pass, however many come: for faults that the game reports by design.
    void Tolerate(const QString& text);

    /// Appends each of these events to `heard` whenever it is emitted.
    void Record(const QStringList& events);
    QStringList heard;

private:
    static GameOptions Options(const QDateTime& start);
    static void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
    static QObject& FindObject(const QString& name, const std::function<bool(QObject*)>& hasType);

    QTemporaryDir _configuration;
    QStringList _expectedFaults;
    QStringList _toleratedFaults;
    QtMessageHandler _outerHandler;
    std::unique_ptr<Game> _game;
};

} // namespace kavo
