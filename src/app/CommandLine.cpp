/*
 * Turns the argument list into settings, or into an exit status with a message to print. Two
 * tables tie each key to a member of the settings and to the check its value must pass; the option
 * table serves the help, the config file and the command line alike. The config file is read first
 * and the options are laid over it. A refused value travels as std::invalid_argument up to Parse,
 * which answers it with BadUsage.
 */
#include "app/CommandLine.h"

#include "engine/net/Tls.h"
#include "engine/net/Url.h"
#include "engine/platform/Application.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <stdexcept>

namespace kavo {
namespace {

/// Each check answers the value as it is kept, or throws what is wrong with it.
using ValueCheck = QString (*)(const QString& value);

// The complaint is built by the caller even when the check holds, so building it must work in both
// cases. That is why callers take value(0) of a list that may be empty: it gives an empty string
// there.
void Demand(bool holds, const QString& complaint) {
    if (!holds) {
        throw std::invalid_argument(complaint.toStdString());
    }
}

// The URL is parsed only for the tests, and the text is returned as it was given. The prefix keeps
// the two families apart: for "http", an https address passes this half and a wss one fails,
// whatever IsSecureOrLoopback says of it.
QString CheckAddress(const QString& value, const QString& plainScheme) {
    const QUrl url(value, QUrl::StrictMode);
    Demand(url.scheme().startsWith(plainScheme) && IsSecureOrLoopback(url),
           Format("expected a URL that starts with {0}s://, or with {0}:// for this device", plainScheme));
    return value;
}

QString CheckBase(const QString& value, const QString& plainScheme) {
    const QUrl url(CheckAddress(value, plainScheme));
    Demand(!url.hasQuery() && !url.hasFragment(), "a base address takes no query");
    return url.toString(QUrl::FullyEncoded | QUrl::StripTrailingSlash).remove(QRegularExpression("/$"));
}

QString SocketBase(const QString& value) {
    return CheckBase(value, "ws");
}

QString WebBase(const QString& value) {
    return CheckBase(value, "http");
}

// Unlike a base, this address is used whole, so a query or a closing slash is kept.
QString WebAddress(const QString& value) {
    return CheckAddress(value, "http");
}

// The file is read here only to see that it yields at least one certificate; what is kept is the
// path, not the content.
QString CertificateFile(const QString& value) {
    Demand(!Tls::ReadCertificates(value).isEmpty(), "cannot read a PEM certificate from " + value);
    return value;
}

// The anchors hold the whole value to 42 characters. Unlike "$", "\z" also refuses a line break at
// the end. Letter case is neither checked nor changed.
QString ContractAddress(const QString& value) {
    Demand(value.contains(QRegularExpression("\\A0x[0-9a-fA-F]{40}\\z")), "expected 0x and 40 hexadecimal digits");
    return value;
}

struct Option {
    const char* name;
    const char* valueName;
    const char* help;
    QString Settings::*field;
    ValueCheck check;
};

// Names stand without dashes because they are also the keys at the top of the INI file. A new row
// is enough to add an option to the help, the file and the command line.
constexpr Option Options[] = {
    {"server", "URL", "The game server; the socket's path is appended.", &Settings::server, SocketBase},
    {"api", "URL", "The game's REST API.", &Settings::serverUrl, WebBase},
    {"claim-api", "URL", "The REST API that checks withdrawals.", &Settings::claimApi, WebBase},
    {"rpc", "URL", "The chain node for contract reads.", &Settings::rpc, WebAddress},
    {"ca-file", "PEM", "Certificate authorities to trust beside the system's.", &Settings::caFile, CertificateFile},
};

// A row that names no check is held to the form of a contract address; a key of another kind has
// to bring its own, as urlSwapToken does.
struct ChainKey {
    const char* name;
    QString ChainSettings::*field;
    ValueCheck check = ContractAddress;
};

constexpr ChainKey ChainKeys[] = {
    {"pebranTokenContract", &ChainSettings::pebranTokenContract},
    {"kavoTokenContract", &ChainSettings::kavoTokenContract},
    {"solixTokenContract", &ChainSettings::solixTokenContract},
    {"busdTokenContract", &ChainSettings::busdTokenContract},
    {"treeNFTContract", &ChainSettings::treeNFTContract},
    {"rewardContract", &ChainSettings::rewardContract},
    {"transporterContract", &ChainSettings::transporterContract},
    {"approveContract", &ChainSettings::approveContract},
    {"breedingContract", &ChainSettings::breedingContract},
    {"fusionContract", &ChainSettings::fusionContract},
    {"plantTreeNFT", &ChainSettings::plantTreeNFT},
    {"urlSwapToken", &ChainSettings::urlSwapToken, WebBase},
};

// Puts the origin before the complaint, as in "--api: a base address takes no query", since the
// checks don't know where a value came from.
QString Checked(const QString& place, ValueCheck check, const QString& value) {
    try {
        return check(value);
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(place.toStdString() + ": " + error.what());
    }
}

// Each key that is read is struck from the list of the file's keys, so whatever remains at the end
// is unknown and refused. Keys the file lacks leave their fields at the defaults.
void ReadConfigFile(const QString& path, Settings& settings) {
    // QSettings takes a missing file for an empty one without reporting an error, so this has to
    // be tested beforehand.
    Demand(QFileInfo(path).isFile() && QFileInfo(path).isReadable(), "--config: cannot read " + path);
    const QSettings file(path, QSettings::IniFormat);
    QStringList unread = file.allKeys();
    Demand(file.status() == QSettings::NoError, "--config: " + path + " is not an INI file");
    const auto read = [&](const QString& key, ValueCheck check, QString& field) {
        if (unread.removeOne(key)) {
            field = Checked(path + ": " + key, check, file.value(key).toStringList().join(','));
        }
    };
    for (const Option& option : Options) {
        read(option.name, option.check, settings.*option.field);
    }
    read("chain/rpc", WebAddress, settings.rpc);
    for (const ChainKey& key : ChainKeys) {
        read(QString("chain/") + key.name, key.check, settings.chain.*key.field);
    }
    // Must follow the loop, which reads transporterContract. The test is for the key's presence in
    // the file, so without it the approving contract follows the transporter's, be that configured
    // or default.
    if (!file.contains("chain/approveContract")) {
        settings.chain.approveContract = settings.chain.transporterContract;
    }
    Demand(unread.isEmpty(), path + ": unknown setting " + unread.value(0));
}

void DescribeOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription("The client of Kavo. Without options it plays against kavo-sandbox.");
    for (const Option& option : Options) {
        // Taken from freshly made settings, so the help names the same default that a run without
        // options uses.
        const QString fallback = Settings().*option.field;
        const QString help = fallback.isEmpty() ? option.help : Format("{0} Default: {1}", option.help, fallback);
        parser.addOption({option.name, help, option.valueName});
    }
    parser.addOption({"config",
                      "An INI file of these settings, by the names above, with the contracts (such as "
                      "kavoTokenContract) in its [chain] section. Options override it.",
                      "FILE"});
    parser.addOption({{"h", "help"}, "Shows this help."});
    parser.addOption({"version", "Shows the version."});
}

Settings ReadSettings(const QCommandLineParser& parser) {
    Demand(parser.positionalArguments().isEmpty(), "unexpected argument " + parser.positionalArguments().value(0));
    Settings settings;
    if (parser.isSet("config")) {
        ReadConfigFile(parser.value("config"), settings);
    }
    for (const Option& option : Options) {
        if (parser.isSet(option.name)) {
            settings.*option.field = Checked(QString("--") + option.name, option.check, parser.value(option.name));
        }
    }
    return settings;
}

} // namespace

CommandLine CommandLine::Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    DescribeOptions(parser);
    try {
        // parse() only reports a bad option, where process() would print and end the program
        // itself.
        const bool isParsed = parser.parse(arguments);
        Demand(isParsed, parser.errorText());
        // Answered before any setting is read, so the help appears even beside a faulty --config.
        if (parser.isSet("help")) {
            // Drops the parser's own first line, the usage, which is replaced below.
            const QString help = parser.helpText().section('\n', 1).trimmed();
            return {.exitStatus = EXIT_SUCCESS, .message = "Usage: kavo [options]\n" + help};
        }
        if (parser.isSet("version")) {
            return {.exitStatus = EXIT_SUCCESS, .message = "kavo " + Application::Version()};
        }
        return {.settings = ReadSettings(parser)};
    } catch (const std::invalid_argument& error) {
        // simplified() folds line breaks and runs of spaces, so the complaint prints as one line.
        return {.exitStatus = BadUsage, .message = ("kavo: " + QString(error.what())).simplified()};
    }
}

} // namespace kavo
