#pragma once

#include "generators/home/NavBarCssGenerator.h"

namespace Ui {
class NavBarColorCssGenerator;
}

// "首页导航制作_颜色自定义": navigation CSS with colour backgrounds and a preview of the
// bar's colour and hover colour.
class NavBarColorCssGenerator : public NavBarCssGenerator {
    Q_OBJECT

public:
    explicit NavBarColorCssGenerator(QWidget* parent = nullptr);
    ~NavBarColorCssGenerator() override;

private slots:
    // Pressed: the hover colour; released: the bar's colour (both as last chosen in the
    // selectors: a colour typed into a box is not previewed, though its selector shows it).
    void PreviewNavHover(bool pressed);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    const std::unique_ptr<Ui::NavBarColorCssGenerator> ui;
    quint32 m_chosenBar = 0;
    quint32 m_chosenHover = 0;
};
