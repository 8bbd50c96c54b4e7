#pragma once

#include <QWidget>
#include <initializer_list>
#include <memory>
#include <utility>

class ColorSelector;
class QLineEdit;
struct NavBarForm;

// The two navigation CSS windows: "首页导航制作_背景图自定义" takes picture addresses for
// the backgrounds, "首页导航制作_颜色自定义" colours. Both write the same rules from the
// same twelve boxes, each with its own fragments; each window sets up its own form and
// then calls wire().
class NavBarCssGenerator : public QWidget {
    Q_OBJECT

public:
    ~NavBarCssGenerator() override;

protected:
    enum class Backgrounds { Pictures, Colours };
    NavBarCssGenerator(Backgrounds kind, QWidget* parent);
    void wire(QWidget* output);
    // PickColorIntoBox: each selector writes the web hex of its chosen colour into its box and
    // shows the box's colour.
    void pickColorsInto(std::initializer_list<std::pair<ColorSelector*, QLineEdit*>> picks);

    std::unique_ptr<NavBarForm> form;

private slots:
    void GenerateNavCss();
    void ClearNavInputs();
    void OpenColorTool();

private:
    const Backgrounds m_kind;
    QWidget* m_output = nullptr;
};
