#pragma once

#include <QByteArrayList>
#include <QString>

#include <optional>

namespace kavo {

/// What a run asked for before its first frame, kept in a file so that the next run can prepare it ahead.
class StartRecord {
public:
    /// More than the first frame of any screen asks for.
    static constexpr qsizetype MostEntries = 256;

    /// What the last run recorded at `path`; nothing when there is no such file or it does not read whole.
    static QByteArrayList Read(const QString& path);

    /// Adds an entry once, while the record is open and has room.
    void Add(const QByteArray& entry);
    /// Closes the record and writes it at `path` when it differs from what is there.
    void Close(const QString& path);
    bool IsOpen() const { return _entries.has_value(); }

private:
    std::optional<QByteArrayList> _entries = QByteArrayList();
};

} // namespace kavo
