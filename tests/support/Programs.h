#pragma once

#include <QCoreApplication>
#include <QProcess>

namespace kavo {

/// How long a test waits for a real program; generous, since the machine may be busy with other tests.
inline constexpr int PatienceMs = 60'000;

/// One of the project's programs, which are built beside the tests.
inline QString ProgramPath(const QString& name) {
    return QCoreApplication::applicationDirPath() + '/' + name;
}

/// The first line of the process's output that contains `text`; empty when none comes.
inline QString AwaitLine(QProcess& process, const QString& text) {
    // A line may come in pieces: only a whole one is read.
    while (process.canReadLine() || process.waitForReadyRead(PatienceMs)) {
        while (process.canReadLine()) {
            if (const QString line = process.readLine(); line.contains(text)) {
                return line.trimmed();
            }
        }
    }
    return {};
}

} // namespace kavo
