#pragma once

#include "engine/widgets/Controls.h"

namespace kavo {

KAVO_ENUM(ContentType, Standard, Password, Number)

/// A line of text that the player types.
class InputField : public Control {
    KAVO_COMPONENT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    /// A password is shown as dots; a number brings up the number keys.
    KAVO_STATE(ContentType, contentType, Content, ContentType::Standard)
    KAVO_STATE(int, cursorPosition, CursorPosition)
    KAVO_STATE(bool, editing, Editing)

public:
    const QString& Text() const { return _text; }
    /// Raises `valueChanged` when the text changes, as typing does.
    void SetText(const QString& text);
    void SetTextWithoutNotify(const QString& text);

    /// What the skin calls when the player has changed the text.
    Q_INVOKABLE void edit(const QString& text, int cursorPosition);

signals:
    void textChanged();
    void valueChanged(QString text);
    /// The player pressed Enter.
    void submitted();

private:
    QString _text;
};

} // namespace kavo
