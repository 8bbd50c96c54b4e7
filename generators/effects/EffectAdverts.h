#pragma once

#include <QWidget>

// The six advert links every effect window shows (screenshot service, template listing,
// about page, promotion and design services, cropping tutorial). They open their
// address in the default browser and do nothing else.
class EffectAdverts : public QWidget {
    Q_OBJECT

public:
    explicit EffectAdverts(QWidget* parent = nullptr);
};
