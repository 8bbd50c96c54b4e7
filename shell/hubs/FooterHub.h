#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class FooterHub;
}

// 首页尾部制作: the five footers. The first one is made by the second service-bar
// generator, opened under a footer title.
class FooterHub : public QWidget {
    Q_OBJECT

public:
    explicit FooterHub(QWidget* parent = nullptr);
    ~FooterHub() override;

private slots:
    void OpenFooter1();
    void OpenFooter2();
    void OpenFooter3();
    void OpenFooter4();
    void OpenFooter5();

private:
    const std::unique_ptr<Ui::FooterHub> ui;
};
