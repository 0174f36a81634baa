/*
 * Writes through QSaveFile, so an existing file keeps its old text unless the whole new one is
 * committed.
 */
#include "net/routing/DebugFileTxt.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

namespace kavo {

TextDebugConfig& TextDebugConfig::SetContent(const QString& text) {
    content = text;
    return *this;
}

bool TextDebugConfig::Write() const {
    return DebugFileTxt::WriteText(*this);
}

bool DebugFileTxt::WriteText(const TextDebugConfig& config) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QSaveFile file(folder + '/' + config.path);
    // The folder must exist before the file opens; the first step that fails skips the rest,
    // commit included.
    return QDir().mkpath(folder) && file.open(QIODevice::WriteOnly | QIODevice::Text) &&
           file.write(config.content.toUtf8() + '\n') >= 0 && file.commit();
}

} // namespace kavo
