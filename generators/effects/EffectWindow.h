#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include "common/Piece.h"

// What the effect-module windows share: fragments loaded into their hidden boxes and the
// fragment-assembly generate and clear steps, driven by each window's recipe.
class EffectWindow : public QWidget {
    Q_OBJECT

public:
    ~EffectWindow() override;

    static QString pasteMessage() { return QStringLiteral("代码已经复制到剪切板，直接黏贴到淘宝上即可！"); }

protected:
    explicit EffectWindow(QWidget* parent = nullptr);

    // Call after setupUi: fills the fragment boxes from the window's resources.
    void loadWindowFragments();

    // The module, in order; boxes are read when the module is generated.
    virtual QList<Piece> modulePieces() const { return {}; }
    // What the clear button empties (the output box among them).
    virtual QList<QWidget*> clearedBoxes() const { return {}; }
    virtual QWidget* outputBox() const { return nullptr; }
    virtual QString message() const { return pasteMessage(); }

protected slots:
    void GenerateFragmentCode();
    void ClearFragmentInputs();
    // The variant that writes the module over the output box instead of appending it and
    // leaves the clipboard alone before copying.
    void GenerateWrittenModule();
};
