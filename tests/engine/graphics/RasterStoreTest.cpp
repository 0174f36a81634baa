/*
 * Checks a store that keeps rendered rasters as files in a folder, so that a later run can find
 * them by key. Opening the same folder again plays the part of that later run. The tests follow an
 * entry from Keep to Find, damage or remove its file in between, and measure the room that the
 * files take. The store also notes what was used until StartIsOver is called, and the next Open
 * reads those entries ahead on the global thread pool, so the tests wait for the pool before they
 * touch the files.
 */
#include "engine/graphics/RasterStore.h"
#include "engine/core/StartRecord.h"
#include "engine/graphics/Art.h"
#include "support/GameTest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

namespace kavo {
namespace {

class RasterStoreTest : public GameTest {
protected:
    // Each test gets a store in a temporary folder of its own, so entries of one test cannot
    // answer another.
    void SetUp() override {
        GameTest::SetUp();
        RasterStore::Open(folder.path());
    }

    // The single blue pixel breaks the even fill, so shifted or swapped rows would show in a
    // comparison. The rectangle has half the image's size in pixels and a fractional corner, which
    // must survive storage too.
    static Graphic::Raster Sample(QImage::Format format, QColor color) {
        QImage image(40, 30, format);
        image.fill(color);
        image.setPixelColor(3, 4, Qt::blue);
        return {image, QRectF(1.5, 2, 20, 15)};
    }

    // Also checks that the folder holds exactly one entry, so callers must remove the others
    // first.
    QString OnlyEntry() const {
        const QStringList entries = QDir(folder.path()).entryList({"*.raster"}, QDir::Files);
        EXPECT_EQ(entries.size(), 1);
        return folder.filePath(entries.value(0));
    }

    QTemporaryDir folder;
};

TEST_F(RasterStoreTest, AKeptRasterComesBackWholeInALaterRun) {
    const Graphic::Raster clear = Sample(QImage::Format_ARGB32_Premultiplied, QColor(255, 0, 0, 128));
    // One raster has transparency and the other has none; each must come back in its own format.
    const Graphic::Raster opaque = Sample(QImage::Format_RGB32, Qt::green);
    RasterStore::Keep("clear", clear);
    RasterStore::Keep("opaque", opaque);

    RasterStore::Open(folder.path());
    for (const auto& [key, raster] : {std::pair{"clear", clear}, std::pair{"opaque", opaque}}) {
        const std::optional<Graphic::Raster> found = RasterStore::Find(key);
        ASSERT_TRUE(found) << key;
        EXPECT_EQ(found->image, raster.image) << key;
        EXPECT_EQ(found->image.format(), raster.image.format()) << key;
        EXPECT_EQ(found->rect, raster.rect) << key;
    }
    EXPECT_FALSE(RasterStore::Find("never kept"));
}

TEST_F(RasterStoreTest, AFoundRasterOutlivesItsEntryAndIsCopiedBeforeItIsDrawnOn) {
    const Graphic::Raster red = Sample(QImage::Format_ARGB32_Premultiplied, Qt::red);
    RasterStore::Keep("key", red);
    std::optional<Graphic::Raster> found = RasterStore::Find("key");
    ASSERT_TRUE(found);

    // Kept again in its place, and then dropped from the store, as another run or a full store would do.
    RasterStore::Keep("key", Sample(QImage::Format_ARGB32_Premultiplied, Qt::green));
    ASSERT_TRUE(QFile::remove(OnlyEntry()));
    // The raster found earlier must still show the red pixels, although its entry was overwritten
    // with green and its file is gone.
    EXPECT_EQ(found->image, red.image);

    found->image.setPixelColor(0, 0, Qt::white);
    EXPECT_EQ(found->image.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_FALSE(RasterStore::Find("key"));
}

TEST_F(RasterStoreTest, ACutShortAlteredOrMisplacedEntryIsIgnoredAndReplaced) {
    const Graphic::Raster raster = Sample(QImage::Format_ARGB32_Premultiplied, Qt::red);
    // Keeps a good entry, rewrites its file with the given change and expects Find to refuse it.
    // The file is removed at the end, whether or not Find left it there, so that the next round
    // starts with an empty folder.
    const auto spoil = [&](const std::function<void(QByteArray&)>& change) {
        RasterStore::Keep("key", raster);
        const QString entry = OnlyEntry();
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        change(bytes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        EXPECT_FALSE(RasterStore::Find("key"));
        QFile::remove(entry);
    };
    spoil([](QByteArray& bytes) { bytes.chop(1); });
    spoil([](QByteArray& bytes) { bytes.append('x'); });
    // Flips one bit near the end and keeps the length, so only a check of the contents can notice
    // it.
    spoil([](QByteArray& bytes) { bytes[bytes.size() - 7] = static_cast<char>(bytes[bytes.size() - 7] ^ 0x10); });
    spoil([](QByteArray& bytes) { bytes = bytes.left(12); });
    // Every number stored in the entry now has all its bits set, so sizes read from it must not be
    // relied on.
    spoil([](QByteArray& bytes) { bytes.fill('\xff'); });

    // An entry written for another key, found under this one's name.
    RasterStore::Keep("other", raster);
    const QString other = OnlyEntry();
    RasterStore::Keep("key", raster);
    QFile::remove(other);
    const QString entry = OnlyEntry();
    QFile::remove(entry);
    RasterStore::Keep("other", raster);
    QFile::rename(OnlyEntry(), entry);
    EXPECT_FALSE(RasterStore::Find("key"));

    // A refused entry must not stand in the way of a good one under the same key.
    RasterStore::Keep("key", raster);
    EXPECT_TRUE(RasterStore::Find("key"));
}

TEST_F(RasterStoreTest, TheStoreDropsItsOldestEntriesToStayWithinItsRoom) {
    const Graphic::Raster raster = Sample(QImage::Format_RGB32, Qt::white);
    // Room for the bare pixels of five images: 40 * 30 * 4 bytes is 4800 each, 24000 in all. Each
    // run keeps 20 under new keys, so old entries have to go.
    const qint64 room = raster.image.sizeInBytes() * 5;
    // The entries of an earlier run count too, though a run looks at them only once it keeps one of its own.
    for (const int run : {0, 1}) {
        RasterStore::Open(folder.path(), room);
        for (int entry = 0; entry < 20; ++entry) {
            const QByteArray key = QByteArray::number(run * 100 + entry);
            RasterStore::Keep(key, raster);
            // Making room must not cost the entry that was just kept.
            EXPECT_TRUE(RasterStore::Find(key));
        }
    }
    qint64 used = 0;
    for (const QFileInfo& entry : QDir(folder.path()).entryInfoList(QDir::Files)) {
        used += entry.size();
    }
    EXPECT_LE(used, room);
    // A store that threw everything away would also stay within its room.
    EXPECT_GT(used, 0);
}

TEST_F(RasterStoreTest, WhatARunAskedForBeforeItsFirstFrameIsReadAheadByTheNext) {
    const Graphic::Raster title = Sample(QImage::Format_ARGB32_Premultiplied, Qt::red);
    const Graphic::Raster later = Sample(QImage::Format_RGB32, Qt::green);
    RasterStore::Keep("title", title);
    // Asked for before StartIsOver, "title" belongs to the start and goes on the list; "later" is
    // kept after it and does not.
    ASSERT_TRUE(RasterStore::Find("title"));
    RasterStore::StartIsOver();
    RasterStore::Keep("later", later);
    // What names no entry is passed over.
    const QString list = folder.filePath("start-reads");
    StartRecord spoilt;
    // Adds a path that leads out of the folder and an empty name to the recorded entry, which
    // makes the three that are counted below. Reading ahead must skip both and still fetch the
    // title.
    for (const QByteArray& entry : StartRecord::Read(list) + QByteArrayList{"../../../etc/passwd", ""}) {
        spoilt.Add(entry);
    }
    ASSERT_TRUE(QFile::remove(list));
    spoilt.Close(list);
    ASSERT_EQ(StartRecord::Read(list).size(), 3);

    RasterStore::Open(folder.path());
    QThreadPool::globalInstance()->waitForDone();
    // With the files gone, Find can answer only from what was read into memory, so it has the
    // title but not the later raster.
    for (const QString& entry : QDir(folder.path()).entryList({"*.raster"}, QDir::Files)) {
        ASSERT_TRUE(QFile::remove(folder.filePath(entry)));
    }
    const std::optional<Graphic::Raster> found = RasterStore::Find("title");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->image, title.image);
    EXPECT_EQ(found->rect, title.rect);
    EXPECT_FALSE(RasterStore::Find("later"));
}

TEST_F(RasterStoreTest, AnAlteredEntryIsRefusedWhenItIsReadAhead) {
    RasterStore::Keep("title", Sample(QImage::Format_ARGB32_Premultiplied, Qt::red));
    RasterStore::StartIsOver();
    QFile entry(OnlyEntry());
    ASSERT_TRUE(entry.open(QIODevice::ReadWrite));
    // Overwrites the last byte and keeps the length, so the entry looks complete and must be
    // refused by its contents while it is read ahead.
    ASSERT_TRUE(entry.seek(entry.size() - 1));
    entry.write("x");
    entry.close();

    RasterStore::Open(folder.path());
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_FALSE(RasterStore::Find("title"));
}

TEST_F(RasterStoreTest, APortraitsFingerprintFollowsItsLayers) {
    const QRectF region(0, 0, 10, 10);
    // Both compositions have the same name and region, so only the layers can make their
    // fingerprints differ. Composing the first one again must give the same fingerprint, or a
    // raster kept under it would not be found again.
    const QByteArray sky = Art::Fingerprint(Art::Compose("portrait", {"world/sky"}, region));
    const QByteArray stars = Art::Fingerprint(Art::Compose("portrait", {"world/stars"}, region));
    EXPECT_FALSE(Art::Fingerprint("world/sky").isEmpty());
    EXPECT_NE(sky, stars);
    EXPECT_EQ(Art::Fingerprint(Art::Compose("portrait", {"world/sky"}, region)), sky);
}

} // namespace
} // namespace kavo
