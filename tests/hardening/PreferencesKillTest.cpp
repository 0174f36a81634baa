/*
 * Checks that saved preferences survive a process killed in the middle of writing. The test
 * program starts itself again with a filter that selects only the writer, which shares the
 * parent's configuration folder and saves in an endless loop. The parent waits for a first save,
 * kills the writer, restarts its own game and reads the settings back, twelve times over.
 */
#include "engine/platform/Preferences.h"
#include "support/GameTest.h"
#include "support/Programs.h"

#include <QFileInfo>
#include <QThread>

#include <cstdio>
#include <random>

namespace kavo {
namespace {

/// Names the configuration folder of the writer that the test below starts and kills.
constexpr char WriterFolder[] = "KAVO_PREFERENCES_WRITER";

/// Not a test of its own: the process that writes its preferences as fast as it can until it is killed.
TEST(PreferencesWriter, WritesUntilKilled) {
    if (!qEnvironmentVariableIsSet(WriterFolder)) {
        GTEST_SKIP() << "started only by PreferencesKillTest";
    }
    // Set before the game is created, so that nothing it starts can look up the writer's own
    // default folder first.
    qputenv("XDG_CONFIG_HOME", qgetenv(WriterFolder));
    const Game game;
    const int start = Preferences::GetInt("count");
    const QString filler(200'000, QChar(u'x'));
    for (int count = start + 1;; ++count) {
        Preferences::SetInt("count", count);
        Preferences::SetString("filler", filler + QString::number(count));
        Preferences::Save();
        // Announced only after the first Save has returned, so the parent never kills a writer
        // that has saved nothing. The flush is needed because output to a pipe is buffered.
        if (count == start + 1) {
            std::printf("writing\n");
            std::fflush(stdout);
        }
    }
}

using PreferencesKillTest = GameTest;

TEST_F(PreferencesKillTest, KillingTheClientWhileItWritesLosesNoEarlierSetting) {
    Preferences::SetString("sound", "0.25");
    Preferences::Save();
    const QString folder = QFileInfo(Preferences::FilePath()).absolutePath();
    // The variable names the folder above the one that holds the preferences file, hence a second
    // step up.
    const QString home = QFileInfo(folder).absolutePath();
    std::mt19937 chance(1);
    int lastCount = 0;
    for (int round = 0; round < 12; ++round) {
        QProcess writer;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(WriterFolder, home);
        writer.setProcessEnvironment(environment);
        writer.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=PreferencesWriter.*"});
        ASSERT_FALSE(AwaitLine(writer, "writing").isEmpty()) << writer.readAllStandardError().toStdString();
        // A pause of 0 to 39 ms moves the kill to different points of the write loop.
        QThread::msleep(chance() % 40);
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(PatienceMs));
        EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit) << "the writer ended before it was killed";

        Restart();
        EXPECT_EQ(Preferences::GetString("sound"), "0.25") << "round " << round;
        const int count = Preferences::GetInt("count");
        // Each writer resumes from the stored count and saves at least once, so the count must
        // grow every round.
        EXPECT_GT(count, lastCount) << "round " << round;
        // The filler carries its count as a suffix: with a count of 57 the length is 200,002.
        EXPECT_EQ(Preferences::GetString("filler").size(), 200'000 + QString::number(count).size());
        lastCount = count;
    }
}

} // namespace
} // namespace kavo
