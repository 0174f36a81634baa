#pragma once

#include "engine/text/Dates.h"
#include "engine/text/Numbers.h"

#include <QString>

#include <array>
#include <concepts>
#include <span>
#include <variant>

namespace kavo {

/// One value for a composite format.
class FormatArgument {
public:
    FormatArgument(std::integral auto value) : _value(static_cast<qint64>(value)) {}
    FormatArgument(bool value) : _value(QString(value ? "True" : "False")) {}
    FormatArgument(float value) : _value(value) {}
    FormatArgument(double value) : _value(value) {}
    FormatArgument(const char* value) : _value(QString(value)) {}
    FormatArgument(const QString& value) : _value(value) {}
    FormatArgument(const QDateTime& value) : _value(value) {}
    FormatArgument(TimeSpan value) : _value(value) {}

    QString ToString(QStringView format) const;

private:
    std::variant<qint64, float, double, QString, QDateTime, TimeSpan> _value;
};

QString FormatArguments(QStringView format, std::span<const FormatArgument> arguments);

/// Fills a composite format such as "{0:N0} / {1}" in en-US; "{{" and "}}" stand for braces. After the colon comes a
/// format of `FormatNumber`, `FormatDate` or `FormatTimeSpan`. A placeholder without its argument throws.
template <class... Arguments>
QString Format(const QString& format, const Arguments&... arguments) {
    return FormatArguments(format, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}

} // namespace kavo
