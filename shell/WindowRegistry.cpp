#include "shell/WindowRegistry.h"

#include "platform/net/Wait.h"

WindowRegistry& WindowRegistry::instance() {
    static WindowRegistry registry;
    return registry;
}

// A static inside the function, because registrations run during static initialisation and may
// come before any global of this file is built.
QHash<QString, WindowRegistry::Maker>& WindowRegistry::makers() {
    static QHash<QString, Maker> m;
    return m;
}

bool WindowRegistry::add(const QString& id, Maker maker) {
    makers().insert(id, std::move(maker));
    return true;
}

bool WindowRegistry::knows(const QString& id) const { return makers().contains(id); }

QStringList WindowRegistry::ids() {
    QStringList all = makers().keys();
    all.sort();
    return all;
}

QWidget* WindowRegistry::open(const QString& id, Options options) {
    emit requested(id, options);
    if (QWidget* w = find(id)) {
        retitle(id, w, options.title);
        w->show();
        w->raise();
        w->activateWindow();
        return w;
    }
    const auto maker = makers().constFind(id);
    if (maker == makers().constEnd()) return nullptr;
    QWidget* w = (*maker)();
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (options.owner) w->setParent(options.owner, w->windowFlags() | Qt::Window);
    if (options.modal) w->setWindowModality(Qt::ApplicationModal);
    m_open.insert(id, w);
    retitle(id, w, options.title);
    connect(w, &QObject::destroyed, this, [this, id] {
        // A newer window of the same id may stand there already.
        const auto it = m_open.find(id);
        if (it != m_open.end() && it->isNull()) {
            m_open.erase(it);
            m_ownTitles.remove(id);
        }
    });
    w->show();
    emit opened(id, w);
    return w;
}

// A window that changed its own title keeps it when it is raised; only an opener's title is
// taken back.
void WindowRegistry::retitle(const QString& id, QWidget* w, const QString& title) {
    if (!title.isEmpty()) {
        if (!m_ownTitles.contains(id)) m_ownTitles.insert(id, w->windowTitle());
        w->setWindowTitle(title);
    } else if (const auto own = m_ownTitles.constFind(id); own != m_ownTitles.cend()) {
        w->setWindowTitle(*own);
        m_ownTitles.erase(own);
    }
}

QWidget* WindowRegistry::find(const QString& id) const {
    const auto it = m_open.constFind(id);
    return it == m_open.constEnd() ? nullptr : it->data();
}

QStringList WindowRegistry::openIds() const {
    QStringList ids;
    for (auto it = m_open.cbegin(); it != m_open.cend(); ++it)
        if (!it->isNull()) ids << it.key();
    ids.sort();
    return ids;
}

void WindowRegistry::closeAll() {
    const auto windows = m_open.values();
    for (const auto& w : windows)
        if (w) w->close();
    // A window whose handler waits on a read is closed by the wait once the handler is back;
    // deleted now, it would be deleted under the handler.
    for (auto it = m_open.begin(); it != m_open.end();) {
        if (*it && Wait::holds(it->data())) {
            ++it;
            continue;
        }
        delete it->data();
        it = m_open.erase(it);
    }
    m_ownTitles.clear();
}
