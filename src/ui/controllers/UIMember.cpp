/*
 * Lets a subclass do its waking work first, then applies isActiveOnAwake, which therefore has the
 * last word.
 */
#include "ui/controllers/UIMember.h"

namespace kavo::Dovrel::UIFramework::Member {

void UIMember::OnCreated() {
    OtherActionOnAwake();
    SetActive(Object(), isActiveOnAwake);
}

KAVO_REGISTER(Classification, Layer, LayerConfig, UIMember)

} // namespace kavo::Dovrel::UIFramework::Member

#include "moc_UIMember.cpp"
