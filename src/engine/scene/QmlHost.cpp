#include "engine/scene/QmlHost.h"

#include "engine/scene/Reflection.h"

#include <QCoreApplication>
#include <QFile>

#include <thread>

namespace kavo {
namespace {

QmlHost* qmlHost = nullptr;

/// A scene that imports every module that the game's scenes import but its own.
constexpr const char* ImportsAhead = ":/qml/Imports.qml";

void RegisterPendingTypes() {
    for (const auto registerType : std::exchange(PendingRegistrations(), {})) {
        registerType();
    }
}

std::jthread& TypeRegistration() {
    static std::jthread registration;
    return registration;
}

/// The first import compiles all singletons. Qt 6.4 warns of a cycle between any two that import their own module, and
/// resolves them correctly all the same; that one warning is dropped here, where alone it can occur.
void LoadModule(QQmlEngine& engine) {
    static QtMessageHandler outer = nullptr;
    outer = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.startsWith("Cyclic dependency detected between")) {
            outer(type, context, message);
        }
    });
    QQmlComponent(&engine).setData("import QtQml; import Kavo; QtObject {}", {});
    qInstallMessageHandler(outer);
}

} // namespace

std::vector<void (*)()>& PendingRegistrations() {
    static std::vector<void (*)()> registrations;
    return registrations;
}

void QmlHost::RegisterTypesAhead() {
    if (!qmlHost && !TypeRegistration().joinable()) {
        TypeRegistration() = std::jthread(RegisterPendingTypes);
    }
}

QmlHost& QmlHost::Instance() {
    if (!qmlHost) {
        qmlHost = new QmlHost(QCoreApplication::instance());
        // Before the application's own teardown, which the engine and the driver still need.
        qAddPostRoutine([] { delete std::exchange(qmlHost, nullptr); });
    }
    return *qmlHost;
}

QmlHost::QmlHost(QObject* parent) : QObject(parent) {
    // Qt's own modules load on the loader's thread while the game's types are registered.
    if (QFile::exists(ImportsAhead)) {
        new QQmlComponent(&_engine, QUrl(QString("qrc") + ImportsAhead), QQmlComponent::Asynchronous, this);
    }
    if (TypeRegistration().joinable()) {
        TypeRegistration().join();
    } else {
        RegisterPendingTypes();
    }
    _engine.addImportPath("qrc:/qml");
    ReadModuleIndex();
    LoadModule(_engine);

    // Qt falls back to real time whenever no animation is running, so one runs for ever.
    _driver.install();
    _keepDriverRunning.setStartValue(0);
    _keepDriverRunning.setEndValue(0);
    _keepDriverRunning.setLoopCount(-1);
    _keepDriverRunning.start();
}

void QmlHost::ReadModuleIndex() {
    QFile index(":/qml/Kavo/qmldir");
    index.open(QFile::ReadOnly);
    while (!index.atEnd()) {
        const QStringList words = QString::fromUtf8(index.readLine()).simplified().split(' ');
        if (words.size() == 3) {
            _paths.insert(words.first(), "qrc:/qml/Kavo/" + words.last());
        }
    }
}

QQmlComponent* QmlHost::FindTemplate(const QString& typeName) {
    if (!_paths.contains(typeName)) {
        ReportFault(nullptr, "There is no scene called " + typeName);
        return nullptr;
    }
    if (!_templates.contains(typeName)) {
        QQmlComponent* fetched = _fetching.take(typeName);
        if (fetched && fetched->isLoading()) {
            // A new component of a file that is still loading waits for it.
            fetched->deleteLater();
            fetched = nullptr;
        }
        _templates.insert(typeName,
                          fetched ? fetched : new QQmlComponent(&_engine, QUrl(_paths.value(typeName)), &_engine));
    }
    return _templates.value(typeName);
}

bool QmlHost::Prefetch(const QString& typeName) {
    if (!_paths.contains(typeName)) {
        return false;
    }
    if (!_templates.contains(typeName) && !_fetching.contains(typeName)) {
        _fetching.insert(
            typeName, new QQmlComponent(&_engine, QUrl(_paths.value(typeName)), QQmlComponent::Asynchronous, &_engine));
    }
    return true;
}

const QObject& QmlHost::FindSingleton(const QString& typeName) {
    if (!_singletons.contains(typeName)) {
        // Qt hands a singleton that is written in QML only to QML.
        QQmlComponent source(&_engine);
        source.setData("import QtQml; import Kavo; QtObject { property QtObject asset: " + typeName.toUtf8() + " }",
                       {});
        const std::unique_ptr<QObject> holder(source.create());
        const auto* asset = holder ? holder->property("asset").value<QObject*>() : nullptr;
        if (!asset) {
            throw std::runtime_error("There is no data asset called " + typeName.toStdString());
        }
        _singletons.insert(typeName, asset);
    }
    return *_singletons.value(typeName);
}

void QmlHost::AdvanceAnimations(double seconds) {
    // An animation that was started joins the driver through a queued call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    _driver.seconds += seconds;
    _driver.advance();
}

} // namespace kavo
