#pragma once

#include <QString>

namespace kavo::sandbox {

/// Thrown by a handler, before it has changed anything, to answer with an error text.
struct Refusal {
    QString text;
};

inline void Require(bool condition, const QString& errorText) {
    if (!condition) {
        throw Refusal{errorText};
    }
}

} // namespace kavo::sandbox
