/*
 * Declares a writer whose calls must come in document order, since each one only appends: an
 * object is `Open`, then `Key` and value in turn, then `Close`.
 */
#pragma once

#include "engine/json/Record.h"

#include <QString>

namespace kavo::Json {

/// Appends compact JSON, token by token, and places the commas.
class Writer {
public:
    void Open(char bracket);
    void Close(char bracket);
    void Key(const QString& key);

    void Null();
    void Scalar(bool value);
    void Scalar(int value);
    void Scalar(qint64 value);
    void Scalar(float value);
    void Scalar(double value);
    void Scalar(const QString& value);
    void Scalar(const Raw& value);

    const QString& Text() const { return _text; }

private:
    void Token(const QString& token);

    QString _text;
    // True once a value or a closing bracket stands last.
    bool _needsComma = false;
};

} // namespace kavo::Json
