#pragma once

#include <QAnimationDriver>
#include <QHash>
#include <QQmlEngine>
#include <QVariantAnimation>

class QQmlComponent;

namespace kavo {

/// The process's QML engine. It outlives a run so that scenes are compiled once; QML singletons are therefore
/// constant data, never a run's state.
class QmlHost : public QObject {
public:
    static QmlHost& Instance();
    /// Makes the game's types known to QML on a thread of its own, while the application and the engine are made.
    /// Call it before the application object; the engine waits for it before it loads a scene.
    static void RegisterTypesAhead();

    QQmlEngine& Engine() { return _engine; }

    /// The QML file of that type name, compiled at first use. Null, with a fault, when there is none.
    QQmlComponent* FindTemplate(const QString& typeName);
    /// Starts loading the QML file of that type name on the loader's thread, so that its first use finds it ready.
    /// False when there is none.
    bool Prefetch(const QString& typeName);
    /// The names of all QML types but the singletons.
    QStringList TemplateNames() const { return _paths.keys(); }

    /// The QML singleton of that name, for code that stands in no scene. Throws when it is not a `T`.
    template <class T>
    const T& DataAsset(const QString& typeName) {
        return dynamic_cast<const T&>(FindSingleton(typeName));
    }

    /// Moves QML's own animations on by one frame.
    void AdvanceAnimations(double seconds);

private:
    struct FrameDriver : QAnimationDriver {
        double seconds = 0;

        qint64 elapsed() const override { return qRound64(seconds * 1000); }
    };

    explicit QmlHost(QObject* parent);
    void ReadModuleIndex();
    const QObject& FindSingleton(const QString& typeName);

    FrameDriver _driver;
    QVariantAnimation _keepDriverRunning;
    QQmlEngine _engine;
    QHash<QString, QString> _paths;
    QHash<QString, QQmlComponent*> _templates;
    /// Loading on the loader's thread, and not yet asked for.
    QHash<QString, QQmlComponent*> _fetching;
    QHash<QString, const QObject*> _singletons;
};

} // namespace kavo
