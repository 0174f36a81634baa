/*
 * Sets the default locale, so that default-constructed `QLocale` objects format alike on every
 * device.
 */
#include "core/startup/GameManager.h"

#include <QLocale>

namespace kavo {

void GameManager::OnCreated() {
    QLocale::setDefault(QLocale("en-US"));
}

KAVO_REGISTER(GameManager)

} // namespace kavo

#include "moc_GameManager.cpp"
