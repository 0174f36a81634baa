#include "ui/widgets/VisualQuantityDisplayer.h"

namespace kavo {

void VisualQuantityDisplayer::VisualDisplay(int targetNumber) {
    // The number is the server's, and no row has room for more.
    constexpr int MostCopies = 20;
    while (_copies.size() < std::min(targetNumber, MostCopies)) {
        QQuickItem* copy = Scene::Instantiate(contentTemplate, Object());
        if (!copy) {
            break;
        }
        copy->setSize(sizeContent);
        _copies.append(copy);
    }
    for (qsizetype i = 0; i < _copies.size(); ++i) {
        SetActive(_copies[i], i < targetNumber);
    }
}

KAVO_REGISTER(VisualQuantityDisplayer)

} // namespace kavo

#include "moc_VisualQuantityDisplayer.cpp"
