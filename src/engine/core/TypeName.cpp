/*
 * Turns a type's mangled name into a readable, dotted one.
 */
#include "engine/core/TypeName.h"

#include <QStringList>

#include <cxxabi.h>
#include <memory>

namespace kavo {

QString FullName(const std::type_info& type) {
    // `__cxa_demangle` allocates with `malloc`, hence `std::free`.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    QStringList path = QString::fromLatin1(name ? name.get() : type.name()).split("::");
    // With these two steps `kavo::ColorEnum::Color` becomes `Color`.
    path.removeOne("kavo");
    path.removeOne(path.last() + "Enum"); // the wrapper that KAVO_ENUM adds
    return path.join('.');
}

} // namespace kavo
