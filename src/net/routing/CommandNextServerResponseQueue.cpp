/*
 * Keeps the waiting commands in per-game state, one list for each reply id.
 */
#include "net/routing/CommandNextServerResponseQueue.h"

#include "engine/core/Faults.h"
#include "engine/core/Game.h"

namespace kavo {

CommandNextServerResponseQueue::Queue& CommandNextServerResponseQueue::CommandQueue() {
    return PerGame<CommandNextServerResponseQueue>()._commandQueue;
}

void CommandNextServerResponseQueue::AddCommand(const QString& id, std::shared_ptr<ICommand> command) {
    CommandQueue()[id].append(std::move(command));
}

void CommandNextServerResponseQueue::ExecuteCommands(const QString& id) {
    // The list is taken out before it runs, so a command that adds another for the same id leaves
    // it for the next frame.
    for (const auto& command : CommandQueue().take(id)) {
        Guarded(nullptr, [&] { command->Execute(); });
    }
}

void CommandNextServerResponseQueue::Clear() {
    CommandQueue().clear();
}

} // namespace kavo
