#pragma once

#include <QtQml/qqmlregistration.h>

#ifndef Q_MOC_RUN
#include <QMetaEnum>
#include <QString>

#include <optional>
#endif

/// Declares a scoped enum whose members are known by name to scenes, JSON and `EnumName`.
/// Each gets a namespace of its own, or QML would mix up members such as `Unset` that several enums have.
#define KAVO_ENUM(Name, ...)                                                                                           \
    namespace Name##Enum {                                                                                             \
        Q_NAMESPACE                                                                                                    \
        Q_CLASSINFO("QML.Element", #Name)                                                                              \
        enum class Name { __VA_ARGS__ };                                                                               \
        Q_ENUM_NS(Name)                                                                                                \
    }                                                                                                                  \
    using Name##Enum::Name;

/// Names the member that JSON gives for a name the enum does not know, where a peer may add members: an unknown kind
/// then stands for itself, and the record or list around it is still read.
#define KAVO_ENUM_UNKNOWN(Name, Member)                                                                                \
    namespace Name##Enum {                                                                                             \
        constexpr Name UnknownMember(Name) {                                                                           \
            return Name::Member;                                                                                       \
        }                                                                                                              \
    }

namespace kavo {

/// The member's name, or its number when the enum has no such member.
template <class E>
QString EnumName(E value) {
    const char* name = QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value));
    return name ? QString::fromLatin1(name) : QString::number(static_cast<int>(value));
}

template <class E>
std::optional<E> EnumFromName(const QString& name, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) {
    const QMetaEnum members = QMetaEnum::fromType<E>();
    for (int i = 0; i < members.keyCount(); ++i) {
        if (name.compare(QLatin1String(members.key(i)), sensitivity) == 0) {
            return static_cast<E>(members.value(i));
        }
    }
    return std::nullopt;
}

} // namespace kavo
