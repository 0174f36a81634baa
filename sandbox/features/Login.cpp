/*
 * Signs players in by password or wallet, lets them change password and nation, and gives the
 * console control over connections and announcements. Both ways in end in Admit, which binds the
 * session to an account and dismisses others on the same address. The wallet way takes three calls
 * in order, IssueNonce, VerifySignature and LogInByWallet, and carries its nonce and token in the
 * session. Console orders reach clients through the world's outbox or its push and dismiss calls.
 */
#include "sandbox/features/Features.h"

namespace kavo::sandbox {
namespace {

QJsonValue Admit(const Call& call, Account& account, const QString& role) {
    call.world.SignOut(call.session);
    for (auto& [id, other] : call.world.sessions) {
        if (other.address == account.address) {
            // This runs inside the loop over the sessions, so Dismiss must not erase entries from
            // that map.
            call.world.Dismiss(other, "Someone is login with same address");
        }
    }
    // Set for good at the first login. Both login handlers read it to tell a new account from one
    // already in use, so they have to do so before they call Admit.
    account.isOpened = true;
    // The session takes the address only after the loop, which would otherwise find this very
    // session and dismiss it.
    call.session.address = account.address;
    call.session.role = role;
    call.world.lastLogin = account.address;
    return QJsonObject{{"id", account.address},
                       {"username", account.username},
                       {"nation", account.nation},
                       {"role", role},
                       {"hasMasterPassword", !account.masterDigest.isEmpty()},
                       {"hasSlavePassword", !account.slaveDigest.isEmpty()},
                       {"updatedNationTime", ServerTime(account.nationChanged)},
                       {"pbrToken", account.pebran},
                       {"vekToken", account.veko},
                       {"energy", account.energy},
                       {"energyCapacityLevel", account.energyLevel},
                       {"numberLimitReceivedFreeMaterial", account.freeRewardsTaken},
                       {"numberPVPKey", account.keys},
                       {"numberPVPTicket", account.tickets},
                       {"numberPVPContestSpendTicket", account.standing.ticketsSpent},
                       {"numberPVPContestWinGame", account.standing.wins},
                       {"numberPVPContesntGame", account.standing.games},
                       {"numberPVPContestGoldChest", account.standing.goldChests},
                       {"numberPVPContestSilverChest", account.standing.silverChests}};
}

// The field's presence decides, so a call that carries both passwords counts as one for the
// master.
bool IsForMaster(const Call& call) {
    return call.data.contains("masterPassword");
}

QString SentDigest(const Call& call) {
    const QString digest = call.data[IsForMaster(call) ? "masterPassword" : "slavePassword"].toString();
    // An empty digest stands for a password that was never set, so an empty one must not come in
    // from outside. It also means that the comparison in LogInByPassword fails for a password not
    // yet set.
    Require(!digest.isEmpty(), "Missing param: Password");
    return digest;
}

QJsonValue LogInByPassword(const Call& call) {
    const QString name = call.data["address"].toString();
    Require(!name.isEmpty(), "Missing param: User Name");
    const QString digest = SentDigest(call);
    Account& account = call.world.Player(name);
    // A reference, so that the assignment below stores the digest in the account itself.
    QString& known = IsForMaster(call) ? account.masterDigest : account.slaveDigest;
    // The first login to an account sets the password it came with, for the master or the slave,
    // whichever was sent. The other one stays unset until SetPassword fills it.
    if (!account.isOpened) {
        known = digest;
    }
    Require(known == digest, "Wrong user name or password");
    return Admit(call, account, IsForMaster(call) ? "MASTER" : "SLAVE");
}

QJsonValue IssueNonce(const Call& call) {
    const QString address = call.data["address"].toString();
    Require(!address.isEmpty(), "Missing param: address");
    call.session.walletAddress = address;
    // A token proves the address it was issued for. LogInByWallet takes the address from the
    // session, so an old token must not outlive a change of address.
    call.session.token.clear();
    call.session.nonce = call.world.dice.Hex(16);
    return QJsonObject{{"code", call.session.nonce}};
}

QJsonValue VerifySignature(const Call& call) {
    Session& session = call.session;
    // The nonce is taken out before anything is checked, so each one serves a single attempt.
    // After a failure the client has to ask IssueNonce for another.
    const QString nonce = std::exchange(session.nonce, {});
    Require(!nonce.isEmpty() && call.data["address"] == session.walletAddress &&
                call.data["signature"] == WalletSignature(session.walletAddress, nonce),
            "Invalid signature");
    session.token = call.world.dice.Hex(32);
    return QJsonObject{{"token", session.token}};
}

QJsonValue LogInByWallet(const Call& call) {
    // The first test refuses a session that has not been through VerifySignature.
    Require(!call.session.token.isEmpty() && call.data["token"] == call.session.token, "Invalid token");
    Account& account = call.world.Player(call.session.walletAddress);
    // An account opened with a password stays with it, while a new one, or one that has used a
    // wallet before, may enter.
    Require(account.hasWallet || !account.isOpened, "This account signs in with its password");
    account.hasWallet = true;
    return Admit(call, account, "METAMASK");
}

// The master, or a player who came in by wallet, may set either password. This is how an account
// opened by wallet gets one to log in with.
QJsonValue SetPassword(const Call& call) {
    Account& account = call.Player();
    Require(call.session.role != "SLAVE", "A slave account cannot change passwords");
    (IsForMaster(call) ? account.masterDigest : account.slaveDigest) = SentDigest(call);
    return "Password updated";
}

QJsonValue SetNation(const Call& call) {
    Account& account = call.Player();
    const QString code = call.data["nationCode"].toString();
    const QDateTime now = call.world.Now();
    Require(code.size() == 2, "Unknown nation");
    // An invalid date means that the nation was never changed, so the first choice is free. daysTo
    // counts midnights passed, not full periods of 24 hours: from 23:59 to 00:01 is already one
    // day.
    Require(!account.nationChanged.isValid() || account.nationChanged.daysTo(now) >= rules::NationLockDays,
            "You cannot change your nation yet");
    account.nation = code;
    account.nationChanged = now;
    return "Nation updated";
}

// Release calls this with an empty session and no data, so it may use nothing but the world.
QJsonValue LatestRelease(const Call& call) {
    return ToArray(QStringList{"WEB", "ANDROID", "IOS"}, [&](const QString& platform) {
        return QJsonObject{{"time", ServerTime(call.world.Now())},
                           {"version", call.world.release},
                           {"platform", platform},
                           {"url", "https://kavo.example/get/" + platform.toLower()}};
    });
}

// Covers sessions that have not logged in too, as it goes by socket and does not look at the
// address.
void TellEverySocket(World& world, const QString& id, const QJsonValue& data) {
    for (const auto& [socket, session] : world.sessions) {
        world.outbox.append({socket, Outgoing::Frame, Compact({{"id", id}, {"data", data}})});
    }
}

void Maintain(const Order& order) {
    const QString text = order.Text("The server is under maintenance. Please come back in a little while.");
    // The word "off" ends the maintenance without telling the clients; any other text starts it
    // and is announced.
    order.world.isUnderMaintenance = text != "off";
    if (order.world.isUnderMaintenance) {
        TellEverySocket(order.world, "INFO", QJsonObject{{"content", text}, {"info", text}});
    }
}

void Release(const Order& order) {
    // The version has to be stored first, because LatestRelease reads it from the world to build
    // the announcement.
    order.world.release = order.Text("1.1.0");
    Session nobody;
    TellEverySocket(order.world, "GET_LATEST_CLIENT_RELEASE", LatestRelease({order.world, nobody, {}}));
}

// Returns a reference to the live session of the order's player, or refuses the order if no
// session has that address.
Session& SessionOf(const Order& order) {
    const QString address = order.Player().address;
    for (auto& [socket, session] : order.world.sessions) {
        if (session.address == address) {
            return session;
        }
    }
    throw Refusal{"that player is not connected"};
}

void Disconnect(const Order& order) {
    order.world.Dismiss(SessionOf(order), order.Text("The server closed the connection"));
}

void DropLink(const Order& order) {
    // Only a Drop entry is queued, with no frame before it, so the client gets no reason, unlike
    // with Disconnect.
    order.world.outbox.append({SessionOf(order).id, Outgoing::Drop});
}

void PushFrame(const Order& order) {
    Require(!order.words.isEmpty(), "expected a frame");
    // The text is passed on as typed, without the id and data wrapping that TellEverySocket adds,
    // so the order has to spell out the whole frame.
    order.world.PushText(SessionOf(order).address, order.Text({}).toUtf8());
}

void NameStrangers(const Order& order) {
    const QString name = order.Text("off");
    // Both "off" and an order without a name clear the setting.
    order.world.strangerName = name == "off" ? QString() : name;
}

} // namespace

// The digest covers the address followed directly by the nonce, and the result is "0x" with 64
// lowercase hex digits. Letter case in the address changes the hash, so the signer must use the
// spelling it sent to IssueNonce.
QString WalletSignature(const QString& address, const QString& nonce) {
    return "0x" + QCryptographicHash::hash((address + nonce).toUtf8(), QCryptographicHash::Keccak_256).toHex();
}

void AddLogin(Routes& routes) {
    routes.commands.insert({{"GET_LATEST_CLIENT_RELEASE", LatestRelease},
                            {"LOGIN_BY_PASSWORD", LogInByPassword},
                            {"GEN_NONE_CODE", IssueNonce},
                            {"VERIFY_SIGNATURE", VerifySignature},
                            {"LOGIN_BY_METAMASK", LogInByWallet},
                            {"SET_PASSWORD", SetPassword},
                            {"SET_NATION", SetNation}});
    routes.console.append(
        {{"maintenance [TEXT|off]", "announce maintenance and refuse every command", Maintain},
         {"release [VERSION]", "announce a newer client", Release},
         {"disconnect [REASON]", "tell the player why and close the socket", Disconnect},
         {"drop", "cut the player's link without a word", DropLink},
         {"push FRAME", "send the player any frame", PushFrame},
         {"strangers NAME|off", "give every made-up player that name for an address", NameStrangers}});
}

} // namespace kavo::sandbox
