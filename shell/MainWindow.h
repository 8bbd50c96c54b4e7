#pragma once

#include <QMainWindow>

#include <memory>

namespace Ui {
class MainWindow;
}
class QAction;

// The program's home: its menus, roll-up menu and two buttons open the hub, gallery,
// link-panel and tool windows.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // What an entry does: open a window (by registry id) or show a notice.
    struct Entry {
        const char* windowId = nullptr;  // null: a notice
        int notice = -1;
    };
    // Group g, item i of the menu bar; the roll-up menu uses the same table.
    static const QList<QList<Entry>>& entries();
    static QString noticeText(int notice);

    QAction* menuAction(int group, int item) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void OnMainWindowCreated();
    void OpenRollUpEntry(int group, int item);
    void DesignServiceNotice(int notice);

private:
    void runEntry(int group, int item, bool fromMenuBar);

    const std::unique_ptr<Ui::MainWindow> ui;
};
