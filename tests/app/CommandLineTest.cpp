/*
 * Checks how settings are put together from command-line options and an ini file, and how mistakes
 * are refused. Both tests go through one helper, which writes the ini text to a temporary file and
 * parses it along with the options. A good parse leaves exitStatus empty, while a mistake sets it
 * to 2 and gives a message of one line.
 */
#include "app/CommandLine.h"
#include "support/GameTest.h"

#include <QProcess>
#include <QTemporaryFile>

namespace kavo {
namespace {

CommandLine ParseWithFile(const QString& options, const QByteArray& ini) {
    QTemporaryFile file;
    file.open();
    file.write(ini);
    // Closing writes the text out before Parse opens the file by name; the file is removed when
    // this function returns.
    file.close();
    // The options follow the helper's own --config, so the row that names /nowhere.ini passes that
    // option twice and must still be refused.
    return CommandLine::Parse(QStringList{"kavo", "--config", file.fileName()} + QProcess::splitCommand(options));
}

TEST(CommandLine, OptionsOverrideTheFileWhichOverridesTheDefaults) {
    const QByteArray contract = "0x" + QByteArray(40, 'a');
    const CommandLine parsed =
        ParseWithFile("--server wss://game.example/", "server=wss://old.example\napi=https://api.example/v1/\n"
                                                      "[chain]\ntransporterContract=" +
                                                          contract);
    ASSERT_FALSE(parsed.exitStatus) << parsed.message.toStdString();
    EXPECT_EQ(parsed.settings.server, "wss://game.example");
    EXPECT_EQ(parsed.settings.serverUrl, "https://api.example/v1");
    // Neither the option nor the file sets claimApi, so this is the default.
    EXPECT_EQ(parsed.settings.claimApi, "http://127.0.0.1:7350");
    EXPECT_EQ(parsed.settings.chain.approveContract, contract);
}

TEST(CommandLine, ABadValueGivesOneLineThatNamesIt) {
    const std::tuple<QString, QByteArray, QString> mistakes[] = {
        {"--server ws://game.example", "", "--server"},
        {"--server https://game.example", "", "--server"},
        {"--api https://api.example/?key=1", "", "--api"},
        {"--rpc", "", "--rpc"},
        {"--ca-file /nowhere.pem", "", "--ca-file"},
        {"--config /nowhere.ini", "", "--config"},
        {"--colour", "", "colour"},
        {"stray", "", "stray"},
        {"", "[chain]\nkavoTokenContract=0x12", "kavoTokenContract"},
        {"", "[chain]\nkavoContract=0x12", "kavoContract"},
        {"", "not an ini file", "--config"},
    };
    for (const auto& [options, ini, named] : mistakes) {
        const CommandLine parsed = ParseWithFile(options, ini);
        EXPECT_EQ(parsed.exitStatus, 2) << named.toStdString();
        EXPECT_TRUE(parsed.message.contains(named) && !parsed.message.contains('\n')) << parsed.message.toStdString();
    }
}

} // namespace
} // namespace kavo
