#include "common/ColorBox.h"

#include <QLineEdit>

#include "common/TextRoutines.h"
#include "platform/controls/ColorSelector.h"

void tieColorToBox(ColorSelector* selector, QLineEdit* box) {
    QObject::connect(selector, &ColorSelector::colorChosen, box,
                     [box](quint32 color) { box->setText(ColorToWebHex(color)); });
    selector->showColorOf(box);
}
