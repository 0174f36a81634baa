/*
 * Warms up text drawing by painting a bold word per font family into a throwaway image.
 */
#include "engine/graphics/FontPreparer.h"

#include "engine/graphics/Label.h"

#include <QImage>
#include <QPainter>
#include <QThreadPool>

namespace kavo {

// The task works on its own copy of `families`, so it does not depend on the component, which may
// be gone before it runs.
void FontPreparer::OnCreated() {
    // Painting an image is safe on any thread.
    QThreadPool::globalInstance()->start([families = families] {
        QImage image(64, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setPen(Qt::white);
        for (const QString& family : families) {
            painter.setFont(Label::FontOf(family, QFont::Bold, 24));
            painter.drawText(0, 24, "Kavo");
        }
    });
}

KAVO_REGISTER(FontPreparer)

} // namespace kavo

#include "moc_FontPreparer.cpp"
