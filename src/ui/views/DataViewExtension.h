#pragma once

#include <QVariant>
#include <stdexcept>

namespace kavo::DV::ViewData {

/// A second name by which member paths may address a member of a record.
struct DataViewAttribute {
    QString Name;
};

class UnableAccessDataViewException : public std::runtime_error {
public:
    explicit UnableAccessDataViewException(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Reads records by member name. A record is a `Q_GADGET`; its members are its properties and its invokable methods.
/// `Q_CLASSINFO("DataView.healthPoint", "health")` gives the member `healthPoint` the attribute name "health".
namespace DataViewExtension {

/// Follows member names joined by points.
QVariant Get(const QVariant& record, const QString& memberPath);
QVariant GetNextMember(const QVariant& record, const QString& memberName);

} // namespace DataViewExtension

} // namespace kavo::DV::ViewData
