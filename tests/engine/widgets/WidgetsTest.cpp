/*
 * Exercises the widgets as a player meets them: scenes are loaded from QML text, changed through
 * their C++ objects, then judged by pixels, sizes, signals or the texts on view. Much of it guards
 * caches, namely measured texts, painted labels, group looks and recycled cells, so tests often
 * change something, undo it and demand the first result again. The fixture's player draws the
 * window and acts on it, and advances the game by calling Step. Faults are announced with
 * ExpectFault before the code that raises them.
 */
#include "engine/graphics/GraphicGroup.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Picture.h"
#include "engine/input/InputDispatcher.h"
#include "engine/widgets/Controls.h"
#include "engine/widgets/RecyclingList.h"
#include "engine/world/Camera.h"
#include "support/GameTest.h"
#include "support/Player.h"

#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace kavo {
namespace {

// Adds a player and a ready-made list to the game fixture. The player is handed Step because it
// has no other way here to let game time pass while it acts.
class Widgets : public GameTest {
protected:
    /// A list of numbered buttons.
    RecyclingList& NumberList(const QString& settings, bool active = true) {
        // The settings are pasted into the QML as they are, so several need semicolons between
        // them. The cell is declared as a property of the list, from where Numbers fetches it
        // again.
        Load(QString(R"(ScrollList { objectName: "list"; width: 300; height: 400; %1
            property Component cell: Button { Heading { anchors.fill: parent } } })")
                 .arg(settings),
             active);
        return Find<RecyclingList>();
    }

    // Builds content whose cells show their own index, so that a cell bound to the wrong index is
    // visible in its text. The template callback refers to the list, which must therefore outlive
    // the content.
    static ListContent Numbers(const RecyclingList& list, qsizetype count) {
        const auto bind = [](QQuickItem* cell, qsizetype index) {
            cell->findChild<Label*>()->SetText(QString("#%1").arg(index));
        };
        return {count, bind, [&list](qsizetype) { return list.property("cell").value<QQmlComponent*>(); }};
    }

    Player player{[this] { Step(); }};
};

TEST_F(Widgets, ALabelHonoursItsOwnTagsAndShowsAllOthersAsWritten) {
    // The second closing colour tag has no partner and vanishes, while the unknown img tag and the
    // entity stay as text. Of the plain text, b is at 1 and c at 2, and c's format carries both
    // the outer red and its own bold.
    const RichText text = RichText::Parse("a<color=#FF0000>b<b>c</b></color></color><img src=x>&amp;<br>d");
    EXPECT_EQ(text.plain, QString("abc<img src=x>&amp;") + QChar::LineSeparator + 'd');
    ASSERT_EQ(text.formats.size(), 2);
    EXPECT_EQ(text.formats[1].start, 2);
    EXPECT_EQ(text.formats[1].format.foreground().color(), Qt::red);
    EXPECT_EQ(text.formats[1].format.fontWeight(), QFont::ExtraBold);
}

TEST_F(Widgets, ALabelShrinksALittleBeforeItCutsItsText) {
    Load(R"(OutlinedText { text: "Twelve heroes 🎉" })");
    auto& label = Find<Label>();
    // At 80% of its natural width the text can still be shrunk to fit, so nothing is cut.
    label.setWidth(label.implicitWidth() * 0.8);
    EXPECT_FALSE(label.IsCutShort());

    label.SetText(QString(5'000'000, 'x'));
    EXPECT_TRUE(label.IsCutShort());
    // The raster has to stay about as wide as the label. An image sized for five million
    // characters could not sensibly be allocated.
    EXPECT_LT(label.Paint(1).rect.width(), label.width() + 20);
}

TEST_F(Widgets, ALabelMeasuresAsItsTextAndFontSayWhateverAnotherMeasuredBefore) {
    Load(R"(Item {
        Label { objectName: "line"; text: "Heroes of the hall" }
        Label { objectName: "wrapped"; wrap: true; width: 120; text: "Heroes of the hall" }
    })");
    auto& line = Find<Label>("line");
    auto& wrapped = Find<Label>("wrapped");
    const auto size = [](const Label& label) { return QSizeF(label.implicitWidth(), label.implicitHeight()); };
    const QSizeF first = size(line);
    // The implicit width is that of the unwrapped text even on a wrapping label; the given width
    // of 120 shows in the implicit height alone.
    EXPECT_EQ(wrapped.implicitWidth(), first.width());
    EXPECT_GT(wrapped.implicitHeight(), first.height());

    // Each change alters one thing that a measurement depends on: text, size, weight or markup. A
    // cached size looked up without one of them would come out equal to the first.
    const std::vector<std::function<void()>> changes = {
        [&] { line.SetText("Heroes of the halls"); },
        [&] { line.SetFontSize(30); },
        [&] { line.SetFontWeight(QFont::Normal); },
        [&] { line.SetText("Heroes of the <b>hall</b>"); },
    };
    for (const auto& change : changes) {
        change();
        EXPECT_NE(size(line), first);
        // All three settings are restored whichever one was changed, so each round starts from the
        // same label.
        line.SetText("Heroes of the hall");
        line.SetFontSize(24);
        line.SetFontWeight(QFont::Bold);
        EXPECT_EQ(size(line), first);
    }
    const qreal tall = wrapped.implicitHeight();
    // At 1000 the text fits one line, and back at 120 it must be as tall as before: the width is
    // part of what a wrapped measurement depends on.
    wrapped.setWidth(1000);
    EXPECT_EQ(wrapped.implicitHeight(), first.height());
    wrapped.setWidth(120);
    EXPECT_EQ(wrapped.implicitHeight(), tall);
}

TEST_F(Widgets, TextsMeasuredBeforeTheFirstFrameAreMeasuredAheadAtTheNextStartAndMeasureTheSame) {
    const QTemporaryDir folder;
    const QString record = folder.filePath("measured-texts");
    const QString scene = R"(Item {
        Label { objectName: "line"; text: "Heroes of the hall"; fontWeight: Font.Normal }
        Label { objectName: "wrapped"; wrap: true; width: 120; fontSize: 30; text: "Heroes of the <b>hall</b>" }
    })";
    // The labels are looked up on each call, since Restart and a new Load leave others in place of
    // those measured before.
    const auto sizes = [&] {
        return std::pair{QSizeF(Find<Label>("line").implicitWidth(), Find<Label>("line").implicitHeight()),
                         QSizeF(Find<Label>("wrapped").implicitWidth(), Find<Label>("wrapped").implicitHeight())};
    };
    Load(scene);
    const auto measured = sizes();
    // Closes the recording and writes the texts measured so far to the file. What is loaded below
    // comes too late to be counted.
    Label::StartIsOver(record);
    // Measured after the first frame: not for the next start.
    Load(R"(Label { text: "Later" })");

    Restart();
    // The line once unwrapped, the wrapped label unwrapped and at its width.
    EXPECT_EQ(Label::MeasureLastStart(record), 3);
    Load(scene);
    EXPECT_EQ(sizes(), measured);
    // A text measured ahead stays on the record while it is asked for, and then leaves it.
    Label::StartIsOver(record);
    Restart();
    EXPECT_EQ(Label::MeasureLastStart(record), 3);
    // Of the three recorded measurements this scene asks for the unwrapped line alone, so the two
    // of the wrapped label drop out and 1 remains.
    Load(R"(Label { text: "Heroes of the hall"; fontWeight: Font.Normal })");
    Label::StartIsOver(record);
    Restart();
    EXPECT_EQ(Label::MeasureLastStart(record), 1);

    // A damaged record must count as an empty one: nothing is measured ahead, and the start goes
    // on.
    QFile spoilt(record);
    ASSERT_TRUE(spoilt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    spoilt.write(QByteArray(64, '\xff'));
    spoilt.close();
    Restart();
    EXPECT_EQ(Label::MeasureLastStart(record), 0);
}

TEST_F(Widgets, ALabelPaintedAgainLooksAsItsSettingsSayWhateverItShowedBefore) {
    Load(R"(Label { width: 120; height: 40; text: "Lv 8" })");
    auto& label = Find<Label>();
    // The rect is compared along with the image, so a raster with the right pixels in the wrong
    // place also counts as different.
    const auto painted = [&](qreal pixelRatio) {
        const Graphic::Raster raster = label.Paint(pixelRatio);
        return std::pair(raster.image, raster.rect);
    };
    const auto first = painted(1);
    // Every state differs from all before it, and each change undoes part of the one before, so that a raster kept for
    // the wrong settings would show.
    const std::vector<std::function<void()>> changes = {
        [&] { label.SetText("Lv 9"); },
        [&] {
            label.SetText("Lv 8");
            label.SetColor(Qt::red);
        },
        [&] {
            label.SetColor(Qt::white);
            label.SetOutlineWidth(3);
        },
        [&] { label.SetOutlineColor(Qt::blue); },
        [&] {
            label.SetOutlineWidth(0);
            label.SetFontSize(30);
        },
        [&] {
            label.SetFontSize(24);
            label.SetAlign(Qt::AlignHCenter);
        },
        [&] { label.setWidth(60); },
    };
    std::vector seen = {first};
    for (const auto& change : changes) {
        change();
        const auto now = painted(1);
        // The look is compared with all earlier ones, not just the last, because a cache could
        // bring back any of them.
        EXPECT_EQ(std::ranges::count(seen, now), 0) << "after change " << seen.size();
        seen.push_back(now);
    }
    // This undoes the last two changes. The outline colour is still blue, but with an outline
    // width of 0 it must not affect the picture.
    label.setWidth(120);
    label.SetAlign(Qt::AlignLeft);
    // Painting at twice the pixel ratio first makes sure that the raster at ratio 1 is not
    // mistaken for it, or the other way round.
    EXPECT_EQ(painted(2).first.size(), first.first.size() * 2);
    EXPECT_EQ(painted(1), first);
}

TEST_F(Widgets, APictureIsFilledMaskedAndComposed) {
    Load(R"(Picture { width: 100; height: 100; sprite: "world/sky"; fit: FitMode.Cover })");
    auto& picture = Find<Picture>();
    // Black counts as uncovered, so the points have to lie where the sprite itself is not black.
    // The point (110, 50) is outside the picture, which ends at 100.
    const auto covers = [&](int x, int y) { return player.Window().Draw().pixelColor(x, y) != Qt::black; };
    EXPECT_TRUE(covers(2, 2) && !covers(110, 50));

    // A radius of half the side turns the square into a circle. The corner point (2, 2) is about
    // 68 from the centre and falls outside it.
    picture.SetMaskRadius(50);
    EXPECT_TRUE(!covers(2, 2) && covers(50, 50));

    picture.SetFillingMethod(FillMethod::Radial);
    // A quarter of the radial filling is the upper right one: (70, 30) is in it, while the points
    // below and to the left are not.
    picture.SetFillAmount(0.25);
    EXPECT_TRUE(covers(70, 30) && !covers(70, 70) && !covers(30, 30));

    picture.SetFillAmount(1);
    // The circle mask still applies, but both points lie inside it. The point (70, 50) is empty
    // because the region reaches past the right edge of the layer.
    picture.SetSprite(Art::Compose("corner", {"world/sky"}, QRectF(1230, 0, 100, 100)));
    EXPECT_TRUE(covers(30, 50) && !covers(70, 50));
}

TEST_F(Widgets, AComposedDrawingLooksLikeItsLayersDrawnInPlace) {
    const QSizeF size = Art::SizeOf("icon/bag");
    const Sprite whole = Art::Compose("bag twice", {"icon/bag", "icon/bag"}, QRectF(QPointF(), size));
    const Sprite half = Art::Compose("bag's left", {"icon/bag"}, QRectF(0, 0, size.width() / 2, size.height()));
    // The first size comes again after another one, so a render kept for 64 by 64 must still be
    // right after 37 by 53, which also stretches the drawing unevenly.
    for (const QSize pixels : {QSize(64, 64), QSize(37, 53), QSize(64, 64)}) {
        QImage expected = Art::Render("icon/bag", pixels);
        {
            QPainter painter(&expected);
            painter.drawImage(0, 0, Art::Render("icon/bag", pixels));
        }
        const QImage composed = Art::Render(whole, pixels);
        // The worst difference of any channel at any pixel decides. An average would hide a small
        // area that is plainly wrong; the limit of 8 leaves room for rounding.
        int worst = 0;
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x) {
                const QRgb a = expected.pixel(x, y);
                const QRgb b = composed.pixel(x, y);
                worst = std::max({worst, std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                                  std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        }
        EXPECT_LE(worst, 8) << pixels.width() << "x" << pixels.height();
    }
    // The left half at 32 by 64 has the scale of the whole at 64 by 64, so pixels correspond one
    // to one. Column 31 is the last before the cut and would differ if the region squeezed the
    // drawing instead of cropping it.
    const QImage left = Art::Render(half, QSize(32, 64));
    const QImage bag = Art::Render("icon/bag", QSize(64, 64));
    EXPECT_EQ(left.pixel(31, 40), bag.pixel(31, 40)) << "a region crops the layers";
}

// A group's one picture must look like its parts drawn one by one, in the very frame in which any of them changes,
// whether it paints every look afresh or keeps its last looks, which a change back to an earlier look must not show
// out of date.
class GroupLooks : public Widgets, public testing::WithParamInterface<int> {};

TEST_P(GroupLooks, LikeItsPartsDrawnOneByOneInTheFrameThatOneChanges) {
    const QString parts = R"(
        Picture { objectName: "back"; x: 3.3; y: 2.6; width: 150.4; height: 120.7; sprite: "ui/hero-card-1" }
        Item {
            objectName: "holder"; x: 20.5; y: 30.25
            Picture { objectName: "icon"; width: 40; height: 40; sprite: "icon/star"; opacity: 0.6 }
            Label { objectName: "text"; y: 40; width: 100; height: 30; text: "Lv 8" }
        }
        Item {
            x: 100; y: 100
            transform: Rotation { objectName: "turn"; origin { x: 20; y: 20 } }
            Picture { width: 40; height: 40; sprite: "icon/sword" }
        })";
    // The same parts stand twice in the scene, grouped on the left and loose 200 further right.
    // The first arg call fills both %1 and the second fills %2, which works as long as the parts
    // contain no place marker of their own.
    QQuickItem* root = Load(QString(R"(Item {
        Item { objectName: "frame"; transformOrigin: Item.TopLeft; GraphicGroup { keeps: %2; width: 200; height: 200; %1 } }
        Item { objectName: "frame"; transformOrigin: Item.TopLeft; x: 200; %1 } })")
                                .arg(parts)
                                .arg(GetParam()));
    // Finds both copies by their shared name and changes them alike. The type must be given
    // explicitly at each call, since it cannot be deduced from a lambda passed as a std::function.
    // A failed ASSERT leaves just this lambda, not the test.
    const auto onBoth = [&]<class T>(const QString& name, const std::function<void(T&)>& change) {
        const QList<T*> both = root->findChildren<T*>(name);
        ASSERT_EQ(both.size(), 2);
        for (T* each : both) {
            change(*each);
        }
    };
    // Draws one frame and compares each pixel of the left half with its twin 200 to the right.
    // Changes made before the call must show in this very frame, as no second one is drawn.
    const auto worstDifference = [&] {
        const QImage& image = player.Window().Draw();
        int worst = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                const QRgb a = image.pixel(x, y);
                const QRgb b = image.pixel(x + 200, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        }
        return worst;
    };
    // The changes build on each other: every entry starts from the scene that the entries before
    // it left behind, so their order matters. The number is the largest channel difference
    // allowed.
    const std::vector<std::tuple<const char*, std::function<void()>, int>> changes = {
        {"as loaded", [] {}, 2},
        {"new text", [&] { onBoth.operator()<Label>("text", [](Label& text) { text.SetText("Lv 12"); }); }, 2},
        {"its first text again", [&] { onBoth.operator()<Label>("text", [](Label& text) { text.SetText("Lv 8"); }); },
         2},
        {"moved and moved back",
         [&] {
             onBoth.operator()<QQuickItem>("holder", [](QQuickItem& holder) { holder.setX(25); });
             // The moved pose has to be drawn, otherwise the group would never paint it and the
             // return to 20.5 would be no change at all.
             player.Window().Draw();
             onBoth.operator()<QQuickItem>("holder", [](QQuickItem& holder) { holder.setX(20.5); });
         },
         2},
        {"new sprite",
         [&] { onBoth.operator()<Picture>("icon", [](Picture& icon) { icon.SetSpriteName("icon/star-empty"); }); }, 2},
        {"moved by its holder",
         [&] { onBoth.operator()<QQuickItem>("holder", [](QQuickItem& holder) { holder.setX(60.75); }); }, 2},
        {"faded", [&] { onBoth.operator()<Picture>("icon", [](Picture& icon) { icon.setOpacity(0.2); }); }, 2},
        {"put under", [&] { onBoth.operator()<QQuickItem>("holder", [](QQuickItem& holder) { holder.setZ(-1); }); }, 2},
        {"hidden", [&] { onBoth.operator()<QQuickItem>("back", [](QQuickItem& back) { SetActive(&back, false); }); },
         2},
        {"turned by a transform",
         [&] { onBoth.operator()<QObject>("turn", [](QObject& turn) { turn.setProperty("angle", 30); }); }, 2},
        // The benchmark's yardstick draws every part by itself.
        {"drawn apart", [] { GraphicGroup::DrawApart(true); }, 0},
        {"together again", [] { GraphicGroup::DrawApart(false); }, 2},
        // Resampled as one picture rather than part by part, its soft edges differ, but by less than unfiltered steps.
        {"scaled from above",
         [&] { onBoth.operator()<QQuickItem>("frame", [](QQuickItem& frame) { frame.setScale(0.83); }); }, 110},
    };
    for (const auto& [name, change, tolerance] : changes) {
        change();
        EXPECT_LE(worstDifference(), tolerance) << name;
    }
}

// With 0 the group paints every look afresh; with 9 it may keep up to nine, so both ways run
// through the same changes.
INSTANTIATE_TEST_SUITE_P(PaintedAfreshOrKept, GroupLooks, testing::Values(0, 9));

TEST_F(Widgets, AGroupDrawsOnlyPicturesAndLabels) {
    ExpectFault("a graphic group draws only pictures and labels");
    Load("GraphicGroup { width: 50; height: 50; Rectangle { width: 10; height: 10 } }");
    player.Window().Draw();
}

// A group that keeps its looks paints each pose once, however often it comes back, and lets go of them when hidden.
TEST_F(Widgets, AGroupThatKeepsItsLooksPaintsEachPoseOnce) {
    Load(R"(GraphicGroup { keeps: 2
        Item { objectName: "bone"; Picture { width: 40; height: 40; sprite: "icon/star" } }
        Picture { x: 30; width: 40; height: 40; sprite: "icon/sword" } })");
    auto& group = Find<GraphicGroup>();
    auto& bone = Find<QQuickItem>("bone");
    // Poses the bone, draws a frame and returns the key of the image shown. Equal keys mean the
    // very same image data, so a repainted look gets a new key even if its pixels are identical.
    const auto lookAt = [&](qreal y) {
        bone.setY(y);
        player.Window().Draw();
        return group.Shown().image.cacheKey();
    };
    const qint64 rest = lookAt(0);
    const qint64 up = lookAt(-3);
    EXPECT_NE(rest, up);
    EXPECT_EQ(lookAt(0), rest) << "a pose that comes back is copied";
    EXPECT_EQ(lookAt(-3), up);
    // This third pose exceeds the limit of 2 and pushes out the one at 0, as the one at -3 was
    // shown more recently. Asking for 0 again then repaints it and pushes out -3, so -6 is still
    // held when its key is taken below.
    EXPECT_NE(lookAt(-6), rest);
    EXPECT_NE(lookAt(0), rest) << "it keeps as many looks as it is told, the least recently shown let go of";
    const qint64 kept = lookAt(-6);
    SetActive(&group, false);
    SetActive(&group, true);
    EXPECT_NE(lookAt(-6), kept) << "a hidden group holds no looks";
}

TEST_F(Widgets, AMissingDrawingOrFontIsAFault) {
    ExpectFault("there is no drawing called icon/nothing");
    ExpectFault("the font Nothing Sans is not installed");
    Load(R"(Item { Picture { sprite: "icon/nothing" } Label { fontFamily: "Nothing Sans" } })");
}

TEST_F(Widgets, AButtonClicksOnlyWhileAllItsGuardsAndTheDispatcherAllowIt) {
    Load("Button { width: 100; height: 100 }");
    auto& button = Find<Button>();
    const QSignalSpy clicks(&button, &Button::clicked);
    // The two objects serve purely as the identities under which permissions are given; the button
    // needs all of them to agree.
    const QObject price;
    const QObject permission;
    button.SetAllowedBy(&price, false);
    button.SetAllowedBy(&permission, true);
    // One refusal outweighs the other guard's consent. The next tap has both guards' consent but a
    // disabled dispatcher, and the drag after it ends off the button, so none of the three may
    // click.
    player.TapAt({50, 50});
    button.SetAllowedBy(&price, true);
    InputDispatcher::Current().SetEnabled(false);
    player.TapAt({50, 50});
    InputDispatcher::Current().SetEnabled(true);
    player.Drag({50, 50}, {200, 50});
    EXPECT_EQ(clicks.size(), 0);

    player.TapAt({50, 50});
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(Widgets, TheWorldFollowsTheCameraOnACanvasThatGrows) {
    Load(R"(Item { World { Collider { x: 72; y: -72; width: 72; height: 72 } } })");
    const auto& collider = Find<Collider>();
    player.Window().Resize({800, 600});
    player.Window().LayOut();
    // The window is 4:3, so the canvas keeps its width of 1280 and grows in height to 1280 * 600 /
    // 800 = 960.
    EXPECT_EQ(Scene::Root()->size(), QSizeF(1280, 960));

    Camera::Main()->SetViewCenter({1, 0});
    Camera::Main()->SetOrthographicSize(2.5);
    // World units are 72 item units long and their y axis points up, so the item at (72, -72)
    // stands at (1, 1).
    EXPECT_EQ(WorldPosition(&collider), QPointF(1, 1));
    // A size of 2.5 is half a view of 5 units, spread over 720: 144 for each unit. The camera's
    // centre (1, 0) is at (640, 480), and the collider is one unit above it. The extra height
    // shows more of the world; scaling by 960 would give 192.
    EXPECT_EQ(collider.mapToItem(Scene::Root(), {0, 0}), QPointF(640, 480 - 144));
}

TEST_F(Widgets, AFingerTapsThroughADragSurfaceAndItsDragIsNoTap) {
    QQuickWindow window;
    window.resize(1280, 720);
    Scene::ShowIn(window.contentItem());
    // The drag surface comes later and so lies on top of the collider; the tap has to pass through
    // it.
    Load("Item { Collider { width: 400; height: 400 } DragSurface { width: 1280; height: 720 } }");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QSignalSpy taps(&Find<Collider>(), &Collider::clicked);
    const QSignalSpy drags(&Find<DragSurface>(), &DragSurface::dragged);
    const std::unique_ptr<QPointingDevice> finger(QTest::createTouchDevice());

    QTest::touchEvent(&window, finger.get()).press(0, {100, 100});
    QTest::touchEvent(&window, finger.get()).release(0, {100, 100});
    // Both ends of this drag lie inside the collider, so the distance moved, not leaving it, is
    // what keeps it from being a second tap.
    QTest::touchEvent(&window, finger.get()).press(0, {300, 100});
    QTest::touchEvent(&window, finger.get()).move(0, {200, 100});
    QTest::touchEvent(&window, finger.get()).release(0, {200, 100});
    EXPECT_EQ(taps.size(), 1);
    EXPECT_EQ(drags.size(), 1);
}

TEST_F(Widgets, AListOfTenThousandHoldsOnlyTheCellsOnViewAndKeepsItsPlace) {
    auto& list = NumberList("lanes: 2; cellSize: 92", false);
    // The content is given while the list is inactive and must appear once it is activated.
    list.Show(Numbers(list, 10'000));
    SetActive(&list, true);
    EXPECT_TRUE(player.CanTap("#0"));

    player.ScrollTo("list", "#41");
    player.Tap("#41");
    list.JumpTo(5'000);
    // New content that still contains the place must not send the list back to its start.
    list.Show(Numbers(list, 9'000));
    EXPECT_TRUE(player.CanTap("#5000"));
    // A row takes 100, so a height of 400 shows four rows and part of a fifth. With one more bound
    // ahead that makes 6 rows of 2 cells.
    EXPECT_LE(list.cellParent->childItems().size(), 12);

    // Now the old place lies far beyond the end, so the list must return to where the three cells
    // are, without leftovers of the cells it recycled.
    list.Show(Numbers(list, 3));
    EXPECT_THAT(player.Texts(), testing::UnorderedElementsAre("#0", "#1", "#2"));
}

// A frame draws only what changed since the one before; a list that scrolled must still show what a full repaint does.
TEST_F(Widgets, AScrolledListDrawsWhatAFullRepaintShows) {
    auto& list = NumberList("lanes: 2; cellSize: 92");
    list.Show(Numbers(list, 100));
    player.Window().Draw();
    // The moves cover a fraction of a pixel, a single step back, a jump past everything on view
    // and the return to the start.
    for (const qreal position : {37.5, 300.0, 299.0, 2'000.0, 0.0}) {
        list.ScrollTo(position);
        const QImage drawn = player.Window().Draw();
        // The partial drawing is taken before Repaint, which would otherwise put right what it
        // should reveal. Images of different formats never compare equal, hence the conversion.
        EXPECT_EQ(drawn, player.Window().Repaint().convertToFormat(drawn.format())) << position;
    }
}

// The next row is bound before it comes into view, a cell a step, so that no frame of a scroll binds a whole row.
TEST_F(Widgets, AScrollBindsTheNextRowAheadACellAStep) {
    auto& list = NumberList("lanes: 2; cellSize: 92");
    ListContent content = Numbers(list, 1'000);
    int binds = 0;
    // The original function is copied into the wrapper. Calling content.bind from inside would
    // reach the wrapper itself and never end.
    content.bind = [bind = content.bind, &binds](QQuickItem* cell, qsizetype index) {
        ++binds;
        bind(cell, index);
    };
    list.Show(content);
    const auto showsItsOwn = [&] {
        // Checks the four rows from the first one on view: at position 250 that is row 2, so cells
        // 4 to 11 must exist and carry their own numbers.
        const qsizetype first = static_cast<qsizetype>(list.ScrollPosition() / 100) * 2;
        for (qsizetype index = first; index < first + 8; ++index) {
            if (!list.CellAt(index) || list.CellAt(index)->findChild<Label*>()->Text() != QString("#%1").arg(index)) {
                return false;
            }
        }
        return true;
    };
    // Sixty moves of 10 cross six rows, first down and then back up. A row of two cells has ten
    // moves to be ready, so one bind a move is enough.
    for (const qreal step : {10.0, -10.0}) {
        for (int move = 0; move < 60; ++move) {
            binds = 0;
            list.ScrollTo(list.ScrollPosition() + step);
            ASSERT_LE(binds, 1) << "at " << list.ScrollPosition();
            ASSERT_TRUE(showsItsOwn()) << "at " << list.ScrollPosition();
        }
    }
}

TEST_F(Widgets, AListPlacesCellsOfDifferentSizes) {
    auto& list = NumberList("horizontal: true; spacing: 10; padding: 0");
    ListContent content = Numbers(list, 100);
    content.sizeAt = [](qsizetype index) { return index % 2 ? 90 : 40; };
    list.Show(content);
    list.JumpTo(11);
    // 50 cells of 40 and 50 of 90 make 6500, and the 99 gaps of 10 between them add 990.
    EXPECT_EQ(list.ContentLength(), 7490);
    // The list jumped to cell 11, so that cell starts at its left edge. Its odd index makes it 90
    // wide, and across the scroll direction it fills the height of 400.
    EXPECT_EQ(list.CellAt(11)->mapRectToItem(&list, list.CellAt(11)->boundingRect()), QRectF(0, 0, 90, 400));
}

} // namespace
} // namespace kavo
