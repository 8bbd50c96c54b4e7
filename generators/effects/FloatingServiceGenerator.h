#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class FloatingServiceGenerator;
}

// A service panel that floats beside the page content, left or right, holding the
// seller's markup. Each side keeps its own module; only the copy buttons copy.
class FloatingServiceGenerator : public QWidget {
    Q_OBJECT

public:
    explicit FloatingServiceGenerator(QWidget* parent = nullptr);
    ~FloatingServiceGenerator() override;

private slots:
    void GenerateLeftTemplateCode();
    void CopyLeftCode();
    void GenerateRightTemplateCode();
    void CopyRightCode();

private:
    void GenerateTemplateCode(QWidget* templ, QWidget* content, QWidget* output);
    void copyCode(QWidget* output);

    const std::unique_ptr<Ui::FloatingServiceGenerator> ui;
};
