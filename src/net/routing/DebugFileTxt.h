#pragma once

#include <QString>

namespace kavo {

/// A text to be dumped into a file of the application's data folder: an aid to debugging.
struct TextDebugConfig {
    QString path;
    QString content;

    TextDebugConfig& SetContent(const QString& text);
    bool Write() const;
};

namespace DebugFileTxt {

/// Replaces the file's text, and answers whether that worked.
bool WriteText(const TextDebugConfig& config);

} // namespace DebugFileTxt

} // namespace kavo
