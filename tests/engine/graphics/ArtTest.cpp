#include "engine/graphics/Art.h"
#include "support/GameTest.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QSvgRenderer>

namespace kavo {
namespace {

class ArtTest : public GameTest {};

// A drawing's size and fingerprint come from an index that the build writes, or from the drawing's first lines; they
// must be what the parsed drawing says and what its bytes hash to.
TEST_F(ArtTest, EveryDrawingIsPlacedAtTheSizeThatItsRendererGivesAndKnownByItsBytes) {
    int drawings = 0;
    for (QDirIterator it(":/art", {"*.svg"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); ++drawings) {
        const QString path = it.next();
        const Sprite sprite = path.mid(6).chopped(4);
        EXPECT_EQ(Art::SizeOf(sprite), QSizeF(QSvgRenderer(path).defaultSize())) << sprite.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(Art::Fingerprint(sprite), QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1))
            << sprite.toStdString();
    }
    EXPECT_GT(drawings, 100);
    EXPECT_FALSE(Art::Exists("no/such-drawing"));
}

} // namespace
} // namespace kavo
