#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class EffectHub;
}

// 首页特效模块: the three effect menus.
class EffectHub : public QWidget {
    Q_OBJECT

public:
    explicit EffectHub(QWidget* parent = nullptr);
    ~EffectHub() override;

private slots:
    void OpenBasicMenu();
    void OpenProMenu();
    void OpenTmallMenu();

private:
    const std::unique_ptr<Ui::EffectHub> ui;
};
