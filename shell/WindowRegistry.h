#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

// Opens windows by id (the class name, or a variant id where one class serves several
// windows). A window is open at most once: opening an open one raises it. Windows are
// deleted when closed. Windows register their maker with REGISTER_WINDOW; an id that
// nothing registered opens nothing.
struct WindowOptions {
    QWidget* owner = nullptr;  // the window stays above its owner and closes with it
    bool modal = false;
    // Shown instead of the window's own title, until it is opened again without one.
    QString title{};
};

class WindowRegistry : public QObject {
    Q_OBJECT

public:
    using Options = WindowOptions;
    using Maker = std::function<QWidget*()>;

    static WindowRegistry& instance();
    static bool add(const QString& id, Maker maker);

    bool knows(const QString& id) const;
    // Every id that a window registered, sorted.
    static QStringList ids();
    QWidget* open(const QString& id, Options options = {});
    QWidget* find(const QString& id) const;
    bool isOpen(const QString& id) const { return find(id) != nullptr; }
    QStringList openIds() const;
    void closeAll();

    template <class T>
    static QString idOf() {
        return QString::fromLatin1(T::staticMetaObject.className());
    }
    template <class T>
    T* open(Options options = {}) {
        return qobject_cast<T*>(open(idOf<T>(), options));
    }
    template <class T>
    T* find() const {
        return qobject_cast<T*>(find(idOf<T>()));
    }
    template <class T>
    bool isOpen() const {
        return find<T>() != nullptr;
    }

signals:
    // Every open request, also for ids that nothing registered (yet).
    void requested(const QString& id, const WindowOptions& options);
    void opened(const QString& id, QWidget* window);

private:
    static QHash<QString, Maker>& makers();
    void retitle(const QString& id, QWidget* w, const QString& title);
    QHash<QString, QPointer<QWidget>> m_open;
    QHash<QString, QString> m_ownTitles;  // of the windows that show an opener's title
};

// Opens a window of the registry by id; the short form handlers use.
inline QWidget* openWindow(const QString& id, WindowRegistry::Options options = {}) {
    return WindowRegistry::instance().open(id, options);
}

#define VANTRELO_CAT2(a, b) a##b
#define VANTRELO_CAT(a, b) VANTRELO_CAT2(a, b)
// Registers a window class under its class name.
#define REGISTER_WINDOW(Class) REGISTER_WINDOW_AS(#Class, new Class)
// Registers a maker expression under an id (for windows that share a class).
#define REGISTER_WINDOW_AS(id, makeExpression)                                                  \
    namespace {                                                                                  \
    const bool VANTRELO_CAT(registeredWindow_, __LINE__) =                                       \
        WindowRegistry::add(QStringLiteral(id), [] { return static_cast<QWidget*>(makeExpression); }); \
    }
