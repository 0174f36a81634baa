/*
 * Starts the sandbox server on the loopback interface and drives it from one Qt event loop. A
 * timer moves the world on, while lines typed on the standard input run as commands between ticks.
 * Signals only set a flag, which the timer looks at to leave the loop. Bad options end the program
 * with 2, and a port that cannot be opened with 1.
 */
#include "sandbox/Sandbox.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

using kavo::sandbox::Sandbox;

constexpr int TickMilliseconds = 50;
constexpr int BadUsage = 2;

// A signal handler may interrupt the program anywhere, and this is a type that it may write to.
volatile std::sig_atomic_t isStopping = 0;

void Print(const QString& line, std::FILE* stream = stdout) {
    std::fprintf(stream, "%s\n", qUtf8Printable(line));
    // Output to a pipe or a file is otherwise held back in a buffer, and a reader waiting for a
    // line would not see it.
    std::fflush(stream);
}

/// Runs the lines of the standard input until it ends.
class Console {
public:
    explicit Console(Sandbox& sandbox) : _sandbox(sandbox) {
        // The handler keeps a pointer to this object, so a Console must stay where it was made.
        QObject::connect(&_input, &QSocketNotifier::activated, &_input, [this] { Read(); });
    }

private:
    void Read() {
        std::array<char, 4096> buffer{};
        const ssize_t size = read(STDIN_FILENO, buffer.data(), buffer.size());
        if (size > 0) {
            _pending.append(buffer.data(), size);
        } else {
            // At the end of input the descriptor stays readable, so the notifier would fire
            // without pause. The added newline lets an unfinished last line still run; the server
            // itself goes on.
            _input.setEnabled(false);
            _pending.append('\n');
        }
        QByteArrayList lines = _pending.split('\n');
        // The last piece has no newline yet and waits for the next read: "draw\nwi" runs "draw"
        // and keeps "wi". Text is decoded only in whole lines, so a character split between two
        // reads survives.
        _pending = lines.takeLast();
        for (const QByteArray& line : std::as_const(lines)) {
            if (!line.trimmed().isEmpty()) {
                Print(_sandbox.Command(QString::fromUtf8(line)));
            }
        }
    }

    Sandbox& _sandbox;
    QSocketNotifier _input{STDIN_FILENO, QSocketNotifier::Read};
    QByteArray _pending;
};

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription("Stands in for Kavo's game server, REST API and chain node on the loopback "
                                      "interface. Type \"help\" while it runs.");
    options.addHelpOption();
    options.addOption({"port", "The port to listen on; 0 takes any free one.", "port", "7350"});
    options.addOption({"seed", "The seed of heroes, cards and draws.", "seed", "1"});
    // Parsed separately first, because process() would end the program itself on an error, with a
    // status other than BadUsage. After this check it is left to handle --help.
    if (!options.parse(QCoreApplication::arguments())) {
        Print("kavo-sandbox: " + options.errorText(), stderr);
        return BadUsage;
    }
    options.process(application);

    bool isPort = false;
    bool isSeed = false;
    // The conversion also fails above 65535, so isPort covers the range as well as the form.
    const quint16 port = options.value("port").toUShort(&isPort);
    const quint32 seed = options.value("seed").toUInt(&isSeed);
    if (!isPort || !isSeed) {
        Print(isPort ? "kavo-sandbox: --seed takes a whole number" : "kavo-sandbox: --port takes 0 to 65535", stderr);
        return BadUsage;
    }

    std::signal(SIGTERM, [](int) { isStopping = 1; });
    std::signal(SIGINT, [](int) { isStopping = 1; });
    // Neither a reader that has gone nor a terminal that belongs to another job stops the serving.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGTTIN, SIG_IGN);

    Sandbox sandbox(seed, [] { return QDateTime::currentDateTimeUtc(); });
    sandbox.KeepRecord(false);
    sandbox.report = [](const QString& line) { Print(line); };
    if (!sandbox.Listen(port)) {
        Print(QString("kavo-sandbox: cannot listen on port %1").arg(port), stderr);
        return 1;
    }
    // Asks the sandbox for the port, since with --port 0 the number is not known before listening.
    Print(QString("listening on 127.0.0.1:%1").arg(sandbox.Port()));

    // Made after the sandbox and so destroyed before it, as it holds a reference to it; the same
    // goes for the ticker.
    Console console(sandbox);
    QTimer ticker;
    ticker.callOnTimeout([&] {
        sandbox.Tick();
        // The loop is left from here and not from the signal handler, so stopping waits for the
        // next tick.
        if (isStopping) {
            QCoreApplication::quit();
        }
    });
    ticker.start(TickMilliseconds);
    return QCoreApplication::exec();
}
