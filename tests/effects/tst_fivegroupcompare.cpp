/*
 * Drives one generator window through its named controls, and its two static number converters
 * directly, then checks the text and side effects that come out. The conversion tests run from
 * tables and need no window. The colour and screenshot tests open the window through the registry,
 * click its buttons, and read either the output box or the program starts and messages recorded by
 * the test environment.
 */
#include <QDir>
#include <QPushButton>
#include <QTest>

#include "EffectTestSupport.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "generators/effects/FiveGroupCompareGenerator.h"
#include "platform/Shell.h"
#include "platform/controls/ColorSelector.h"
#include "shell/WindowRegistry.h"

class FiveGroupCompareTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and after each data row.
    // screenshotToolMissingIsQuiet leaves startSucceeds false and does not put it back itself.
    void cleanup() { env.reset(); }

    void baseConvert_data();
    void baseConvert();
    void decimalToBinary_data();
    void decimalToBinary();
    void titleColourIsSixDigitsWithoutHash_data();
    void titleColourIsSixDigitsWithoutHash();
    void titleColourBeforeAnyChoice();
    void screenshotToolStartsFromProgramFolder();
    void screenshotToolMissingIsQuiet();

private:
    FiveGroupCompareGenerator* open() { return WindowRegistry::instance().open<FiveGroupCompareGenerator>(); }
    TestEnvironment env;
};

// What unusable text gives depends on the target base: "1g" from 16 to 10 is expected to be empty,
// while "x" from 8 to 2 is expected to be "0". An unknown base differs by side as well: source 7
// gives "0", target 3 gives an empty text.
void FiveGroupCompareTest::baseConvert_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("result");
    QTest::newRow("ff hex to decimal") << "ff" << 16 << 10 << "255";
    QTest::newRow("FF hex to decimal") << "FF" << 16 << 10 << "255";
    QTest::newRow("bad hex digit to decimal") << "1g" << 16 << 10 << "";
    QTest::newRow("10 decimal to binary") << "10" << 10 << 2 << "1010";
    QTest::newRow("bad octal digit to binary") << "x" << 8 << 2 << "0";
    QTest::newRow("8 octal digit is bad") << "8" << 8 << 10 << "";
    QTest::newRow("octal to decimal") << "777" << 8 << 10 << "511";
    QTest::newRow("binary to hex") << "11111111" << 2 << 16 << "FF";
    QTest::newRow("bad binary digit") << "102" << 2 << 10 << "";
    QTest::newRow("decimal to hex, upper case") << "171" << 10 << 16 << "AB";
    QTest::newRow("decimal to hex, one digit") << "5" << 10 << 16 << "5";
    QTest::newRow("zero to hex") << "0" << 10 << 16 << "0";
    QTest::newRow("decimal to octal") << "64" << 10 << 8 << "100";
    QTest::newRow("decimal fraction truncated") << "12.9" << 10 << 10 << "12";
    QTest::newRow("negative decimal") << "-5" << 10 << 10 << "";
    QTest::newRow("negative decimal to binary") << "-5" << 10 << 2 << "0";
    QTest::newRow("no number to hex") << "abc" << 10 << 16 << "0";
    // Empty text counts as zero here, unlike a bad digit with the same two bases.
    QTest::newRow("empty hex") << "" << 16 << 10 << "0";
    QTest::newRow("unknown from base") << "123" << 7 << 10 << "0";
    QTest::newRow("unknown to base") << "123" << 10 << 3 << "";
    // A one and sixteen zeros is 2^64, one past the largest unsigned 64-bit value. The result must
    // be empty, not wrapped round to 0.
    QTest::newRow("hex past 64 bits") << "10000000000000000" << 16 << 10 << "";
}

void FiveGroupCompareTest::baseConvert() {
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, result);
    QCOMPARE(FiveGroupCompareGenerator::BaseConvert(text, from, to), result);
}

// No leading zeros are written, so 6 is "110", yet zero still gets its one digit. A negative
// number gives an empty text here, while BaseConvert turns "-5" into "0" for base 2.
void FiveGroupCompareTest::decimalToBinary_data() {
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("result");
    QTest::newRow("0") << qint64(0) << "0";
    QTest::newRow("1") << qint64(1) << "1";
    QTest::newRow("6") << qint64(6) << "110";
    QTest::newRow("255") << qint64(255) << "11111111";
    QTest::newRow("negative") << qint64(-1) << "";
}

void FiveGroupCompareTest::decimalToBinary() {
    QFETCH(qint64, n);
    QFETCH(QString, result);
    QCOMPARE(FiveGroupCompareGenerator::DecimalToBinary(n), result);
}

// The lowest byte of the number is red and is written first: 0x123456 holds 0x56 (86), 0x34 (52)
// and 0x12 (18), which gives "563412". The last row checks that a small byte is padded to two
// digits.
void FiveGroupCompareTest::titleColourIsSixDigitsWithoutHash_data() {
    QTest::addColumn<quint32>("color");
    QTest::addColumn<QString>("digits");
    QTest::newRow("pure red") << quint32(0x0000FF) << "FF0000";
    QTest::newRow("pure blue") << quint32(0xFF0000) << "0000FF";
    QTest::newRow("black") << quint32(0) << "000000";
    QTest::newRow("86 52 18") << quint32(0x123456) << "563412";
    QTest::newRow("5 0 0") << quint32(0x000005) << "050000";
}

void FiveGroupCompareTest::titleColourIsSixDigitsWithoutHash() {
    QFETCH(quint32, color);
    QFETCH(QString, digits);
    auto* w = open();
    EffectTest::fillInputs(w);
    control<ColorSelector>(w, "颜色选择器1")->choose(color);
    QCOMPARE(BoxText::get(control(w, "编辑框48")), digits);
    QTest::mouseClick(control<QPushButton>(w, "按钮1"), Qt::LeftButton);
    const QString module = BoxText::get(control(w, "输出框"));
    // The box holds bare digits, so the # must come from the module text. Matching the closing
    // character too proves that nothing follows the six digits.
    QCOMPARE(module.count(QStringLiteral("COLOR: #") + digits + u';'), 1);
    QCOMPARE(module.count(QStringLiteral("<font color=#") + digits + u'>'), 5);
}

void FiveGroupCompareTest::titleColourBeforeAnyChoice() {
    auto* w = open();
    EffectTest::fillInputs(w);
    QTest::mouseClick(control<QPushButton>(w, "按钮1"), Qt::LeftButton);
    const QString module = BoxText::get(control(w, "输出框"));
    // fillInputs leaves the colour box empty, so the module is still made, with a bare # and no
    // default colour.
    QVERIFY(module.contains(QStringLiteral("COLOR: #; LINE-HEIGHT")));
    QCOMPARE(module.count(QStringLiteral("<font color=#>")), 5);
    // The clear button leaves the colour box alone.
    control<ColorSelector>(w, "颜色选择器1")->choose(0xFF);
    QTest::mouseClick(control<QPushButton>(w, "按钮2"), Qt::LeftButton);
    QCOMPARE(BoxText::get(control(w, "编辑框48")), QStringLiteral("FF0000"));
}

void FiveGroupCompareTest::screenshotToolStartsFromProgramFolder() {
    auto* w = open();
    QTest::mouseClick(control<QPushButton>(w, "按钮3"), Qt::LeftButton);
    QCOMPARE(env.startedPrograms, QStringList{QDir(Shell::programFolder()).filePath("Glimmerdock1.1.exe")});
    // The comparison above builds its path from the same folder, so it would also pass for a
    // relative one; this check rules that out.
    QVERIFY(QDir::isAbsolutePath(env.startedPrograms.first()));
    QVERIFY(env.messages.isEmpty());
}

// A failed start is still one attempt, and it must neither show a message nor close the window.
void FiveGroupCompareTest::screenshotToolMissingIsQuiet() {
    auto* w = open();
    env.startSucceeds = false;
    QTest::mouseClick(control<QPushButton>(w, "按钮3"), Qt::LeftButton);
    QCOMPARE(env.startedPrograms.size(), 1);
    QVERIFY(env.messages.isEmpty());
    QVERIFY(WindowRegistry::instance().isOpen<FiveGroupCompareGenerator>());
}

VANTRELO_TEST_MAIN(FiveGroupCompareTest)
#include "tst_fivegroupcompare.moc"
