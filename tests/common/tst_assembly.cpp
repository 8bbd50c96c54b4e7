#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "TestEnvironment.h"
#include "TestMain.h"
#include "common/BoxText.h"
#include "common/FragmentAssembly.h"
#include "common/TemplateFill.h"
#include "platform/Clipboard.h"
#include "platform/controls/CodeBox.h"

class AssemblyTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, so env is reset before the
    // next one starts.
    void cleanup() { env.reset(); }

    void codeBoxKeepsLineEndsExactly();
    void codeBoxTypedTextGetsCrLf();
    void codeBoxWrites_data();
    void codeBoxWrites();
    void codeBoxAppendAfterTyping();
    void assemblyJoinsPiecesInOrder();
    void assemblyRefusedClipboardShowsNoMessage();
    void templateFill_data();
    void templateFill();
    void preparedTemplate_data();
    void preparedTemplate();
    void preparedTemplateReadsEachRow();

private:
    TestEnvironment env;
};

void AssemblyTest::codeBoxKeepsLineEndsExactly() {
    CodeBox box;
    // Mixes CR LF, a lone LF and a lone CR, because a plain text document would turn all three
    // into the same line break.
    const QString text = QStringLiteral("<div>\r\n\t<a>\n</a>\r</div>");
    BoxText::set(&box, text);
    QCOMPARE(BoxText::get(&box), text);
    BoxText::append(&box, QStringLiteral("\r\n"));
    QCOMPARE(box.text(), text + QStringLiteral("\r\n"));
}

void AssemblyTest::codeBoxTypedTextGetsCrLf() {
    CodeBox box;
    box.show();
    box.setText(QStringLiteral("a"));
    box.moveCursor(QTextCursor::End);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClicks(&box, "b");
    QCOMPARE(box.text(), QStringLiteral("a\r\nb"));
}

void AssemblyTest::codeBoxWrites_data() {
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("writes");  // a set, then appends
    QTest::newRow("hidden working box") << false << QStringList{"<ul>\r\n", "<li>1</li>\r\n", "</ul>"};
    // Three writes, so the test expects three textChanged signals: one for the set and one for
    // each append.
    QTest::newRow("shown box") << true << QStringList{"<ul>\r\n", "<li>1</li>\r\n", "</ul>"};
    // The pair arrives in halves: text() must give "a\r\nb" and the view one break, "a\nb", not
    // two. The empty first write still counts as a change.
    QTest::newRow("shown, CR LF split over two appends") << true << QStringList{"", "a\r", "\nb"};
    QTest::newRow("hidden, CR LF split over two appends") << false << QStringList{"", "a\r", "\nb"};
    QTest::newRow("shown, empty append") << true << QStringList{"a", ""};
}

// Every write tells its listeners once, seen or not; a hidden box lays nothing out until
// it is shown, and then shows the same text.
void AssemblyTest::codeBoxWrites() {
    QFETCH(bool, shown);
    QFETCH(QStringList, writes);
    QWidget window;
    CodeBox box(&window);
    box.setPlainText("from the form");
    if (shown) window.show();
    // The spies start after setPlainText, so that the form's initial text is not counted among the
    // writes.
    QSignalSpy changed(&box, &QPlainTextEdit::textChanged);
    QSignalSpy edited(&box, &CodeBox::textEdited);
    box.setText(writes[0]);
    for (const QString& more : writes.mid(1)) box.appendText(more);
    const QString all = writes.join(QString());
    QCOMPARE(box.text(), all);
    QCOMPARE(changed.count(), writes.size());
    if (!shown) {
        // While hidden, text() already returns everything although the document is empty; even
        // "from the form" is gone from it.
        QVERIFY(box.document()->isEmpty());
        window.show();
    }
    QString seen = all;
    seen.replace("\r\n", "\n");
    QCOMPARE(box.toPlainText(), seen);
    // Showing the box fills the document without a further textChanged, and none of these writes
    // counts as a user's edit.
    QCOMPARE(changed.count(), writes.size());
    QCOMPARE(edited.count(), 0);
    QCOMPARE(box.text(), all);
}

void AssemblyTest::codeBoxAppendAfterTyping() {
    CodeBox box;
    box.show();
    QTest::keyClicks(&box, "a");
    QTest::keyClick(&box, Qt::Key_Return);
    box.appendText(QStringLiteral("b\r\n"));
    // The last append goes to a hidden box and must continue the text typed and appended while it
    // was shown.
    box.hide();
    box.appendText(QStringLiteral("c"));
    QCOMPARE(box.text(), QStringLiteral("a\r\nb\r\nc"));
    box.show();
    QCOMPARE(box.toPlainText(), QStringLiteral("a\nb\nc"));
}

void AssemblyTest::assemblyJoinsPiecesInOrder() {
    QLineEdit row, link;
    row.setText("2");
    link.setText("https://shop.example/item?id=1");
    CodeBox fragment, output;
    fragment.setText("<a class=\"mb");
    output.setText("old code");
    // Boxes and literals mix in one list, and a box may appear twice: row gives the 2 in "mb2" and
    // the link text. The old output is replaced.
    QVERIFY(assembleFragments(&output, {&fragment, &row, "\" href=\"", &link, "\">", &row, "</a>"}, "done!"));
    const QString expected = QStringLiteral("<a class=\"mb2\" href=\"https://shop.example/item?id=1\">2</a>");
    QCOMPARE(output.text(), expected);
    QCOMPARE(Clipboard::text(), expected);
    QCOMPARE(env.messageTexts(), QStringList{"done!"});
}

void AssemblyTest::assemblyRefusedClipboardShowsNoMessage() {
    CodeBox output;
    Clipboard::setRefusing(true);
    QVERIFY(!assembleFragments(&output, {"<p>", "x", "</p>"}, "done!"));
    // The output is written even though the copy fails; the false result and the absent message
    // report the failure.
    QCOMPARE(output.text(), QStringLiteral("<p>x</p>"));
    QVERIFY(env.messages.isEmpty());
}

void AssemblyTest::templateFill_data() {
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QString>("result");
    // Ignoring case, PIC also matches "pic" and TITLE also matches "title", so both spellings are
    // replaced.
    QTest::newRow("case ignored") << false << "<img src=\"P.jpg\" alt=\"P.jpg\">T T";
    QTest::newRow("case respected") << true << "<img src=\"P.jpg\" alt=\"pic\">T title";
}

void AssemblyTest::templateFill() {
    QFETCH(bool, caseSensitive);
    QFETCH(QString, result);
    QLineEdit picture;
    picture.setText("P.jpg");
    CodeBox output;
    fillTemplateInto(&output, QStringLiteral("<img src=\"PIC\" alt=\"pic\">TITLE title"),
                     {{"PIC", &picture}, {"TITLE", "T"}},
                     caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
    QCOMPARE(output.text(), result);
}

void AssemblyTest::preparedTemplate_data() {
    QTest::addColumn<QString>("templ");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("onePass");
    QTest::newRow("every place") << "<a href=\"LINK\">TITLE</a> TITLE" << QStringList{"TITLE", "LINK"}
                                 << QStringList{"Shoe", "http://x/1"} << true
                                 << "<a href=\"http://x/1\">Shoe</a> Shoe" << true;
    QTest::newRow("a value holds a later word")
        << "TITLE|LINK" << QStringList{"TITLE", "LINK"} << QStringList{"buy LINK now", "u"} << true
        << "buy u now|u" << false;
    QTest::newRow("a value shares letters with a later word")
        << "TITLE|LINK" << QStringList{"TITLE", "LINK"} << QStringList{"Lin", "u"} << true << "Lin|u" << true;
    QTest::newRow("in another case") << "TITLE" << QStringList{"TITLE", "LINK"}
                                     << QStringList{"see link", "u"} << false << "see u" << false;
    QTest::newRow("case respected") << "TITLE" << QStringList{"TITLE", "LINK"} << QStringList{"see link", "u"}
                                    << true << "see link" << true;
    QTest::newRow("an empty value joins a later word")
        << "LI{gap}NK" << QStringList{"{gap}", "LINK"} << QStringList{"", "u"} << true << "u" << false;
    QTest::newRow("a value ends a later word")
        << "LI@ @" << QStringList{"@", "LINK"} << QStringList{"NK", "u"} << true << "u NK" << false;
    QTest::newRow("before a later word's place")
        << "1B" << QStringList{"1", "AB", "B"} << QStringList{"A", "q", "r"} << true << "q" << false;
    QTest::newRow("earlier words cut first")
        << "ABC" << QStringList{"AB", "BC"} << QStringList{"x", "y"} << true << "xC" << true;
    QTest::newRow("overlapping occurrences")
        << "aaaa|aaa" << QStringList{"aa"} << QStringList{"b"} << true << "bb|ba" << true;
    QTest::newRow("an empty word") << "x" << QStringList{"", "x"} << QStringList{"y", "z"} << true << "z"
                                   << true;
}

void AssemblyTest::preparedTemplate() {
    QFETCH(QString, templ);
    QFETCH(QStringList, words);
    QFETCH(QStringList, values);
    QFETCH(bool, caseSensitive);
    QFETCH(QString, result);
    QFETCH(bool, onePass);
    const Qt::CaseSensitivity rule = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QList<Replacement> replacements;
    for (qsizetype i = 0; i < words.size(); ++i) replacements.append({words[i], values[i]});
    QCOMPARE(fillTemplate(templ, replacements, rule), result);
    PreparedTemplate::Path path;
    QCOMPARE(PreparedTemplate(templ, replacements, rule).fill(&path), result);
    QCOMPARE(path == PreparedTemplate::Path::OnePass, onePass);
}

void AssemblyTest::preparedTemplateReadsEachRow() {
    QLineEdit title, link;
    const PreparedTemplate block(QStringLiteral("<a href=\"LINK\">TITLE</a>"),
                                 {{"TITLE", &title}, {"LINK", &link}}, Qt::CaseInsensitive);
    QStringList rows;
    for (const auto& [t, l] : {std::pair{"Shoe", "http://x/1"}, std::pair{"Hat", "http://x/2"}}) {
        title.setText(t);
        link.setText(l);
        PreparedTemplate::Path path;
        rows << block.fill(&path);
        QVERIFY(path == PreparedTemplate::Path::OnePass);
    }
    QCOMPARE(rows, (QStringList{"<a href=\"http://x/1\">Shoe</a>", "<a href=\"http://x/2\">Hat</a>"}));
}

VANTRELO_TEST_MAIN(AssemblyTest)
#include "tst_assembly.moc"
