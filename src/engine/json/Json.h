#pragma once

#include "engine/json/Document.h"
#include "engine/json/Record.h"
#include "engine/json/Writer.h"

#include <QMetaEnum>

#include <memory>
#include <optional>
#include <type_traits>

namespace kavo::Json {
namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool Is = false;

template <template <class...> class Template, class... Arguments>
inline constexpr bool Is<Template<Arguments...>, Template> = true;

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_same_v<T, QString> || std::is_same_v<T, Raw>;

template <class T>
concept Nullable = Is<T, std::optional> || Is<T, std::shared_ptr>;

template <class T>
concept KeyedList = Is<T, QList> && Is<typename T::value_type, std::pair>;

bool ReadEnum(Value value, const QMetaEnum& members, int& result);
void WriteEnum(Writer& writer, const QMetaEnum& members, int value);

template <class T>
bool ReadInto(Value value, T& result);

template <class T>
void WriteTo(Writer& writer, const T& value);

struct FieldReader {
    Value object;
    int cursor = 0;

    template <class T>
    bool Field(std::string_view key, T& field) {
        return ReadInto(object.Find(key, cursor), field);
    }
};

struct FieldWriter {
    Writer& writer;

    template <class T>
    bool Field(std::string_view key, const T& field) {
        writer.Key(QString::fromUtf8(key.data(), std::ssize(key)));
        WriteTo(writer, field);
        return true;
    }
};

template <class T>
bool ReadInto(Value value, T& result) {
    if (value.IsNull()) {
        return true;
    }
    if constexpr (Scalar<T>) {
        return value.To(result);
    } else if constexpr (std::is_enum_v<T>) {
        int number = 0;
        const bool isRead = ReadEnum(value, QMetaEnum::fromType<T>(), number);
        result = static_cast<T>(number);
        if constexpr (requires { UnknownMember(T{}); }) {
            if (QString name; !isRead && value.To(name)) {
                result = UnknownMember(T{});
                return true;
            }
        }
        return isRead;
    } else if constexpr (Is<T, std::optional>) {
        result = typename T::value_type{};
        return ReadInto(value, *result);
    } else if constexpr (Is<T, std::shared_ptr>) {
        result = std::make_shared<typename T::element_type>();
        return ReadInto(value, *result);
    } else if constexpr (Is<T, QList>) {
        bool isRead = KeyedList<T> ? value.IsObject() : value.IsArray();
        result = T(value.Size());
        int index = 0;
        for (auto& element : result) {
            if constexpr (KeyedList<T>) {
                element.first = value.KeyAt(index);
                isRead = isRead && ReadInto(value.At(index++), element.second);
            } else {
                isRead = isRead && ReadInto(value.At(index++), element);
            }
        }
        return isRead;
    } else {
        FieldReader reader{value};
        return value.IsObject() && result.VisitFields(reader);
    }
}

template <class T>
void WriteTo(Writer& writer, const T& value) {
    if constexpr (Scalar<T>) {
        writer.Scalar(value);
    } else if constexpr (std::is_enum_v<T>) {
        WriteEnum(writer, QMetaEnum::fromType<T>(), static_cast<int>(value));
    } else if constexpr (Nullable<T>) {
        if (value) {
            WriteTo(writer, *value);
        } else {
            writer.Null();
        }
    } else if constexpr (KeyedList<T>) {
        writer.Open('{');
        for (const auto& [key, element] : value) {
            writer.Key(key);
            WriteTo(writer, element);
        }
        writer.Close('}');
    } else if constexpr (Is<T, QList>) {
        writer.Open('[');
        for (const auto& element : value) {
            WriteTo(writer, element);
        }
        writer.Close(']');
    } else {
        FieldWriter fields{writer};
        writer.Open('{');
        // A record has one field list for both directions; this visitor only looks.
        const_cast<T&>(value).VisitFields(fields);
        writer.Close('}');
    }
}

} // namespace detail

/// Reads a record, list or plain value. Absent and null members keep their defaults and unknown keys are skipped; a
/// member of the wrong type or out of range gives none. Enums are read by name or by number; a name that the enum does
/// not know gives none, unless the enum names a member for it (`KAVO_ENUM_UNKNOWN`).
template <class T>
std::optional<T> Read(Value value) {
    T result{};
    return detail::ReadInto(value, result) ? std::optional<T>(std::move(result)) : std::nullopt;
}

template <class T>
std::optional<T> Parse(QByteArrayView utf8) {
    const std::optional<Document> document = Document::Parse(utf8);
    return document ? Read<T>(document->Root()) : std::nullopt;
}

/// Compact JSON, with a record's keys in the order they are listed and enums by name.
template <class T>
QString Write(const T& value) {
    Writer writer;
    detail::WriteTo(writer, value);
    return writer.Text();
}

} // namespace kavo::Json
