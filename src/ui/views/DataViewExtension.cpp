/*
 * Reads a value out of a record by a dotted path, using Qt's meta-object data. Each step turns an
 * attribute name into the member's own name, then looks for a property and after that for a method
 * without parameters. A step that finds neither throws.
 */
#include "ui/views/DataViewExtension.h"

#include "engine/text/Format.h"

#include <QMetaMethod>
#include <QMetaProperty>

namespace kavo::DV::ViewData {

namespace {

/// The member whose attribute has that name, or else the name itself.
QByteArray OwnName(const QMetaObject& type, const QString& memberName) {
    const QByteArray prefix = "DataView.";
    for (int i = 0; i < type.classInfoCount(); ++i) {
        const QByteArray key = type.classInfo(i).name();
        // With the key "DataView.healthPoint" and the value "health", asking for "health" gives
        // "healthPoint".
        if (key.startsWith(prefix) && DataViewAttribute{type.classInfo(i).value()}.Name == memberName) {
            return key.sliced(prefix.size());
        }
    }
    return memberName.toUtf8();
}

} // namespace

QVariant DataViewExtension::Get(const QVariant& record, const QString& memberPath) {
    QVariant value = record;
    // The path "stats.health" reads `stats` from the record and then `health` from that result, so
    // each value before the last must itself be a gadget.
    for (const QString& step : memberPath.split('.')) {
        value = GetNextMember(value, step);
    }
    return value;
}

QVariant DataViewExtension::GetNextMember(const QVariant& record, const QString& memberName) {
    // A plain number, a string or an invalid value has no members and goes on to the throw below.
    if (record.metaType().flags().testFlag(QMetaType::IsGadget)) {
        const QMetaObject& type = *record.metaType().metaObject();
        const QByteArray name = OwnName(type, memberName);
        if (const int index = type.indexOfProperty(name); index >= 0) {
            return type.property(index).readOnGadget(record.constData());
        }
        if (const int index = type.indexOfMethod(name + "()"); index >= 0) {
            const QMetaMethod method = type.method(index);
            QVariant result(method.returnMetaType());
            // The call needs a pointer that is not const, so it runs on a detached copy and the
            // caller's record stays unchanged.
            method.invokeOnGadget(QVariant(record).data(), QGenericReturnArgument(method.typeName(), result.data()));
            return result;
        }
    }
    const QString typeName = QString(record.typeName()).remove("kavo::").replace("::", ".");
    throw UnableAccessDataViewException(
        Format("<color=yellow>{0}</color>: make sure <color=yellow>{1}</color> exists or is accessible", typeName,
               memberName));
}

} // namespace kavo::DV::ViewData
