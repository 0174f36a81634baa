#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "support/GameTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kavo {
namespace {

using PlatformTest = GameTest;

TEST_F(PlatformTest, PreferencesOutliveTheRun) {
    Preferences::SetString("name", "Zoë \"=\"\n");
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("volume", 0.35f);
    Restart();
    EXPECT_EQ(Preferences::GetString("name"), "Zoë \"=\"\n");
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.35f);
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_TRUE(Preferences::FilePath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
}

TEST_F(PlatformTest, ThePreferencesAndTheirFolderAreThePlayersAlone) {
    const QString folder = QFileInfo(Preferences::FilePath()).absolutePath();
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::Permissions(0x7775));
    QFile earlier(Preferences::FilePath());
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write(R"({"name":"alice"})");
    earlier.close();
    QFile::setPermissions(Preferences::FilePath(), QFile::Permissions(0x6644));
    for (const char* name : {"bob", "carol"}) {
        Restart();
        Preferences::SetString("name", name);
        Preferences::Save();
        const auto othersMay = [](const QString& path) {
            return QFile::permissions(path) & QFile::Permissions(0x00ff);
        };
        EXPECT_EQ(othersMay(Preferences::FilePath()), QFile::Permissions()) << name;
        EXPECT_EQ(othersMay(folder), QFile::Permissions()) << name;
        EXPECT_EQ(Preferences::GetString("name"), name);
    }
}

TEST_F(PlatformTest, DamagedPreferencesGiveTheDefaultsAndAreReplaced) {
    Preferences::SetInt("count", 3);
    Preferences::Save();
    ASSERT_TRUE(QFile::resize(Preferences::FilePath(), 5));
    Restart();
    EXPECT_FALSE(Preferences::HasKey("count"));

    Preferences::SetInt("count", 4);
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 4);
}

TEST_F(PlatformTest, OnlyWebAndStoreAddressesReachTheBrowser) {
    QStringList opened;
    Application::SetBrowser([&](const QUrl& url) { opened.append(url.toString()); });
    for (const char* address :
         {"https://kavo.example/get", "file://host/bin/sh", "/bin/sh", "javascript:alert(1)", "",
          "market://details?id=kavo", "http://kavo.example/get", "https://kavo.example@evil.example/get",
          "https://user:secret@kavo.example/get", "HTTP://kavo.example/get", "itms-apps://apps.example/app/kavo"}) {
        Application::OpenUrl(address);
    }
    EXPECT_THAT(opened, testing::ElementsAre("https://kavo.example/get", "market://details?id=kavo",
                                             "itms-apps://apps.example/app/kavo"));
}

} // namespace
} // namespace kavo
