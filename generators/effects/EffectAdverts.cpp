/*
 * Builds a column of links whose object names and address keys both follow from the caption's
 * position.
 */
#include "EffectAdverts.h"

#include <QVBoxLayout>

#include "platform/controls/HyperlinkLabel.h"
#include "shell/Addresses.h"

EffectAdverts::EffectAdverts(QWidget* parent) : QWidget(parent) {
    static const QStringList captions{"截图服务（付费）", "更多模板",         "关于我们",
                                      "推广服务（付费）", "设计服务（付费）", "图片裁剪视频教程"};
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < captions.size(); ++i) {
        auto* link = new HyperlinkLabel(this);
        link->setObjectName(QStringLiteral("超级链接框%1").arg(i + 1));
        link->setText(captions[i]);
        // The first caption looks up "effects.advert1", so reordering captions means renumbering
        // the address keys too.
        link->setAddress(Addresses::of(QStringLiteral("effects.advert%1").arg(i + 1)));
        layout->addWidget(link);
    }
    // The stretch takes the spare height and keeps the links together at the top.
    layout->addStretch();
}
