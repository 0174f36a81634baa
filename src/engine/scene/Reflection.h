#pragma once

// The macros by which a class shows its fields to scenes. moc expands them, so every line also serves as its input.

#include "engine/core/Enums.h"

#ifndef Q_MOC_RUN
#include "engine/core/Faults.h"

#include <QQmlComponent>
#include <QQmlListProperty>
#include <QtQml/qqml.h>
#endif

// clang-format off

/// Opens a class that scenes can place: a component or widget, or with KAVO_DATA a data asset.
#define KAVO_COMPONENT Q_OBJECT Q_CLASSINFO("QML.Element", "auto") public:
#define KAVO_DATA KAVO_COMPONENT
/// Opens a class whose fields scenes set only through classes derived from it.
#define KAVO_BASE Q_OBJECT Q_CLASSINFO("QML.Element", "anonymous") public:

/// A value set in the scene; the optional third argument is its default.
#define KAVO_FIELD(Type, name, ...) \
    Q_PROPERTY(Type name MEMBER name NOTIFY name##Changed) \
    Q_SIGNAL void name##Changed(); \
    Type name{__VA_ARGS__};

/// A reference that may stay null.
#define KAVO_OPTIONAL_REF(Type, name) KAVO_FIELD(Type*, name, nullptr)

/// A reference that is never null once the scene has loaded. Left unset on a component, it binds to the widget that
/// the component sits on, or to the nearest component of that type on the same or an enclosing object.
#define KAVO_REF(Type, name) Q_CLASSINFO("Kavo.Required", #name) KAVO_OPTIONAL_REF(Type, name)

/// A list of references or data objects, none of them null: a `QList<Type*>`.
#define KAVO_LIST(Type, name) \
    Q_CLASSINFO("Kavo.List", #name) \
    Q_PROPERTY(QQmlListProperty<Type> name READ name##List CONSTANT) \
    QQmlListProperty<Type> name##List() { return {this, &name}; } \
    QList<Type*> name;

/// State that code changes and a skin follows: `Name()`, `SetName(value)` and the signal `nameChanged`.
#define KAVO_STATE(Type, name, Name, ...) \
    Q_PROPERTY(Type name READ Name WRITE Set##Name NOTIFY name##Changed) \
    Q_SIGNAL void name##Changed(); \
    Type Name() const { return _##name; } \
    void Set##Name(Type value) { if (_##name != value) { _##name = std::move(value); emit name##Changed(); } } \
    private: Type _##name{__VA_ARGS__}; public:

/// Lets a QML handler call `Method()` as `name()`. An exception that reached the handler would disable it for good.
#define KAVO_ACTION(name, Method) Q_INVOKABLE void name() { kavo::Guarded(this, [&] { Method(); }); }

/// Makes classes and enums known to scenes. It stands at the end of their source file, before the moc include.
#define KAVO_REGISTER(...) \
    [[maybe_unused]] static const bool KAVO_JOIN(registered, __COUNTER__) = kavo::RegisterLater<__VA_ARGS__>();
#define KAVO_JOIN(a, b) KAVO_JOIN_TOKENS(a, b)
#define KAVO_JOIN_TOKENS(a, b) a##b

// clang-format on

#ifndef Q_MOC_RUN
namespace kavo {

inline constexpr const char* QmlModule = "Kavo";

/// The registrations that `QmlHost` runs once Qt is up.
std::vector<void (*)()>& PendingRegistrations();

template <class T>
void RegisterType() {
    if constexpr (std::is_enum_v<T>) {
        const QMetaEnum members = QMetaEnum::fromType<T>();
        qmlRegisterUncreatableMetaObject(*members.enclosingMetaObject(), QmlModule, 1, 0, members.name(), "An enum");
    } else {
        qmlRegisterTypesAndRevisions<T>(QmlModule, 1);
    }
}

template <class... Types>
bool RegisterLater() {
    (PendingRegistrations().push_back(&RegisterType<Types>), ...);
    return true;
}

} // namespace kavo
#endif
