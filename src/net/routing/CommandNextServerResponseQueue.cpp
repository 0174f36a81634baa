#include "net/routing/CommandNextServerResponseQueue.h"

#include "engine/core/Faults.h"
#include "engine/core/Game.h"

namespace kavo {

void CommandNextServerResponseQueue::AddCommand(const QString& id, std::shared_ptr<ICommand> command) {
    PerGame<CommandNextServerResponseQueue>()._commandQueue[id].append(std::move(command));
}

void CommandNextServerResponseQueue::ExecuteCommands(const QString& id) {
    for (const auto& command : PerGame<CommandNextServerResponseQueue>()._commandQueue.take(id)) {
        Guarded(nullptr, [&] { command->Execute(); });
    }
}

void CommandNextServerResponseQueue::Clear() {
    PerGame<CommandNextServerResponseQueue>()._commandQueue.clear();
}

} // namespace kavo
