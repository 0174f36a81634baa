#include "engine/graphics/RasterStore.h"

#include "engine/core/Game.h"
#include "engine/core/StartRecord.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>

#include <array>
#include <cstring>
#include <memory>
#include <optional>

namespace kavo::RasterStore {
namespace {

constexpr quint32 Magic = 0x4b565241;
/// Raised whenever the layout of an entry, or the way pictures are drawn, changes.
constexpr quint32 Version = 2;
constexpr int LargestSide = 1 << 13;
constexpr qsizetype DigestBytes = 20;

/// The entries that the last run asked for before its first frame, read on a pool thread while this run starts.
struct ReadAhead {
    QMutex mutex;
    QHash<QByteArray, Graphic::Raster> found;
};

struct Store {
    QString folder;
    qint64 limit = 0;
    /// Counted when the first entry is kept, so that a run that only reads looks at no folder.
    std::optional<qint64> used;
    std::shared_ptr<ReadAhead> ahead;
    /// The digests asked for until the first frame.
    StartRecord startReads;

    /// Counts the entries and, past the limit, deletes those least recently used until a quarter of the room is free
    /// again, sparing `kept`.
    void MakeRoom(const QString& kept = {}) {
        QDir dir(folder);
        QFileInfoList entries = dir.entryInfoList({"*.raster"}, QDir::Files, QDir::Time | QDir::Reversed);
        qint64 total = 0;
        for (const QFileInfo& entry : entries) {
            total += entry.size();
        }
        if (total > limit) {
            for (const QFileInfo& entry : entries) {
                if (total <= limit * 3 / 4) {
                    break;
                }
                if (entry.filePath() != kept && QFile::remove(entry.filePath())) {
                    total -= entry.size();
                }
            }
        }
        used = total;
    }
};

/// Another version of Qt may draw the same picture a little differently.
QByteArray Digest(const QByteArray& key) {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(key);
    hash.addData(QByteArrayView(qVersion()));
    return hash.result();
}

QString PathOf(const QString& folder, const QByteArray& digest) {
    return folder + '/' + QString::fromLatin1(digest.toHex()) + ".raster";
}

QString StartReadsPath(const QString& folder) {
    return folder + "/start-reads";
}

/// The same in every run and on every device, unlike Qt's own hashes, and quick: four running hashes of interleaved
/// words, which the processor works on at once.
quint64 Checksum(const QImage& image) {
    constexpr quint64 Prime = 0x100000001b3;
    constexpr quint64 Basis = 0xcbf29ce484222325;
    std::array<quint64, 4> lanes{Basis, Basis, Basis, Basis};
    const auto bytes = static_cast<size_t>(image.sizeInBytes());
    const uchar* pixels = image.constBits();
    const auto mix = [&](quint64& lane, size_t at) {
        quint64 word = 0;
        std::memcpy(&word, pixels + at, sizeof word);
        lane = (lane ^ word) * Prime;
    };
    size_t at = 0;
    for (; at + sizeof lanes <= bytes; at += sizeof lanes) {
        for (size_t lane = 0; lane < lanes.size(); ++lane) {
            mix(lanes[lane], at + lane * sizeof(quint64));
        }
    }
    for (; at + sizeof(quint64) <= bytes; at += sizeof(quint64)) {
        mix(lanes[0], at);
    }
    quint64 hash = bytes;
    for (const quint64 lane : lanes) {
        hash = (hash ^ lane) * Prime;
    }
    return hash;
}

bool Known(QImage::Format format) {
    return format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB32;
}

std::optional<Graphic::Raster> Load(const QString& folder, const QByteArray& digest) {
    // On the heap: the image's pixels are the file's, mapped, and the file lets go of them when the image goes.
    auto mapped = std::make_unique<QFile>(PathOf(folder, digest));
    QFile& file = *mapped;
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint32 version = 0;
    QByteArray written;
    QRectF rect;
    qint32 width = 0;
    qint32 height = 0;
    qint32 format = 0;
    quint64 checksum = 0;
    in >> magic >> version;
    if (magic != Magic || version != Version) {
        return std::nullopt;
    }
    in >> written >> rect >> width >> height >> format >> checksum;
    const auto imageFormat = static_cast<QImage::Format>(format);
    if (in.status() != QDataStream::Ok || written != digest || width <= 0 || height <= 0 || width > LargestSide ||
        height > LargestSide || !Known(imageFormat)) {
        return std::nullopt;
    }
    // Both known formats take four bytes a pixel, and a row no more.
    const qint64 bytesPerLine = qint64(width) * 4;
    const qint64 bytes = bytesPerLine * height;
    const uchar* pixels = file.size() - file.pos() == bytes ? file.map(file.pos(), bytes) : nullptr;
    if (!pixels) {
        return std::nullopt;
    }
    // What is used stays longest.
    file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
    // A mapping outlives its file's handle, so that the pictures that are kept hold no file open. The pixels are read
    // only: an image that is drawn on copies them first.
    file.close();
    const QImage image(
        pixels, width, height, bytesPerLine, imageFormat, [](void* owner) { delete static_cast<QFile*>(owner); },
        mapped.release());
    if (image.isNull() || Checksum(image) != checksum) {
        return std::nullopt;
    }
    return Graphic::Raster{image, rect};
}

} // namespace

void Open(const QString& folder, qint64 limitBytes) {
    auto& store = PerGame<Store>();
    store = {};
    if (folder.isEmpty() || limitBytes <= 0 || !QDir().mkpath(folder)) {
        return;
    }
    store.folder = folder;
    store.limit = limitBytes;
    QByteArrayList digests = StartRecord::Read(StartReadsPath(folder));
    // Only a digest names an entry.
    digests.removeIf([](const QByteArray& digest) { return digest.size() != DigestBytes; });
    if (!digests.isEmpty()) {
        store.ahead = std::make_shared<ReadAhead>();
        QThreadPool::globalInstance()->start([ahead = store.ahead, folder, digests] {
            for (const QByteArray& digest : digests) {
                if (std::optional<Graphic::Raster> raster = Load(folder, digest)) {
                    const QMutexLocker lock(&ahead->mutex);
                    ahead->found.insert(digest, *std::move(raster));
                }
            }
        });
    }
}

QString StandardFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/rasters";
}

std::optional<Graphic::Raster> Find(const QByteArray& key) {
    auto& store = PerGame<Store>();
    if (store.folder.isEmpty()) {
        return std::nullopt;
    }
    const QByteArray digest = Digest(key);
    store.startReads.Add(digest);
    if (store.ahead) {
        const QMutexLocker lock(&store.ahead->mutex);
        if (Graphic::Raster found = store.ahead->found.take(digest); !found.image.isNull()) {
            return found;
        }
    }
    return Load(store.folder, digest);
}

void StartIsOver() {
    auto& store = PerGame<Store>();
    // What the read-ahead found and this run did not ask for lets go of its mapping.
    store.ahead.reset();
    store.startReads.Close(store.folder.isEmpty() ? QString() : StartReadsPath(store.folder));
}

void Keep(const QByteArray& key, const Graphic::Raster& raster) {
    auto& store = PerGame<Store>();
    if (store.folder.isEmpty() || raster.image.isNull() || !Known(raster.image.format()) ||
        raster.image.width() > LargestSide || raster.image.height() > LargestSide) {
        return;
    }
    const QByteArray digest = Digest(key);
    store.startReads.Add(digest);
    // Written whole beside the entry and then renamed over it, so that a run cut short leaves no half entry.
    const QString path = PathOf(store.folder, digest);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    const QImage& image = raster.image;
    out << Magic << Version << digest << raster.rect << qint32(image.width()) << qint32(image.height())
        << qint32(image.format()) << Checksum(image);
    out.writeRawData(reinterpret_cast<const char*>(image.constBits()), static_cast<int>(image.sizeInBytes()));
    const qint64 size = file.pos();
    if (out.status() == QDataStream::Ok && file.commit()) {
        if (store.used) {
            *store.used += size;
        }
        if (!store.used || *store.used > store.limit) {
            store.MakeRoom(path);
        }
    }
}

} // namespace kavo::RasterStore
