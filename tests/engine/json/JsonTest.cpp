#include "engine/json/Json.h"

#include "support/GameTest.h"

namespace kavo {
namespace {

struct Wheel {
    int spokes = 32;
    KAVO_JSON(spokes)
};

struct Vehicle {
    qint64 id = 0;
    QString name;
    KAVO_JSON(id, Key("display-name", name))
};

struct Bicycle : Vehicle {
    bool hasBell = false;
    float weight = 0;
    double price = 0;
    Qt::Orientation stand = Qt::Horizontal;
    QList<Wheel> wheels;
    std::optional<Wheel> spare;
    std::shared_ptr<Wheel> shared;
    Json::Map<int> parts;
    KAVO_JSON_DERIVED(Vehicle, hasBell, weight, price, stand, Key("wheel_list", wheels), spare, shared, parts)
};

TEST(Json, ARecordSurvivesTheRoundTripByteForByte) {
    const QByteArray text = R"({"id":9007199254740993,"display-name":"Zoë \"🚲\"\\\u000a","hasBell":true,"weight":0.1,)"
                            R"("price":-1234.56,"stand":"Vertical","wheel_list":[{"spokes":1},{"spokes":-2}],)"
                            R"("spare":null,"shared":{"spokes":3},"parts":{"z":1,"a":2}})";
    const std::optional<Bicycle> bicycle = Json::Parse<Bicycle>(text);
    ASSERT_TRUE(bicycle);
    EXPECT_EQ(bicycle->id, 9007199254740993);
    EXPECT_EQ(bicycle->name, "Zoë \"🚲\"\\\n");
    EXPECT_EQ(Json::Write(*bicycle).toUtf8(), text);
}

TEST(Json, AbsentAndNullMembersKeepTheirDefaultsInAnyKeyOrder) {
    const auto bicycle = Json::Parse<Bicycle>(R"({"spare":{},"new":[1],"wheel_list":[null],"stand":null,"id":7})");
    ASSERT_TRUE(bicycle);
    EXPECT_EQ(bicycle->id, 7);
    EXPECT_EQ(bicycle->stand, Qt::Horizontal);
    EXPECT_EQ(bicycle->spare.value().spokes, 32);
    EXPECT_EQ(bicycle->wheels.value(0, {0}).spokes, 32);
    EXPECT_FALSE(bicycle->shared);
}

TEST(Json, ANumberAndItsTextAreInterchangeable) {
    EXPECT_EQ(Json::Parse<QList<int>>(R"(["12",3.0,1e2])"), QList({12, 3, 100}));
    EXPECT_EQ(Json::Parse<QStringList>("[12,0.5]"), QStringList({"12", "0.5"}));
    EXPECT_EQ(Json::Parse<QList<Qt::Orientation>>(R"([2,"vertical"])"), QList({Qt::Vertical, Qt::Vertical}));
}

TEST(Json, BadInputIsAFailureTheCallerSees) {
    const QByteArray texts[] = {
        "",
        "{",
        "{} x",
        QByteArray("{}\0x", 4),
        "[]",
        "{\"display-name\":\"\xff\"}",
        "{\"display-name\":\"\xf0",
        R"({"id":"seven"})",
        R"({"id":1.5})",
        R"({"id":9223372036854775808})",
        R"({"weight":1e300})",
        R"({"price":1e-99999999999})",
        R"({"display-name":{}})",
        R"({"hasBell":[]})",
        R"({"stand":"Diagonal"})",
        R"({"wheel_list":{}})",
        R"({"wheel_list":[{"spokes":2147483648}]})",
        R"({"parts":[1]})",
        "{\"new\":" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}",
    };
    for (const QByteArray& text : texts) {
        EXPECT_FALSE(Json::Parse<Bicycle>(text)) << text.left(60).toStdString();
    }
}

} // namespace
} // namespace kavo
