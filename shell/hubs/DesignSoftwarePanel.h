#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class DesignSoftwarePanel;
}

// 设计软件: links to picture editors and small tools.
class DesignSoftwarePanel : public QWidget {
    Q_OBJECT

public:
    explicit DesignSoftwarePanel(QWidget* parent = nullptr);
    ~DesignSoftwarePanel() override;

private:
    const std::unique_ptr<Ui::DesignSoftwarePanel> ui;
};
