/*
 * Puts a paint filter, owned by the group, on it and raises it once; siblings raised later can
 * cover it again.
 */
#include "platform/controls/OverlayGroup.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

namespace {
class OpaqueBackground : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* group = static_cast<QWidget*>(watched);
            QPainter(group).fillRect(group->rect(), group->palette().window());
        }
        // The event goes on, so the group's own painting lands on top of the fill.
        return false;
    }
};
}  // namespace

void makeOverlayGroup(QWidget* group) {
    group->installEventFilter(new OpaqueBackground(group));
    group->raise();
}
