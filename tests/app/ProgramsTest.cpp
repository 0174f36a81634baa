/*
 * Runs the built client and sandbox as child processes and judges them by their exit codes and
 * printed lines. One test covers options that end the client at once. The other starts the sandbox
 * first, because the client needs its address, then ends the client and looks for the closed
 * connection in the sandbox's output.
 */
#include "support/Programs.h"

#include "support/GameTest.h"

namespace kavo {
namespace {

TEST(Programs, TheClientAnswersItsOptionsWithoutADisplay) {
    const std::tuple<QString, int, const char*> runs[] = {
        {"--version", 0, "kavo [0-9]+\\.[0-9]+\\.[0-9]+\n"},
        {"--help", 0, "Usage: kavo .*--claim-api.*"},
        {"--server=nonsense", 2, "kavo: --server: [^\n]*\n"},
    };
    for (const auto& [option, status, output] : runs) {
        QProcess client;
        // This replaces the whole environment, so no DISPLAY reaches the client.
        client.setEnvironment({"LANG=C.UTF-8"});
        client.start(ProgramPath("kavo"), {option});
        ASSERT_TRUE(client.waitForFinished(PatienceMs));
        EXPECT_EQ(client.exitCode(), status);
        const QByteArray printed = status == 0 ? client.readAllStandardOutput() : client.readAllStandardError();
        EXPECT_THAT(printed.toStdString(), testing::MatchesRegex(output));
    }
}

TEST(Programs, TheClientReachesTheSandboxAndEndsCleanlyOnSigterm) {
    QProcess sandbox;
    // Port 0 lets the system pick a free port, so the address is read from the end of the line
    // that reports it.
    sandbox.start(ProgramPath("kavo-sandbox"), {"--port", "0"});
    const QString address = AwaitLine(sandbox, "listening on").section(' ', -1);
    ASSERT_FALSE(address.isEmpty());

    QProcess client;
    client.start(ProgramPath("kavo"), {"--server", "ws://" + address});
    // Waiting for the first message makes sure that the signal meets a connected client.
    EXPECT_FALSE(AwaitLine(sandbox, "connection 1 began with GET_LATEST_CLIENT_RELEASE").isEmpty());
    client.terminate();
    ASSERT_TRUE(client.waitForFinished(PatienceMs));
    EXPECT_EQ(client.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(client.exitCode(), 0) << client.readAllStandardError().toStdString();
    EXPECT_FALSE(AwaitLine(sandbox, "connection 1 closed").isEmpty());
    sandbox.terminate();
    sandbox.waitForFinished(PatienceMs);
}

} // namespace
} // namespace kavo
