#include <QTest>
#include <climits>
#include <functional>

#include "TestMain.h"
#include "tools/BrowserDocument.h"

namespace {
using Operation = std::function<bool(BrowserDocument&, int)>;
}
Q_DECLARE_METATYPE(Operation)

// Positions at the ends of the int range, on a document bound to nothing: the results are
// empty, and each operation lowers its position the way it does on a page, so the sanitizers
// of this suite (the browser suites cannot run under them) see any overflow there.
class DocumentPositionsTest : public QObject {
    Q_OBJECT

private slots:
    void extremePositionsGiveEmptyResults_data();
    void extremePositionsGiveEmptyResults();
};

void DocumentPositionsTest::extremePositionsGiveEmptyResults_data() {
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("position");
    const std::pair<const char*, Operation> operations[] = {
        {"GetFrameId", [](BrowserDocument& d, int p) { return d.GetFrameId(p).isEmpty(); }},
        {"GetFrameName", [](BrowserDocument& d, int p) { return d.GetFrameName(p).isEmpty(); }},
        {"GetFrameHeight", [](BrowserDocument& d, int p) { return d.GetFrameHeight(p) == 0; }},
        {"GetFrameWidth", [](BrowserDocument& d, int p) { return d.GetFrameWidth(p) == 0; }},
        {"AttachFrame", [](BrowserDocument& d, int p) { return !d.AttachFrame(std::nullopt, p); }},
        {"GetTableCellDocument",
         [](BrowserDocument& d, int p) { return d.GetTableCellDocument(1, p).isEmpty(); }},
        {"GetOptionText", [](BrowserDocument& d, int p) { return d.GetOptionText(1, p).isEmpty(); }},
        {"SetFrameProperty",
         [](BrowserDocument& d, int p) {
             d.SetFrameProperty(p, QStringLiteral("x"), 1);
             return d.GetFrameName(1).isEmpty();
         }},
        {"FindFrame", [](BrowserDocument& d,
                         int p) { return d.FindFrame(std::nullopt, QString::number(p), 3).isEmpty(); }},
    };
    for (const auto& [name, operation] : operations) {
        QTest::addRow("%s INT_MIN", name) << operation << INT_MIN;
        QTest::addRow("%s INT_MAX", name) << operation << INT_MAX;
    }
}

void DocumentPositionsTest::extremePositionsGiveEmptyResults() {
    QFETCH(Operation, operation);
    QFETCH(int, position);
    BrowserDocument doc;
    QVERIFY(operation(doc, position));
}

VANTRELO_TEST_MAIN(DocumentPositionsTest)
#include "tst_document_positions.moc"
