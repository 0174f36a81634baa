#pragma once

#include <QString>

/// The few settings kept on the device. Their file follows every change within a second, and at the end of the run;
/// an unreadable one gives the defaults.
namespace kavo::Preferences {

/// In the user's standard configuration folder.
QString FilePath();
/// Writes pending changes now; the file is replaced whole or not at all.
void Save();

bool HasKey(const QString& key);
QString GetString(const QString& key, const QString& fallback = {});
int GetInt(const QString& key, int fallback = 0);
float GetFloat(const QString& key, float fallback = 0);

void SetString(const QString& key, const QString& value);
void SetInt(const QString& key, int value);
void SetFloat(const QString& key, float value);

} // namespace kavo::Preferences
