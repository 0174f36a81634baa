#pragma once

#include "core/settings/Settings.h"

#include <QStringList>

#include <optional>

namespace kavo {

/// What the program was started with: the settings of the options and of the file that `--config` names.
struct CommandLine {
    static constexpr int BadUsage = 2;

    Settings settings;
    /// Set when there is no game to start, only `message` to print: the help, the version or what is wrong.
    std::optional<int> exitStatus;
    QString message;

    /// The first argument is the program's name.
    static CommandLine Parse(const QStringList& arguments);
};

} // namespace kavo
