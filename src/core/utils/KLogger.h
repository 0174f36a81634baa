#pragma once

#include <QString>

namespace kavo::Log {

/// Where the game's own log lines go. The shipped client writes none of them.
class KLogger {
public:
    static void Log(QtMsgType /*logType*/, const QString& /*text*/) {}
    static void LogLog(const QString& text) { Log(QtInfoMsg, text); }
    static void LogWarn(const QString& text) { Log(QtWarningMsg, text); }
    static void LogError(const QString& text) { Log(QtCriticalMsg, text); }
};

} // namespace kavo::Log

namespace kavo {
using Log::KLogger;
} // namespace kavo
