/*
 * Carries a list of byte strings from one run to the next. The file holds a magic number, a count
 * and the entries, in a `QDataStream` version that reader and writer share. Entries collect in
 * memory until `Close` ends the record and writes it.
 */
#include "engine/core/StartRecord.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace kavo {
namespace {

constexpr quint32 Magic = 0x4b565352;
constexpr qsizetype LargestEntry = 1 << 16;

} // namespace

QByteArrayList StartRecord::Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QDataStream in(&file);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    qint32 count = 0;
    in >> magic >> count;
    if (magic != Magic) {
        return {};
    }
    QByteArrayList entries;
    for (qint32 i = 0; i < std::min<qint32>(count, MostEntries); ++i) {
        QByteArray entry;
        in >> entry;
        // One short or oversized entry discards the whole list, so a damaged file counts as no
        // record.
        if (in.status() != QDataStream::Ok || entry.size() > LargestEntry) {
            return {};
        }
        entries.append(entry);
    }
    return entries;
}

void StartRecord::Add(const QByteArray& entry) {
    if (_entries && _entries->size() < MostEntries && entry.size() <= LargestEntry && !_entries->contains(entry)) {
        _entries->append(entry);
    }
}

void StartRecord::Close(const QString& path) {
    if (!_entries) {
        return;
    }
    const QByteArrayList entries = *_entries;
    // From here `Add` does nothing and a second `Close` returns at once.
    _entries.reset();
    if (path.isEmpty() || entries == Read(path)) {
        return;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    QDataStream out(&file);
    out.setVersion(QDataStream::Qt_6_0);
    out << Magic << qint32(entries.size());
    for (const QByteArray& entry : entries) {
        out << entry;
    }
    // Without `commit` the file already at `path` stays as it was.
    if (out.status() == QDataStream::Ok) {
        file.commit();
    }
}

} // namespace kavo
