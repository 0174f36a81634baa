#include "engine/graphics/Art.h"
#include "support/GameTest.h"

#include <QDirIterator>
#include <QSvgRenderer>

namespace kavo {
namespace {

class ArtTest : public GameTest {};

// A drawing's size is read from its first lines without parsing it whole; it must be what the parsed drawing says.
TEST_F(ArtTest, EveryDrawingIsPlacedAtTheSizeThatItsRendererGives) {
    int drawings = 0;
    for (QDirIterator it(":/art", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); ++drawings) {
        const QString path = it.next();
        const Sprite sprite = path.mid(6).chopped(4);
        EXPECT_EQ(Art::SizeOf(sprite), QSizeF(QSvgRenderer(path).defaultSize())) << sprite.toStdString();
    }
    EXPECT_GT(drawings, 100);
    EXPECT_FALSE(Art::Exists("no/such-drawing"));
}

} // namespace
} // namespace kavo
