#include "hardening/HardeningTest.h"
#include "hardening/HostileFrames.h"

#include "net/routing/NetworkAPIConfig.h"
#include "net/routing/OlderRoutes.h"
#include "net/services/ServerService.h"
#include "ui/flow/UIRequest.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <set>

namespace kavo {
namespace {

/// What the client knows of a server's refusals, and keys that its records read.
const QStringList KnownWords = {"Someone is login with same address",
                                "Your address is not in whitelist",
                                "Choose heroes before",
                                "Not exist bot",
                                "Not enough pbrToken to upgrade",
                                "Selected Hero State is not allow to play",
                                "Server maintenance",
                                "not enough energy",
                                "Your heroes are empty",
                                "Hero has changed",
                                "Timeout matching player",
                                "Login required",
                                "Hero not found",
                                "Tree not found",
                                "id",
                                "data",
                                "error",
                                "heroId",
                                "heroIds",
                                "gameMode",
                                "PVE",
                                "PVP",
                                "pbrToken",
                                "vekToken",
                                "energy"};

/// The REST paths that the client reads, and the chain node.
const QStringList WebPaths = {"/player/get-with-draw-fee", "/player/can-claim-pbr-token", "/data/open-tree-info",
                              "/tree/get-remaining-tree", "/rpc"};

class HostileServerTest : public HardeningTest {
protected:
    /// Every command id that either router knows.
    static QStringList RoutedIds() {
        std::set<QString> ids;
        for (const IServerAPI* service : NetworkAPIConfig().services) {
            ids.insert(service->APIName());
        }
        for (const QString& id : OlderRoutes().keys()) {
            ids.insert(id);
        }
        return {ids.begin(), ids.end()};
    }

    /// Real replies to take apart: a second player asks the sandbox what this client asked, and every routed id.
    QMultiHash<QString, QJsonValue> RealReplies(const QStringList& ids) {
        ScriptedPlayer& rival = AddRival();
        rival.LogIn("bob");
        QList<std::pair<QString, QJsonObject>> asks;
        for (const sandbox::Sandbox::Frame& frame : box.Received()) {
            asks.append({frame.id, frame.data});
        }
        for (const QString& id : ids) {
            asks.append({id, {}});
        }
        // The sandbox answers a socket in order, so once the last ask is answered every answer is in, however busy
        // the machine.
        const QString last = "GET_LATEST_CLIENT_RELEASE";
        asks.removeIf([&](const auto& ask) { return ask.first == last; });
        for (const auto& [id, data] : asks) {
            rival.Send(id, data);
        }
        rival.Send(last);
        EXPECT_TRUE(PumpUntil([&] { return rival.Has(last); }));
        QMultiHash<QString, QJsonValue> replies;
        for (const QString& id : ids) {
            while (rival.Has(id)) {
                const QJsonObject reply = rival.Take(id);
                if (reply.contains("data")) {
                    replies.insert(id, reply["data"]);
                }
            }
        }
        rival.Leave();
        Settle();
        return replies;
    }
};

TEST_F(HostileServerTest, NoFrameOrWebAnswerBreaksTheGameWithEveryScreenCreated) {
    const auto seed = static_cast<quint32>(Setting("HOSTILE_SEED", 1));
    const qint64 count = Setting("HOSTILE_FRAMES", 1500);
    SCOPED_TRACE("KAVO_HOSTILE_SEED=" + std::to_string(seed));
    SignIn();
    OpenEveryScreen();
    const QList<UIId> screens = EveryScreen();
    const QStringList ids = RoutedIds();
    ASSERT_GT(ids.size(), 50);
    HostileFrames hostile(seed, ids, RealReplies(ids), KnownWords);
    std::mt19937 chance(seed);

    QElapsedTimer clock;
    clock.start();
    qint64 slowestMs = 0;
    qint64 delivered = 0;
    for (qint64 round = 0; delivered < count; ++round) {
        QElapsedTimer frameClock;
        frameClock.start();
        for (const QByteArray& frame : hostile.Next()) {
            // Most go straight to the routers; some travel over the real socket, where size limits apply.
            if (chance() % 20 == 0) {
                box.Push("alice", frame);
            } else {
                Receive(frame);
            }
            ++delivered;
        }
        if (chance() % 3 == 0) {
            Step();
        }
        if (round % 40 == 0) {
            // The screens take turns at being open while frames arrive.
            const UIId screen = screens.at(static_cast<qsizetype>(chance() % screens.size()));
            UIRequest{chance() % 4 == 0 ? UIAction::Close : UIAction::Open, screen}.SendRequest();
        }
        if (round % 97 == 0) {
            // The REST API and the chain node lie too, about whatever is asked next.
            for (const QString& path : WebPaths) {
                const QJsonValue value = hostile.AnyValue();
                box.AnswerNext(path, chance() % 3 == 0 ? hostile.NotJson()
                                                       : QJsonDocument::fromVariant(value.toVariant()).toJson());
            }
        }
        slowestMs = std::max(slowestMs, frameClock.elapsed());
        ASSERT_LT(frameClock.elapsed(), 120'000) << "a frame hung the game, round " << round;
        if (HasFailure()) {
            FAIL() << "round " << round << " of seed " << seed;
        }
    }
    Settle();
    std::printf("%lld hostile frames in %lld ms, the slowest round %lld ms\n", static_cast<long long>(delivered),
                static_cast<long long>(clock.elapsed()), static_cast<long long>(slowestMs));
    EXPECT_TRUE(ReachHallOrLogin()) << OnScreen();
}

} // namespace
} // namespace kavo
