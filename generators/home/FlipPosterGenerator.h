#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class FlipPosterGenerator;
}

// "全屏海报_正反切换制作": a full-width poster that shows its back picture while the mouse
// is over the front one; the code goes straight to the clipboard.
class FlipPosterGenerator : public QWidget {
    Q_OBJECT

public:
    explicit FlipPosterGenerator(QWidget* parent = nullptr);
    ~FlipPosterGenerator() override;

private slots:
    void GenerateFlipPosterCode();
    void ClearFlipPosterInputs();

private:
    const std::unique_ptr<Ui::FlipPosterGenerator> ui;
};
