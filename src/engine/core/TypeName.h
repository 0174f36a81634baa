#pragma once

#include <QString>

#include <typeinfo>

namespace kavo {

/// The type's namespaces below `kavo` and its name, joined by dots.
QString FullName(const std::type_info& type);

template <class T>
const QString& FullName() {
    static const QString name = FullName(typeid(T));
    return name;
}

} // namespace kavo
