#include "FiveGroupCompareGenerator.h"

#include <QDir>
#include <limits>

#include "common/BoxText.h"
#include "platform/IniFile.h"
#include "platform/Shell.h"
#include "platform/controls/ColorSelector.h"
#include "shell/WindowRegistry.h"
#include "shell/hubs/PreviewArt.h"
#include "ui_FiveGroupCompareGenerator.h"

REGISTER_WINDOW(FiveGroupCompareGenerator)

FiveGroupCompareGenerator::FiveGroupCompareGenerator(QWidget* parent)
    : EffectWindow(parent), ui(std::make_unique<Ui::FiveGroupCompareGenerator>()) {
    ui->setupUi(this);
    HubArt::showPreview(ui->图片框1, HubArt::Preview::FiveGroupCompare);
    loadWindowFragments();
    connect(ui->按钮1, &QPushButton::clicked, this, &FiveGroupCompareGenerator::GenerateFragmentCode);
    connect(ui->按钮2, &QPushButton::clicked, this, &FiveGroupCompareGenerator::ClearFragmentInputs);
    connect(ui->颜色选择器1, &ColorSelector::colorChosen, this,
            &FiveGroupCompareGenerator::PickTitleColorHex);
    ui->颜色选择器1->showColorOf(ui->编辑框48);
    connect(ui->按钮3, &QPushButton::clicked, this, &FiveGroupCompareGenerator::OpenScreenshotTool);
}

FiveGroupCompareGenerator::~FiveGroupCompareGenerator() = default;

// Boxes go in pairs within a panel: 编辑框6 with 编辑框1 up to 编辑框10 with 编辑框5 on the left, 编辑框22 with
// 编辑框17 up to 编辑框26 with 编辑框21 on the right. The colour box 编辑框48 occurs six times in the title
// column, so one pick recolours every place.
QList<Piece> FiveGroupCompareGenerator::modulePieces() const {
    QList<Piece> p;
    // left panel
    p << ui->片段1 << ui->编辑框6 << ui->片段2 << ui->编辑框1 << ui->片段3 << ui->编辑框7 << ui->片段2
      << ui->编辑框2 << ui->片段3 << ui->编辑框8 << ui->片段2 << ui->编辑框3 << ui->片段3 << ui->编辑框9
      << ui->片段2 << ui->编辑框4 << ui->片段3 << ui->编辑框10 << ui->片段4 << ui->编辑框5;
    // title column
    p << ui->片段5 << ui->编辑框27 << ui->片段6 << ui->编辑框48 << ui->片段7 << ui->编辑框48 << ui->片段8
      << ui->编辑框11 << ui->片段9 << ui->编辑框48 << ui->片段8 << ui->编辑框12 << ui->片段9 << ui->编辑框48
      << ui->片段8 << ui->编辑框13 << ui->片段9 << ui->编辑框48 << ui->片段8 << ui->编辑框14 << ui->片段9
      << ui->编辑框48 << ui->片段8 << ui->编辑框15 << ui->片段10 << ui->编辑框28;
    // right panel
    p << ui->片段11 << ui->编辑框22 << ui->片段2 << ui->编辑框17 << ui->片段3 << ui->编辑框23 << ui->片段2
      << ui->编辑框18 << ui->片段3 << ui->编辑框24 << ui->片段2 << ui->编辑框19 << ui->片段3 << ui->编辑框25
      << ui->片段2 << ui->编辑框20 << ui->片段3 << ui->编辑框26 << ui->片段4 << ui->编辑框21;
    // closing tags
    p << ui->片段12;
    return p;
}

// 编辑框48 is not listed, so the chosen colour is kept for the next module.
QList<QWidget*> FiveGroupCompareGenerator::clearedBoxes() const {
    return {ui->编辑框1,  ui->编辑框2,  ui->编辑框3,  ui->编辑框4,  ui->编辑框5,  ui->编辑框6,  ui->编辑框7,
            ui->编辑框8,  ui->编辑框9,  ui->编辑框10, ui->编辑框11, ui->编辑框12, ui->编辑框13, ui->编辑框14,
            ui->编辑框15, ui->编辑框17, ui->编辑框18, ui->编辑框19, ui->编辑框20, ui->编辑框21, ui->编辑框22,
            ui->编辑框23, ui->编辑框24, ui->编辑框25, ui->编辑框26, ui->编辑框27, ui->编辑框28, ui->输出框};
}

QWidget* FiveGroupCompareGenerator::outputBox() const { return ui->输出框; }

namespace {
// Digit value of c in base (0..15), or -1 when c is no digit of it.
int digitValue(QChar c, int base) {
    // Only capital letters count as digits here, so the caller converts the text to upper case
    // first.
    const int v = c.isDigit() ? c.digitValue() : (c >= u'A' && c <= u'F') ? c.unicode() - u'A' + 10 : -1;
    return v < base ? v : -1;
}
}  // namespace

QString FiveGroupCompareGenerator::BaseNToDecimal(const QString& text, int fromBase) {
    qint64 value = 0;
    if (fromBase == 10) {
        value = boxInteger(text);
    } else if (fromBase == 16 || fromBase == 8 || fromBase == 2) {
        const QString digits = text.toUpper();
        for (const QChar c : digits) {
            // The limit is tested by division before multiplying, since signed overflow is
            // undefined. Sixty-three binary ones just fit; a further digit returns "". For "1F"
            // the value goes from 1 to 1 * 16 + 15 = 31.
            const int d = digitValue(c, fromBase);
            // A value past 64 bits is no number either.
            if (d < 0 || value > (std::numeric_limits<qint64>::max() - d) / fromBase) return {};
            value = value * fromBase + d;
        }
    }
    // Only the base 10 branch can produce a negative value. An unsupported base leaves the value
    // at 0 and gives "0".
    return value < 0 ? QString() : QString::number(value);
}

QString FiveGroupCompareGenerator::DecimalToBinary(qint64 n) {
    if (n < 0) return {};
    QString out;
    // The body runs at least once, so 0 gives "0". Remainders come lowest bit first and are
    // therefore prepended: 6 yields 0, 1, 1 and becomes "110".
    do {
        out.prepend(n % 2 ? u'1' : u'0');
        n /= 2;
    } while (n != 0);
    return out;
}

QString FiveGroupCompareGenerator::BaseConvert(const QString& text, int fromBase, int toBase) {
    if (toBase == 10) return BaseNToDecimal(text, fromBase);
    // Every other target base goes through decimal text; a failed first step gives "", which reads
    // as 0.
    const qint64 n = boxInteger(BaseNToDecimal(text, fromBase));
    switch (toBase) {
        case 2:
            return DecimalToBinary(n);
        case 8:
            return QString::number(n, 8);
        case 16:
            return QString::number(n, 16).toUpper();
        default:
            return {};
    }
}

void FiveGroupCompareGenerator::PickTitleColorHex(quint32 color) {
    QString hex;
    // Red is in the low byte, so shifts run upward to give RRGGBB. Padding keeps each part two
    // digits wide: 0x000A64FF gives "FF", "64" and "A" padded to "0A", hence "FF640A".
    for (int shift : {0, 8, 16})
        hex += BaseConvert(QString::number((color >> shift) & 0xFF), 10, 16).rightJustified(2, u'0');
    BoxText::set(ui->编辑框48, hex);
}

QString FiveGroupCompareGenerator::screenshotProgram() {
    const QString name =
        IniFile::read(IniFile::programFile(), QStringLiteral("effects"), QStringLiteral("screenshotProgram"))
            .value_or(QStringLiteral("Glimmerdock1.1.exe"));
    // filePath() returns an absolute name unchanged, so the setting may hold a full path as well
    // as a bare file name.
    return QDir(Shell::programFolder()).filePath(name);
}

// A missing program is not reported, as the button always behaved.
void FiveGroupCompareGenerator::OpenScreenshotTool() { Shell::startProgram(screenshotProgram()); }
