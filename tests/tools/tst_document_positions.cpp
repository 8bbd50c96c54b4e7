#include <QTest>
#include <climits>

#include "TestMain.h"
#include "tools/BrowserDocument.h"

// Positions at the ends of the int range, on a document bound to nothing: the results are
// empty and no position arithmetic overflows (this suite runs under the sanitizers, the
// browser suites cannot).
class DocumentPositionsTest : public QObject {
    Q_OBJECT

private slots:
    void extremePositionsGiveEmptyResults_data();
    void extremePositionsGiveEmptyResults();
};

void DocumentPositionsTest::extremePositionsGiveEmptyResults_data() {
    QTest::addColumn<int>("position");
    QTest::newRow("INT_MIN") << INT_MIN;
    QTest::newRow("INT_MAX") << INT_MAX;
}

void DocumentPositionsTest::extremePositionsGiveEmptyResults() {
    QFETCH(int, position);
    BrowserDocument doc;
    QCOMPARE(doc.GetFrameId(position), QString());
    QCOMPARE(doc.GetFrameName(position), QString());
    QCOMPARE(doc.GetFrameHeight(position), 0);
    QCOMPARE(doc.GetFrameWidth(position), 0);
    QVERIFY(!doc.AttachFrame(std::nullopt, position));
    QVERIFY(doc.GetTableCellDocument(1, position).isEmpty());
    QCOMPARE(doc.GetOptionText(1, position), QString());
    doc.SelectOptionAt(1, position);
    doc.SetFrameProperty(position, QStringLiteral("x"), 1);
    QVERIFY(doc.FindFrame(std::nullopt, QString::number(qint64(position) * 4), 3).isEmpty());
}

VANTRELO_TEST_MAIN(DocumentPositionsTest)
#include "tst_document_positions.moc"
