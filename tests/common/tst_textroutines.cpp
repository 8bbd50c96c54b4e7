#include <QTest>

#include "TestMain.h"
#include "common/BoxText.h"
#include "common/MarkerPair.h"
#include "common/TextRoutines.h"

class TextRoutinesTest : public QObject {
    Q_OBJECT

private slots:
    void colorToWebHex_data();
    void colorToWebHex();
    void textBetween_data();
    void textBetween();
    void textBetweenEmptiesTheList();
    void firstPiecesAfterIds_data();
    void firstPiecesAfterIds();
    void firstTextBetween_data();
    void firstTextBetween();
    void itemIdFromUrl_data();
    void itemIdFromUrl();
    void moduleCodeFromUrl_data();
    void moduleCodeFromUrl();
    void boxNumbers_data();
    void boxNumbers();
    void numberText_data();
    void numberText();
};

void TextRoutinesTest::colorToWebHex_data() {
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QString>("hex");
    QTest::newRow("black") << 0u << "#000000";
    QTest::newRow("white") << 0xFFFFFFu << "#FFFFFF";
    QTest::newRow("red") << 255u << "#FF0000";
    QTest::newRow("blue") << 255u * 65536u << "#0000FF";
    // The low byte is red, the next green, the third blue: 3, 2 and 1 give "#030201", each padded
    // to two digits.
    QTest::newRow("3,2,1") << (3u | 2u << 8 | 1u << 16) << "#030201";
    QTest::newRow("red 5") << 5u << "#050000";
    QTest::newRow("86,52,18") << (86u | 52u << 8 | 18u << 16) << "#563412";
    // Only the lower 24 bits count: 0xAB00FF10 has red 10, green FF and blue 00, and AB is
    // dropped.
    QTest::newRow("top byte ignored") << 0xAB00FF10u << "#10FF00";
}

void TextRoutinesTest::colorToWebHex() {
    QFETCH(quint32, value);
    QFETCH(QString, hex);
    QCOMPARE(ColorToWebHex(value), hex);
    QCOMPARE(ColorToWebHex(value).size(), 7);
}

void TextRoutinesTest::textBetween_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QStringList>("pieces");
    // The first "[" is followed by another before the "]", so the piece starts at the second and
    // is "c", not "b[c".
    QTest::newRow("all pieces") << "a[b[c]d[e]" << "[" << "]" << true << QStringList{"c", "e"};
    QTest::newRow("first only") << "a[b[c]d[e]" << "[" << "]" << false << QStringList{"c"};
    // The skip to a later left marker happens once per piece: the second "[" is taken, and the
    // third stays in the result as "[x".
    QTest::newRow("look-ahead once") << "[[[x]" << "[" << "]" << true << QStringList{"[x"};
    // An empty piece still counts as found: the list holds one empty string, whereas a failed
    // search leaves it with none.
    QTest::newRow("empty piece") << "[]" << "[" << "]" << true << QStringList{""};
    QTest::newRow("no right marker") << "a[bc" << "[" << "]" << true << QStringList{};
    QTest::newRow("case respected") << "<div>x</div>" << "<DIV>" << "</div>" << true << QStringList{};
    QTest::newRow("multi-char markers") << "<b>1</b><b>22</b>" << "<b>" << "</b>" << true << QStringList{"1", "22"};
    QTest::newRow("chinese") << "价格：¥12元 价格：¥3元" << "价格：¥" << "元" << true << QStringList{"12", "3"};
    QTest::newRow("empty left") << "a[b]" << "" << "]" << true << QStringList{};
    QTest::newRow("empty right") << "a[b]" << "[" << "" << true << QStringList{};
    // The right marker is searched for after the end of the left one. Here "aXa" uses up the whole
    // text, so the "Xa" inside it does not count.
    QTest::newRow("overlapping markers") << "aXa" << "aXa" << "Xa" << true << QStringList{};
    // "xy" ends at index 2, where "zx" begins, so the piece is empty. The next "xy" starts at
    // index 3, after that right marker began, and is not skipped to.
    QTest::newRow("left inside right") << "xyzxyz" << "xy" << "zx" << true << QStringList{""};
}

void TextRoutinesTest::textBetween() {
    QFETCH(QString, text);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, all);
    QFETCH(QStringList, pieces);
    // Preloaded so that a leftover entry would make the comparison fail.
    QStringList got{"old"};
    const QString first = TextBetween(text, left, right, got, all);
    QCOMPARE(got, pieces);
    // The return value is the first piece; value(0) gives an empty string when the list has none.
    QCOMPARE(first, pieces.value(0));
}

void TextRoutinesTest::textBetweenEmptiesTheList() {
    QStringList pieces{"stale", "pieces"};
    QCOMPARE(TextBetween("nothing here", "[", "]", pieces, true), QString());
    QVERIFY(pieces.isEmpty());
}

void TextRoutinesTest::firstPiecesAfterIds_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::newRow("ids inside longer ids")
        << "112=Big; 12=Twelve; 2=Two;" << QStringList{"12", "112", "2"} << "="
        << ";";
    QTest::newRow("second left marker first") << "9=x9=Nine; 9=z;" << QStringList{"9"} << "="
                                              << ";";
    QTest::newRow("overlapping left markers") << "xaaaY; aa=;" << QStringList{"a", "x"} << "aa"
                                              << ";";
    QTest::newRow("no right marker behind") << "a=1; b=2" << QStringList{"a", "b"} << "="
                                            << ";";
    QTest::newRow("one right marker for two ids") << "a=b=1;" << QStringList{"a", "b"} << "="
                                                  << ";";
    QTest::newRow("right markers in turn") << "b=2;a=1;c=;" << QStringList{"a", "b", "c"} << "="
                                           << ";";
    QTest::newRow("right marker inside the left") << "a=;x; b=;;" << QStringList{"a", "b"} << "=;"
                                                  << ";";
    QTest::newRow("id not on the page") << "a=1;" << QStringList{"zz", "a"} << "="
                                        << ";";
    QTest::newRow("repeated and empty ids") << "=0; a=1; a=2;" << QStringList{"a", "", "a"} << "="
                                            << ";";
    QTest::newRow("no left marker") << "x12y; 12z;" << QStringList{"12", "y"} << ""
                                    << ";";
    QTest::newRow("no right marker") << "a=1;" << QStringList{"a"} << "="
                                     << "";
    QTest::newRow("case respected") << "A=1; a=2;" << QStringList{"a", "A"} << "="
                                    << ";";
}

// The one-pass cut gives, for every id, what the marker pair's own first() gives.
void TextRoutinesTest::firstPiecesAfterIds() {
    QFETCH(QString, page);
    QFETCH(QStringList, ids);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QHash<QString, QString> expected;
    for (const QString& id : ids) expected.insert(id, MarkerPair{id + left, right}.first(page));
    QCOMPARE(::firstPiecesAfterIds(page, ids, MarkerPair{left, right}), expected);
}

void TextRoutinesTest::firstTextBetween_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("piece");
    QTest::newRow("case ignored") << "<div>x</DIV>" << "<DIV>" << "</div>" << 1 << "x";
    // With the same kind of input TextBetween would skip ahead; here the first "[" wins. It also
    // shows that start counts from 1, since index 1 would yield "x".
    QTest::newRow("no look-ahead") << "[[x]" << "[" << "]" << 1 << "[x";
    QTest::newRow("right missing") << "a[bc" << "[" << "]" << 1 << "";
    // A right marker standing before the left one is not used, so the result is empty.
    QTest::newRow("right only before") << "]a[b" << "[" << "]" << 1 << "";
    QTest::newRow("left missing") << "abc]" << "[" << "]" << 1 << "";
    // The search begins at the third character, the first "]", and so finds the second pair.
    QTest::newRow("start position") << "[a][b]" << "[" << "]" << 3 << "b";
    QTest::newRow("empty marker") << "[a]" << "" << "]" << 1 << "";
}

void TextRoutinesTest::firstTextBetween() {
    QFETCH(QString, text);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(int, start);
    QFETCH(QString, piece);
    QCOMPARE(FirstTextBetween(text, left, right, start), piece);
}

void TextRoutinesTest::itemIdFromUrl_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("id");
    // Everything after the first "id=" is returned, including later parameters; the result is not
    // cut at "&".
    QTest::newRow("plain") << "https://item.taobao.com/item.htm?id=123&ns=1" << "123&ns=1";
    // "spid=" itself contains "id=", so the match falls there and the result begins with 9.
    QTest::newRow("longer key first") << "https://item.taobao.com/item.htm?spid=9&id=123" << "9&id=123";
    QTest::newRow("case respected") << "item.htm?ID=5&id=6" << "6";
    QTest::newRow("none") << "https://item.taobao.com/item.htm" << "";
}

void TextRoutinesTest::itemIdFromUrl() {
    QFETCH(QString, url);
    QFETCH(QString, id);
    QCOMPARE(ItemIdFromUrl(url), id);
}

void TextRoutinesTest::moduleCodeFromUrl_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("code");
    // From "w4004-123456.2.abc" the leading w and everything from the next dot are left out.
    QTest::newRow("default markers")
        << "https://item.taobao.com/item.htm?spm=a1z10.1.w4004-123456.2.abc&id=1" << "4004-123456";
    QTest::newRow("no left marker") << "https://item.taobao.com/item.htm?id=1" << "";
}

void TextRoutinesTest::moduleCodeFromUrl() {
    QFETCH(QString, url);
    QFETCH(QString, code);
    QCOMPARE(ModuleCodeFromUrl(url), code);
}

void TextRoutinesTest::boxNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("number");
    QTest::addColumn<qint64>("integer");
    // The integer column needs qint64 values, because Qt Test requires the streamed type to match
    // the column's type exactly.
    QTest::newRow("whole") << "950" << 950.0 << qint64(950);
    QTest::newRow("fraction") << "37.5" << 37.5 << qint64(37);
    // The integer part is cut off, not rounded: -2.7 becomes -2 and 37.5 becomes 37.
    QTest::newRow("negative truncates toward zero") << "-2.7" << -2.7 << qint64(-2);
    // Reading stops at the first character that cannot belong to the number; text with no leading
    // number gives 0.
    QTest::newRow("leading number") << "120px" << 120.0 << qint64(120);
    QTest::newRow("no number") << "abc" << 0.0 << qint64(0);
    QTest::newRow("empty") << "" << 0.0 << qint64(0);
    QTest::newRow("blanks before") << "  8" << 8.0 << qint64(8);
}

void TextRoutinesTest::boxNumbers() {
    QFETCH(QString, text);
    QFETCH(double, number);
    QFETCH(qint64, integer);
    QCOMPARE(boxNumber(text), number);
    QCOMPARE(boxInteger(text), integer);
}

void TextRoutinesTest::numberText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 950.0 << "950";
    QTest::newRow("half") << 37.5 << "37.5";
    // Two digits before the point and thirteen after it: fifteen significant digits, without an
    // exponent.
    QTest::newRow("third") << 100.0 / 3 << "33.3333333333333";
    QTest::newRow("negative") << -0.25 << "-0.25";
    QTest::newRow("zero") << 0.0 << "0";
}

void TextRoutinesTest::numberText() {
    QFETCH(double, value);
    QFETCH(QString, text);
    // The leading :: is required, since the test slot of the same name hides the global function
    // inside this class.
    QCOMPARE(::numberText(value), text);
}

VANTRELO_TEST_MAIN(TextRoutinesTest)
#include "tst_textroutines.moc"
