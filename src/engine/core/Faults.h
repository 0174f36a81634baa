#pragma once

#include <QString>

#include <exception>

class QObject;

namespace kavo {

/// Reports a mistake in the code or in a scene, with the file and line of `place`. Play goes on; a test fails.
void ReportFault(const QObject* place, const QString& message);

/// Runs `work`, and reports an exception instead of letting it unwind through Qt or past other handlers.
template <class Work>
void Guarded(const QObject* place, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        ReportFault(place, QString("uncaught exception: ") + error.what());
    }
}

} // namespace kavo
