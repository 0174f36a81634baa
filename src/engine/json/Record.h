#pragma once

#include <QList>
#include <QString>

#include <array>
#include <string_view>
#include <utility>

/// Lists the fields of a record that travel as JSON, in the order they are written. A field's key is its name, unless
/// it is listed as `Key("server_time", serverTime)`.
#define KAVO_JSON(...)                                                                                                 \
    template <class Visitor>                                                                                           \
    bool VisitFields(Visitor& visitor) {                                                                               \
        KAVO_JSON_VISIT(__VA_ARGS__)                                                                                   \
    }

/// The same for a record that adds fields to those of `Base`.
#define KAVO_JSON_DERIVED(Base, ...)                                                                                   \
    template <class Visitor>                                                                                           \
    bool VisitFields(Visitor& visitor) {                                                                               \
        if (!Base::VisitFields(visitor)) {                                                                             \
            return false;                                                                                              \
        }                                                                                                              \
        KAVO_JSON_VISIT(__VA_ARGS__)                                                                                   \
    }

#define KAVO_JSON_VISIT(...)                                                                                           \
    using ::kavo::Json::Key;                                                                                           \
    static constexpr auto jsonNames = ::kavo::Json::SplitNames<::kavo::Json::CountNames(#__VA_ARGS__)>(#__VA_ARGS__);  \
    return ::kavo::Json::VisitEach(visitor, jsonNames.data(), __VA_ARGS__);

namespace kavo::Json {

/// A JSON object whose keys are data, in the order they were read.
template <class T>
using Map = QList<std::pair<QString, T>>;

/// JSON text that is written out as it stands.
struct Raw {
    QString text;
};

/// A field whose key differs from its name.
template <class T>
struct KeyedField {
    std::string_view key;
    T& field;
};

template <class T>
KeyedField<T> Key(std::string_view key, T& field) {
    return {key, field};
}

/// The length of the first entry of a comma-separated list; the comma inside `Key(...)` separates nothing.
constexpr std::size_t FirstNameLength(std::string_view list) {
    bool isInsideKey = false;
    std::size_t length = 0;
    for (; length < list.size() && (isInsideKey || list[length] != ','); ++length) {
        isInsideKey = list[length] == '(' || (isInsideKey && list[length] != ')');
    }
    return length;
}

constexpr std::size_t CountNames(std::string_view list) {
    const std::size_t length = FirstNameLength(list);
    return length == list.size() ? 1 : 1 + CountNames(list.substr(length + 1));
}

template <std::size_t Count>
constexpr std::array<std::string_view, Count> SplitNames(std::string_view list) {
    std::array<std::string_view, Count> names;
    for (std::string_view& name : names) {
        list.remove_prefix(list.find_first_not_of(", "));
        name = list.substr(0, FirstNameLength(list));
        list.remove_prefix(name.size());
    }
    return names;
}

template <class Visitor, class T>
bool VisitOne(Visitor& visitor, std::string_view name, T& field) {
    return visitor.Field(name, field);
}

template <class Visitor, class T>
bool VisitOne(Visitor& visitor, std::string_view, KeyedField<T>& keyed) {
    return visitor.Field(keyed.key, keyed.field);
}

template <class Visitor, class... Fields>
bool VisitEach(Visitor& visitor, const std::string_view* names, Fields&&... fields) {
    return (VisitOne(visitor, *names++, fields) && ...);
}

} // namespace kavo::Json
