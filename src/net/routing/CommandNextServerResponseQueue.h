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

    using Queue = QHash<QString, QList<std::shared_ptr<ICommand>>>;
    /// The commands that wait, by the id of the reply they wait for.
    static Queue& CommandQueue();

private:
    Queue _commandQueue;
};

} // namespace kavo
