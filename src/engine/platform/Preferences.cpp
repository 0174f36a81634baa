/*
 * Keeps string settings in memory for the current game and writes them to a JSON file. The getters
 * and setters share one Store through PerGame, which loads the file when it is constructed.
 * Setters change the map and start a timer; the timer, an explicit Save or the Store's destructor
 * then writes the file. Numbers are held as text, so their getters parse on each read.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Game.h"
#include "engine/json/Json.h"
#include "engine/text/Numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>

namespace kavo::Preferences {
namespace {

constexpr qint64 MaxFileBytes = qint64{4} * 1024 * 1024;

class Store {
public:
    Store() {
        QFile file(_path);
        const QByteArray text = file.open(QIODevice::ReadOnly) ? file.read(MaxFileBytes) : QByteArray();
        // Loaded entries go straight into the map rather than through Set, so that reading the
        // file schedules no write.
        for (const auto& [key, value] : Json::Parse<Json::Map<QString>>(text).value_or(Json::Map<QString>())) {
            _values.insert(key, value);
        }
        // Dragging a slider sets a value every frame; one write follows the lot.
        _saveTimer.setInterval(std::chrono::seconds(1));
        _saveTimer.setSingleShot(true);
        QObject::connect(&_saveTimer, &QTimer::timeout, [this] { Save(); });
    }

    ~Store() { Save(); }

    const QMap<QString, QString>& Values() const { return _values; }

    void Set(const QString& key, const QString& value) {
        _values.insert(key, value);
        _isChanged = true;
        // Starting a running timer begins its second anew: sets at 0.0, 0.5 and 0.9 s give one
        // write at about 1.9 s.
        _saveTimer.start();
    }

    void Save() {
        if (!_isChanged) {
            return;
        }
        // The file holds the player's address: no other user of the device reads it, nor lists the folder.
        const QString folder = QFileInfo(_path).absolutePath();
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QSaveFile file(_path);
        const Json::Map<QString> entries(_values.constKeyValueBegin(), _values.constKeyValueEnd());
        // Permissions are narrowed before any text is written, and the old file stays in place
        // until commit() succeeds.
        if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
            file.write(Json::Write(entries).toUtf8()) >= 0 && file.commit()) {
            // After a failure the flag stays set, so the next Set, Save or the destructor tries
            // again.
            _isChanged = false;
        } else {
            qWarning("Cannot save the preferences to %s: %s", qUtf8Printable(_path),
                     qUtf8Printable(file.errorString()));
        }
    }

private:
    QString _path = FilePath();
    QMap<QString, QString> _values;
    bool _isChanged = false;
    QTimer _saveTimer;
};

} // namespace

QString FilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/preferences.json";
}

void Save() {
    PerGame<Store>().Save();
}

bool HasKey(const QString& key) {
    return PerGame<Store>().Values().contains(key);
}

QString GetString(const QString& key, const QString& fallback) {
    return PerGame<Store>().Values().value(key, fallback);
}

int GetInt(const QString& key, int fallback) {
    // The fallback also covers a stored text that is no integer.
    return ParseInt(GetString(key)).value_or(fallback);
}

float GetFloat(const QString& key, float fallback) {
    return ParseFloat(GetString(key)).value_or(fallback);
}

void SetString(const QString& key, const QString& value) {
    PerGame<Store>().Set(key, value);
}

void SetInt(const QString& key, int value) {
    SetString(key, FormatNumber(value));
}

void SetFloat(const QString& key, float value) {
    SetString(key, Json::Write(value));
}

} // namespace kavo::Preferences
