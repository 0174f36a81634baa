/*
 * Sends faults to Qt's warning log, through the QML engine when `place` is known.
 */
#include "engine/core/Faults.h"

#include <QQmlInfo>

namespace kavo {

void ReportFault(const QObject* place, const QString& message) {
    if (place) {
        qmlWarning(place) << message;
    } else {
        qWarning().noquote() << message;
    }
}

} // namespace kavo
