/*
 * Builds compact JSON as one growing string. Scalars are first turned into text, quoted if they
 * are strings, and handed with brackets and keys to `Token`, which decides from one flag whether a
 * comma goes first.
 */
#include "engine/json/Writer.h"

#include <array>
#include <charconv>
#include <cmath>

namespace kavo::Json {
namespace {

template <class Real>
QString ShortestText(Real value) {
    // JSON has no spelling for NaN or the infinities, so they become null.
    if (!std::isfinite(value)) {
        return "null";
    }
    std::array<char, 32> buffer{};
    const char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return QString::fromLatin1(buffer.data(), end - buffer.data());
}

QString Quoted(const QString& text) {
    QString quoted = "\"";
    for (const QChar character : text) {
        if (character == '"' || character == '\\') {
            quoted += '\\';
            quoted += character;
        } else if (character < ' ') {
            quoted += QString::asprintf("\\u%04x", character.unicode());
        } else {
            quoted += character;
        }
    }
    return quoted + '"';
}

} // namespace

void Writer::Open(char bracket) {
    Token(QChar(bracket));
    // The first item after a bracket takes no comma.
    _needsComma = false;
}

void Writer::Close(char bracket) {
    // Cleared before the bracket so that none follows a trailing comma; `Token` sets it again for
    // the next sibling.
    _needsComma = false;
    Token(QChar(bracket));
}

void Writer::Key(const QString& key) {
    Token(Quoted(key) + ':');
    // The value belongs directly behind its colon.
    _needsComma = false;
}

void Writer::Null() {
    Token("null");
}

void Writer::Scalar(bool value) {
    Token(value ? "true" : "false");
}

void Writer::Scalar(int value) {
    Token(QString::number(value));
}

void Writer::Scalar(qint64 value) {
    Token(QString::number(value));
}

void Writer::Scalar(float value) {
    Token(ShortestText(value));
}

void Writer::Scalar(double value) {
    Token(ShortestText(value));
}

void Writer::Scalar(const QString& value) {
    Token(Quoted(value));
}

void Writer::Scalar(const Raw& value) {
    Token(value.text);
}

void Writer::Token(const QString& token) {
    if (_needsComma) {
        _text += ',';
    }
    _text += token;
    _needsComma = true;
}

} // namespace kavo::Json
