#include "support/Programs.h"
#include "support/TourTest.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace kavo {
namespace {

/// A program that is asked to end, and waited for, when the test is over.
struct Child : QProcess {
    ~Child() override {
        terminate();
        waitForFinished(PatienceMs);
    }
};

/// The mean difference of two pictures' colour channels, from 0 to 255, at a size that forgives drifting clouds.
double Difference(const QImage& left, const QImage& right) {
    const auto thumbnail = [](const QImage& image) {
        return image.scaled(64, 36, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_RGB888);
    };
    const QImage a = thumbnail(left);
    const QImage b = thumbnail(right);
    double sum = 0;
    for (qsizetype i = 0; i < a.sizeInBytes(); ++i) {
        sum += std::abs(a.constBits()[i] - b.constBits()[i]);
    }
    return sum / static_cast<double>(a.sizeInBytes());
}

/// The real client in a real window on a virtual X server, drawn with the renderer that it picks there. The same
/// scenes, played in this process, tell where to click and what should be seen.
class RealWindow : public TourTest {
protected:
    explicit RealWindow(QString screenSize = "1280x720") : _screenSize(std::move(screenSize)) {}

    void SetUp() override {
        _server.start("Xvfb", {"-displayfd", "1", "-screen", "0", _screenSize + "x24", "-fbdir", _screenFolder.path()});
        const QString display = AwaitLine(_server, "");
        ASSERT_FALSE(display.isEmpty()) << _server.readAllStandardError().toStdString();
        _environment.insert("DISPLAY", ':' + display);
        _environment.insert("QT_QPA_PLATFORM", "xcb");
        _environment.insert("QSG_INFO", "1");
        // Mesa keeps memory to the end; the client's own leaks show in the other tests.
        _environment.insert("ASAN_OPTIONS", "detect_leaks=0");

        _sandbox.start(ProgramPath("kavo-sandbox"), {"--port", "0"});
        const QString address = AwaitLine(_sandbox, "listening on").section(' ', -1);
        client.setProcessEnvironment(_environment);
        client.start(ProgramPath("kavo"), {"--server", "ws://" + address, "--api", "http://" + address, "--claim-api",
                                           "http://" + address, "--rpc", "http://" + address + "/rpc"});
        ASSERT_FALSE(AwaitLine(_sandbox, "began with").isEmpty());
    }

    /// Waits until the window shows what this process's scene does.
    void AwaitSamePicture() {
        player.Wait(0.5);
        const QImage expected = player.Window().Draw().copy();
        const QDeadlineTimer deadline(PatienceMs);
        while (Difference(Screenshot(), expected) > 4) {
            ASSERT_FALSE(deadline.hasExpired()) << "The window differs by " << Difference(Screenshot(), expected)
                                                << " from: " << qPrintable(player.Texts().join(" | "));
            QThread::msleep(200);
        }
        // A picture that looks finished may still be the last frames of a popup's opening, whose controls take no
        // input until it ends; a slow client (under the sanitizers, on a busy machine) can show those for a while.
        QThread::msleep(1000);
    }

    void Click(const QString& control) {
        const QPoint point = player.Locate(control).toPoint();
        Input({"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
        player.Tap(control);
    }

    void Type(const QString& field, const QString& text) {
        Click(field);
        Input({"type", text});
        player.Type(field, text);
    }

    /// What xdotool prints.
    QString Input(const QStringList& commands) {
        QProcess xdotool;
        xdotool.setProcessEnvironment(_environment);
        xdotool.start("xdotool", commands);
        EXPECT_TRUE(xdotool.waitForFinished(PatienceMs) && xdotool.exitCode() == 0) << qPrintable(commands.join(' '));
        return QString::fromUtf8(xdotool.readAllStandardOutput());
    }

private:
    /// Xvfb keeps its screen in an XWD file, whose pixels come last.
    QImage Screenshot() const {
        QFile file(_screenFolder.filePath("Xvfb_screen0"));
        file.open(QFile::ReadOnly);
        const QByteArray pixels = file.readAll().right(1280 * 720 * 4);
        QImage image(reinterpret_cast<const uchar*>(pixels.constData()), 1280, 720, QImage::Format_RGB32);
        return image.convertToFormat(QImage::Format_RGB888);
    }

    QString _screenSize;
    QTemporaryDir _screenFolder;
    QProcessEnvironment _environment = QProcessEnvironment::systemEnvironment();
    Child _server;
    Child _sandbox;

protected:
    /// Last, so that it ends before its display does.
    Child client;
};

TEST_F(RealWindow, APlayerSignsInByRealInputAndReachesTheHallInARealWindow) {
    Connect();
    ASSERT_NO_FATAL_FAILURE(AwaitSamePicture());
    Click("Play");
    ASSERT_NO_FATAL_FAILURE(AwaitSamePicture());
    Type("user name", "alice");
    Type("password", Password);
    Click("Sign in");
    AwaitHall();
    ASSERT_NO_FATAL_FAILURE(AwaitSamePicture());

    client.terminate();
    ASSERT_TRUE(client.waitForFinished(PatienceMs));
    EXPECT_EQ(client.exitCode(), 0);
    const std::string log = client.readAllStandardError().toStdString();
    // Xvfb's OpenGL is Mesa's, drawn on the processor, where the software scene graph costs a fraction of it.
    EXPECT_THAT(log, testing::HasSubstr("Loading backend software"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("qrc:"))) << "a scene reported a fault";
}

/// A screen smaller than the game's design size.
class SmallScreen : public RealWindow {
protected:
    SmallScreen() : RealWindow("1024x768") {}
};

TEST_F(SmallScreen, TheWindowOpensWithinTheScreenInTheGamesShape) {
    const QString shell =
        Input({"search", "--sync", "--onlyvisible", "--class", "kavo", "getwindowgeometry", "--shell"});
    QMap<QString, int> geometry;
    for (const QString& line : shell.split('\n', Qt::SkipEmptyParts)) {
        geometry[line.section('=', 0, 0)] = line.section('=', 1).toInt();
    }
    const QRect window(geometry["X"], geometry["Y"], geometry["WIDTH"], geometry["HEIGHT"]);
    EXPECT_TRUE(QRect(0, 0, 1024, 768).contains(window)) << qPrintable(shell);
    EXPECT_GE(window.width() * 3, window.height() * 4) << "narrower than 4:3";
    EXPECT_LE(window.width() * 9, window.height() * 21) << "wider than 21:9";
    EXPECT_GE(window.width(), 1000) << "the window does not use the screen";
}

} // namespace
} // namespace kavo
