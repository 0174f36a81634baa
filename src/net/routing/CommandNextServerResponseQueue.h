#pragma once

#include <QHash>
#include <QString>

#include <memory>

namespace kavo {

/// A piece of the client's work that waits for the server.
class ICommand {
public:
    virtual ~ICommand() = default;

    virtual void Execute() = 0;
};

/// Holds commands until the next frame with a given id has been routed, and runs them once, in order.
class CommandNextServerResponseQueue {
public:
    static void AddCommand(const QString& id, std::shared_ptr<ICommand> command);
    static void ExecuteCommands(const QString& id);
    static void Clear();

private:
    QHash<QString, QList<std::shared_ptr<ICommand>>> _commandQueue;
};

} // namespace kavo
