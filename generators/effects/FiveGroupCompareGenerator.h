#pragma once

#include <memory>

#include "EffectWindow.h"

namespace Ui {
class FiveGroupCompareGenerator;
}

// Two five-picture slide panels switched together by five titles between them.
class FiveGroupCompareGenerator : public EffectWindow {
    Q_OBJECT

public:
    explicit FiveGroupCompareGenerator(QWidget* parent = nullptr);
    ~FiveGroupCompareGenerator() override;

    // Number-base conversion of decimal, hexadecimal, octal and binary digit texts. A bad
    // digit gives "" (to base 10) or "0" (to the other bases).
    static QString BaseConvert(const QString& text, int fromBase, int toBase);
    static QString BaseNToDecimal(const QString& text, int fromBase);
    static QString DecimalToBinary(qint64 n);
    // The program the "截图软件" button starts, resolved in the program's folder.
    static QString screenshotProgram();

protected:
    QList<Piece> modulePieces() const override;
    QList<QWidget*> clearedBoxes() const override;
    QWidget* outputBox() const override;

private slots:
    void PickTitleColorHex(quint32 color);
    void OpenScreenshotTool();

private:
    const std::unique_ptr<Ui::FiveGroupCompareGenerator> ui;
};
