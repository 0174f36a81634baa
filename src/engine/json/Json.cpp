/*
 * Maps enums to and from JSON through their meta-object, trying the number first when reading and
 * preferring the name when writing.
 */
#include "engine/json/Json.h"

namespace kavo::Json::detail {

bool ReadEnum(Value value, const QMetaEnum& members, int& result) {
    // Taken as it is, without looking whether the enum has such a member.
    if (value.To(result)) {
        return true;
    }
    QString name;
    value.To(name);
    for (int index = 0; index < members.keyCount(); ++index) {
        if (name.compare(QLatin1String(members.key(index)), Qt::CaseInsensitive) == 0) {
            result = members.value(index);
            return true;
        }
    }
    return false;
}

void WriteEnum(Writer& writer, const QMetaEnum& members, int value) {
    if (const char* name = members.valueToKey(value)) {
        writer.Scalar(QString(name));
    } else {
        writer.Scalar(value);
    }
}

} // namespace kavo::Json::detail
