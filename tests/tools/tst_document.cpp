// suite-label: webengine
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>
#include <climits>
#include <functional>
#include <memory>
#include <optional>

#include "TestEnvironment.h"
#include "TestHttpServer.h"
#include "TestMain.h"
#include "platform/Clipboard.h"
#include "tools/BrowserDocument.h"
#include "tools/DocumentClipboard.h"
#include "tools/DocumentPage.h"

namespace {
using Read = std::function<QVariant(BrowserDocument&)>;

// Counts the page's script dialogs instead of showing them, and refuses to go to one path.
class CountingPage : public DocumentPage {
public:
    using DocumentPage::DocumentPage;
    // Alerts, confirms and prompts share this counter. The fixture's page outlives a single test,
    // so scriptsAndDialogs() sets it to zero before counting; the other dialog tests create pages
    // of their own.
    int dialogs = 0;
    // Compared with the path alone, without host or query. The test that sets it clears it through
    // a scope guard, so a check that fails half way leaves no refusal behind for the tests after
    // it.
    QString refusedPath;

protected:
    // Returning false makes the web engine drop the navigation. The kind of navigation and the
    // frame it is for are not looked at, so a clicked link and a typed address are refused alike.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        return url.path() != refusedPath;
    }
    void showAlert(const QUrl&, const QString&) override { ++dialogs; }
    // Answers yes, so a page that asks a question can go on. The question a page puts before it is
    // left arrives here too, and this answer lets the unsuppressed row of
    // suppressedDialogsLetTheProgramLeaveAPage() reach the next page.
    bool showConfirm(const QUrl&, const QString&) override {
        ++dialogs;
        return true;
    }
    bool showPrompt(const QUrl&, const QString&, const QString&, QString*) override {
        ++dialogs;
        return true;
    }
};

// A page of another class, whose dialogs the program cannot hold back from outside.
class ForeignCountingPage : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;
    int dialogs = 0;

protected:
    void javaScriptAlert(const QUrl&, const QString&) override { ++dialogs; }
    // The new count is at least 1 and so converts to true: the dialog is counted and accepted in
    // one step.
    bool javaScriptConfirm(const QUrl&, const QString&) override { return ++dialogs; }
    bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override {
        return ++dialogs;
    }
};

// What a script gives in the page's own world; nothing when the page did not answer in time.
QVariant evaluateIn(QWebEnginePage* page, const QString& script) {
    // Shared with the callback, because an answer that comes after the wait has ended still writes
    // to it when this function has returned. A local captured by reference would be gone by then.
    auto result = std::make_shared<std::optional<QVariant>>();
    page->runJavaScript(script, [result](const QVariant& v) { *result = v; });
    // The answer comes through the event loop, which this wait keeps running. A timeout gives the
    // same invalid variant as a script whose value is undefined, so checks that must tell the two
    // apart wrap the value in String().
    if (!QTest::qWaitFor([result] { return result->has_value(); }, 5000)) return {};
    return result->value_or(QVariant());
}

// Loads a page into a view; false when it did not load in time.
bool loadInto(QWebEngineView& view, const QUrl& address) {
    bool ok = false;
    QEventLoop loop;
    // The loop is the connection's context object, so the connection ends when the loop goes out
    // of scope and a later load of the same view cannot touch the two locals.
    QObject::connect(&view, &QWebEngineView::loadFinished, &loop, [&](bool success) {
        ok = success;
        loop.quit();
    });
    // Ends the wait after 15 seconds with ok still false. The loop is the timer's context as well,
    // so a timer that falls due after the function has returned does nothing.
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    view.load(address);
    loop.exec();
    return ok;
}
}  // namespace

// Lets the function type be used as a column of test data and fetched again with QFETCH.
Q_DECLARE_METATYPE(Read)

class DocumentTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. A failed check in it makes Qt Test skip them all, so a page that
    // cannot load does not show up as a long row of failures.
    void initTestCase();
    // The page is a child of the view and goes with it. This happens while the server and the
    // environment still exist, since they are members of the test object.
    void cleanupTestCase() { delete view; }
    // Runs after each test function and each data row. It leaves the view, its page and the
    // server's routes alone, so changes made to the document carry over; tests that need a known
    // page therefore load it first.
    void cleanup() { env.reset(); }

    // Comes first among the tests because it reads the page that initTestCase() loaded and does
    // not load it again. A test placed before it must not change that page.
    void reads_data();
    void reads();
    void unboundDocumentGivesEmptyResults();
    void referencesBelongToOneShowingOfThePage();
    void propertyWrites();
    void checksAndSelects();
    void selectOptionAtAPositionThatNamesNoOption_data();
    void selectOptionAtAPositionThatNamesNoOption();
    void tableCells();
    void clicksAndSubmit();
    void frames();
    void positionsOutsideTheIntRange_data();
    void positionsOutsideTheIntRange();
    void attachFrameAppendsTheFramesElements();
    void copyImageElement();
    void copyImageFetchesOnlyLoadedPictures_data();
    void copyImageFetchesOnlyLoadedPictures();
    void selectionEditing();
    void pasteFromTheClipboardRunsNothing();
    void pastedMarkupRunsNothingLater_data();
    void pastedMarkupRunsNothingLater();
    void pastedShopMarkupArrivesAsItIs();
    void pastedStylesSendNothingOut_data();
    void pastedStylesSendNothingOut();
    void pageScriptsCannotReachTheProgramsObjects();
    void pageNamesCannotReachTheBridge_data();
    void pageNamesCannotReachTheBridge();
    void missingBridgeIsPutIn_data();
    void missingBridgeIsPutIn();
    void documentsHaveTheBridgeFromTheStart_data();
    void documentsHaveTheBridgeFromTheStart();
    void busyPageMakesAnOperationWaitOnce();
    void writesToThePageShownBeforeAreRefusedOnceANewLoadStarts();
    void aLoadThatLeavesThePageShownGivesItsObjectsBack();
    void heldObjectsWriteAgainOnceALoadLeavesThePage_data();
    void heldObjectsWriteAgainOnceALoadLeavesThePage();
    void writesAfterALoadThatLeftThePageDoNotWaitForABusyPage();
    void pageThatNavigatesAwayFromALoopIsReadAgain();
    void writesToABusyPageHappenWhenItIsFree();
    void documentCommands();
    void scriptsAndDialogs();
    void suppressedDialogsStayShutWhateverThePageDoes_data();
    void suppressedDialogsStayShutWhateverThePageDoes();
    void suppressedDialogsLetTheProgramLeaveAPage_data();
    void suppressedDialogsLetTheProgramLeaveAPage();
    void documentProperties();
    void elementUtilities();

private:
    bool load(const QString& path);
    QVariant evaluate(const QString& script);
    // Mode 2 searches by id. Mode 1 goes by name: elementUtilities() uses it to find the element
    // with id pick1 under the name pick.
    BrowserDomObject byId(const QString& id) { return doc.GetElementByNameOrId(id, 2); }

    // Declared first, so the globals and recorders exist before the server and the document are
    // made, and are taken down after them.
    TestEnvironment env;
    TestHttpServer server;
    QWebEngineView* view = nullptr;
    CountingPage* page = nullptr;
    BrowserDocument doc;  // bound to the page last loaded
};

// Loads a path of the test server into the shared view and binds `doc` to what is shown
// afterwards. The result has to be checked by the caller, as the binding is renewed even after a
// failed or timed-out load.
bool DocumentTest::load(const QString& path) {
    bool ok = false;
    QEventLoop loop;
    auto connection = connect(view, &QWebEngineView::loadFinished, &loop, [&](bool success) {
        ok = success;
        loop.quit();
    });
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    view->load(QUrl(server.url(path)));
    loop.exec();
    disconnect(connection);
    // Needed after each load: objects taken from the document before read as empty and refuse
    // writes once another is shown, as referencesBelongToOneShowingOfThePage() checks.
    doc.SetDocument(BrowserDomObject::documentOf(page));
    return ok;
}

QVariant DocumentTest::evaluate(const QString& script) { return evaluateIn(page, script); }

void DocumentTest::initTestCase() {
    // A file found through the server's fallback goes out as text/html, so the picture gets a
    // route with its own type. The route also serves addresses with a query, such as
    // red.png?embed, because the server tries the bare path second.
    server.serveFile(QStringLiteral("/tools/document/red.png"), QStringLiteral("tools/document/red.png"),
                     "image/png");
    // One reply serves both routes: a picture that stays loading for as long as a test needs, and
    // a page whose load ends only when something stops it.
    TestHttpServer::Reply pending;
    pending.never = true;
    server.serve(QStringLiteral("/tools/document/pending.png"), pending);
    server.serve(QStringLiteral("/tools/document/never.html"), pending);
    TestHttpServer::Reply nothing;  // a load that leaves the page shown
    nothing.status = 204;
    server.serve(QStringLiteral("/tools/document/nothing"), nothing);
    TestHttpServer::Reply download;
    download.body = "id,title\r\n1,item\r\n";
    // A type the browser does not display, so following a link to it starts a download and leaves
    // the page in place.
    download.contentType = "application/octet-stream";
    server.serve(QStringLiteral("/tools/document/export.csv"), download);
    view = new QWebEngineView;
    page = new CountingPage(view);
    view->setPage(page);
    view->resize(400, 300);
    // The view has to be shown for the tests that send it mouse clicks.
    view->show();
    QVERIFY(load(QStringLiteral("/tools/document/elements.html")));
}

// Reads of the one page; nothing here changes it.
void DocumentTest::reads_data() {
    QTest::addColumn<Read>("read");
    QTest::addColumn<QVariant>("expected");
    // Addresses read as properties come back absolute, and the port differs from run to run, so
    // the expected ones are built from the server's own address.
    const QString base = server.url(QStringLiteral("/tools/document/"));
    // The literal passed as `expected` decides the variant's type, and reads() chooses its
    // comparison by that type. A count therefore has to be written as a number and a flag as a
    // bool.
    auto row = [](const char* name, Read read, const QVariant& expected) {
        QTest::newRow(name) << read << expected;
    };
    // clang-format off
    row("FormCount", [](auto& d) { return d.FormCount(); }, 2);
    // Element positions count from 1. The rows for 0, -1 and count + 1 cover both edges of the
    // range, where a text comes back empty and a count or position comes back as 0.
    row("GetFormId 1", [](auto& d) { return d.GetFormId(1); }, "f1");
    row("GetFormName 2", [](auto& d) { return d.GetFormName(2); }, "noid");
    row("GetFormId 0", [](auto& d) { return d.GetFormId(0); }, "");
    row("GetFormId count+1", [](auto& d) { return d.GetFormId(3); }, "");
    row("FindForm by name", [](auto& d) { return d.FindForm("first"); }, 1);
    row("FindForm empty text: the form without id", [](auto& d) { return d.FindForm(""); }, 2);
    // The form's id is f1, so this row shows that case matters in the search. 0 can stand for "not
    // found" because positions start at 1.
    row("FindForm none", [](auto& d) { return d.FindForm("F1"); }, 0);
    row("GetFormType left out", [](auto& d) { return d.GetFormType(); }, "");
    row("DivCount", [](auto& d) { return d.DivCount(); }, 2);
    row("GetDivId 2", [](auto& d) { return d.GetDivId(2); }, "d2");
    row("GetDivId 0", [](auto& d) { return d.GetDivId(0); }, "");
    row("GetDivId -1", [](auto& d) { return d.GetDivId(-1); }, "");
    row("GetDivId count+1", [](auto& d) { return d.GetDivId(3); }, "");
    row("GetDiv 0 is empty", [](auto& d) { return d.GetDiv(0).isEmpty(); }, true);
    row("GetDiv 1", [](auto& d) { return d.GetDiv(1).text("id"); }, "d1");
    row("FindDiv by outerText", [](auto& d) { return d.FindDiv("第一块"); }, 1);
    // The text includes that of nested elements: the second div gives the words of both spans run
    // together.
    row("GetDivOuterText", [](auto& d) { return d.GetDivOuterText(2); }, "第二块价格¥99");
    row("GetDivOuterHtml", [](auto& d) { return d.GetDivOuterHtml(1); }, "<div id=\"d1\">第一块</div>");
    row("GetDivName of a div", [](auto& d) { return d.GetDivName(1); }, "");
    row("HiddenInputCount", [](auto& d) { return d.HiddenInputCount(); }, 1);
    row("GetHiddenInputValue", [](auto& d) { return d.GetHiddenInputValue(1); }, "v1");
    row("FindHiddenInput by name", [](auto& d) { return d.FindHiddenInput("token"); }, 1);
    row("GetHiddenInputType", [](auto& d) { return d.GetHiddenInputType(1); }, "hidden");
    row("TableCount", [](auto& d) { return d.TableCount(); }, 2);
    row("FindTable", [](auto& d) { return d.FindTable("tb2"); }, 2);
    row("GetTable left out", [](auto& d) { return d.GetTable().isEmpty(); }, true);
    // Without a row the whole table is counted, here two rows of three cells. A row argument
    // counts from 0 although the table's own position counts from 1, so row 0 is the first and
    // gives 3.
    row("TableCellCount all cells", [](auto& d) { return d.TableCellCount(1); }, 6);
    row("TableCellCount row 0", [](auto& d) { return d.TableCellCount(1, 0); }, 3);
    row("TableCellCount row out of table", [](auto& d) { return d.TableCellCount(1, 5); }, 0);
    row("TableCellCount out of range", [](auto& d) { return d.TableCellCount(3); }, 0);
    row("TableRowCount", [](auto& d) { return d.TableRowCount(2); }, 3);
    row("TableRowCount2", [](auto& d) { return d.TableRowCount2(1); }, 2);
    row("TableRowCellCounts", [](auto& d) { return d.TableRowCellCounts(2); }, "3,3,2");
    row("TableRowCellCounts out of range", [](auto& d) { return d.TableRowCellCounts(0); }, "");
    // Row 1 and cell 2, both from 0, are the second row and third cell. In a table three cells
    // wide that is the sixth cell, whose text is 6.
    row("GetTableCellText counts from 0", [](auto& d) { return d.GetTableCellText(1, 1, 2); }, "6");
    row("GetTableCellHtml", [](auto& d) { return d.GetTableCellHtml(2, 2, 1); }, "<td>h</td>");
    // Here the cell is given by one position over the whole table, counted from 1: 6 is the last
    // of the six cells, and 7 in the next row is past the end. What comes back is the document
    // that holds the cell, hence the page's title.
    row("GetTableCellDocument title", [](auto& d) { return d.GetTableCellDocument(1, 6).text("title"); },
        "店铺页面");
    row("GetTableCellDocument past the cells",
        [](auto& d) { return d.GetTableCellDocument(1, 7).isEmpty(); }, true);
    row("SpanCount", [](auto& d) { return d.SpanCount(); }, 2);
    row("FindSpan the last", [](auto& d) { return d.FindSpan("¥99"); }, 2);
    row("FindSpan by outerHTML", [](auto& d) { return d.FindSpan("<span id=\"sp1\">价格</span>"); }, 1);
    row("GetSpanText", [](auto& d) { return d.GetSpanText(1); }, "价格");
    // The parent comes back as an object turned into text, so the row expects the browser's name
    // for a div element.
    row("GetSpanParent", [](auto& d) { return d.GetSpanParent(1); }, "[object HTMLDivElement]");
    row("GetSpanParent left out", [](auto& d) { return d.GetSpanParent(); }, "");
    row("ButtonCount", [](auto& d) { return d.ButtonCount(); }, 2);
    row("FindButton by name", [](auto& d) { return d.FindButton("go"); }, 2);
    row("FindButton by value", [](auto& d) { return d.FindButton("按钮一"); }, 1);
    row("GetButtonType", [](auto& d) { return d.GetButtonType(2); }, "submit");
    row("GetButtonValue left out", [](auto& d) { return d.GetButtonValue(); }, "");
    row("RadioCount", [](auto& d) { return d.RadioCount(); }, 2);
    row("FindRadio by value", [](auto& d) { return d.FindRadio("b"); }, 2);
    row("FindRadio by name: the first", [](auto& d) { return d.FindRadio("r"); }, 1);
    row("IsRadioChecked", [](auto& d) { return d.IsRadioChecked(2); }, true);
    row("IsRadioChecked unchecked", [](auto& d) { return d.IsRadioChecked(1); }, false);
    row("IsRadioChecked out of range", [](auto& d) { return d.IsRadioChecked(3); }, false);
    row("IsCheckboxChecked out of range", [](auto& d) { return d.IsCheckboxChecked(0); }, false);
    row("FindCheckbox by value", [](auto& d) { return d.FindCheckbox("yes"); }, 1);
    row("GetCheckboxType", [](auto& d) { return d.GetCheckboxType(1); }, "checkbox");
    row("SelectOptionCount", [](auto& d) { return d.SelectOptionCount(1); }, 3);
    row("GetSelectedIndex", [](auto& d) { return d.GetSelectedIndex(1); }, 0);
    // A select that does not exist gives 0, just like one whose first option is chosen. A caller
    // who must know the difference has to check the position against the number of selects.
    row("GetSelectedIndex out of range", [](auto& d) { return d.GetSelectedIndex(2); }, 0);
    // Options count from 1 here, while GetSelectedIndex() counts from 0: the option read at
    // position 1 is the one that GetSelectedIndex() calls 0.
    row("GetOptionText 1 is the first", [](auto& d) { return d.GetOptionText(1, 1); }, "A");
    row("GetOptionText 2", [](auto& d) { return d.GetOptionText(1, 2); }, "B");
    row("GetOptionText past the options", [](auto& d) { return d.GetOptionText(1, 4); }, "");
    row("FindSelect by name", [](auto& d) { return d.FindSelect("sel"); }, 1);
    row("GetSelectType", [](auto& d) { return d.GetSelectType(1); }, "select-one");
    row("TextInputCount", [](auto& d) { return d.TextInputCount(); }, 1);
    row("GetTextInputValue", [](auto& d) { return d.GetTextInputValue(1); }, "文字");
    row("FindTextInput by name", [](auto& d) { return d.FindTextInput("q"); }, 1);
    row("GetTextAreaValue", [](auto& d) { return d.GetTextAreaValue(1); }, "备注");
    row("FindTextArea by name", [](auto& d) { return d.FindTextArea("note"); }, 1);
    row("GetTextAreaType", [](auto& d) { return d.GetTextAreaType(1); }, "textarea");
    row("LinkCount", [](auto& d) { return d.LinkCount(); }, 1);
    row("GetLinkHref", [](auto& d) { return d.GetLinkHref(1); }, base + "frame2.html");
    row("FindLink by href", [base](auto& d) { return d.FindLink(base + "frame2.html"); }, 1);
    row("FindLink by text", [](auto& d) { return d.FindLink("宝贝链接"); }, 1);
    row("GetLinkText", [](auto& d) { return d.GetLinkText(1); }, "宝贝链接");
    row("ImageCount", [](auto& d) { return d.ImageCount(); }, 2);
    // Image inputs and pictures share one list with the inputs in front, so the page's one picture
    // is at position 2. The tests that write to or copy the picture use that number as well.
    row("GetImageId the image input first", [](auto& d) { return d.GetImageId(1); }, "go");
    row("GetImageId then the picture", [](auto& d) { return d.GetImageId(2); }, "i1");
    row("FindImage by name", [](auto& d) { return d.FindImage("pic"); }, 2);
    row("FindImage by src: the first", [base](auto& d) { return d.FindImage(base + "red.png"); }, 1);
    // The size set on the element, as text. The picture file itself measures 3 by 2 pixels, which
    // is what copyImageElement() expects to get.
    row("GetImageWidth", [](auto& d) { return d.GetImageWidth(2); }, "30");
    row("GetImageHeight", [](auto& d) { return d.GetImageHeight(2); }, "20");
    row("GetImageLongDesc", [](auto& d) { return d.GetImageLongDesc(2); }, base + "about.html");
    row("GetImageSrc left out", [](auto& d) { return d.GetImageSrc(); }, "");
    row("GetImage count+1", [](auto& d) { return d.GetImage(3).isEmpty(); }, true);
    // clang-format on
}

void DocumentTest::reads() {
    QFETCH(Read, read);
    QFETCH(QVariant, expected);
    const QVariant actual = read(doc);
    // Comparing the variants directly would also compare their types. Converting both sides to the
    // type of the expected value lets a row be written with a plain literal, whatever text or
    // number type the read returns.
    if (expected.typeId() == QMetaType::Bool)
        QCOMPARE(actual.toBool(), expected.toBool());
    else if (expected.typeId() == QMetaType::Int)
        QCOMPARE(actual.toInt(), expected.toInt());
    else
        QCOMPARE(actual.toString(), expected.toString());
}

void DocumentTest::unboundDocumentGivesEmptyResults() {
    BrowserDocument unbound;
    QCOMPARE(unbound.FormCount(), 0);
    QCOMPARE(unbound.GetDivId(1), QString());
    QCOMPARE(unbound.FrameCount(), 0);
    // Mode 3 takes the text as a position, so this asks for the first frame of a document that is
    // not there.
    QVERIFY(unbound.FindFrame(std::nullopt, "1", 3).isEmpty());
    QVERIFY(!unbound.AttachFrame(std::nullopt, 1));
    QCOMPARE(unbound.GetTitle(), QString());
    QCOMPARE(unbound.GetSelectionText(), QString());
    QVERIFY(!unbound.SetBackgroundColor(0));
    QVERIFY(unbound.CopyImageElement(1).isEmpty());
    // These four return nothing to compare. The test is that they come back at all without a
    // document to work on.
    unbound.SelectionBold();
    unbound.PrintDocument();
    unbound.SaveDocumentAs();
    unbound.ExecScript("1", 1);
    QVERIFY(unbound.ElementFromPoint(1, 1).isEmpty());
    QVERIFY(!BrowserDocument::ShowElement(BrowserDomObject(), true));
}

void DocumentTest::referencesBelongToOneShowingOfThePage() {
    QVERIFY(load(QStringLiteral("/tools/document/editing.html")));
    // Held in an optional so that the object can be destroyed at a chosen moment, while the second
    // showing of the page is on screen.
    auto stale = std::make_optional(byId("box"));
    QVERIFY(load(QStringLiteral("/tools/document/editing.html")));  // the same numbers come again
    const BrowserDomObject box = byId("box");
    const BrowserDomObject text = byId("t");
    QCOMPARE(stale->text("id"), QString());
    QVERIFY(!stale->put("title", "old"));
    QVERIFY(!BrowserDocument::ShowElement(*stale, false));
    stale.reset();  // letting the old one go frees nothing of the page shown now
    // The document is unbound and bound again while box and text are held. The reads below show
    // that objects stay usable through this as long as the page shown is the same.
    doc.Clear();
    doc.SetDocument(BrowserDomObject::documentOf(page));
    QCOMPARE(box.text("id"), QStringLiteral("box"));
    QCOMPARE(BrowserDocument::GetElementName(text), QStringLiteral("tn"));
    QCOMPARE(doc.GetTitle(), QStringLiteral("编辑"));
    // Both parts are empty only if neither the title nor the hiding written through the stale
    // object has reached the box of the second showing.
    QCOMPARE(evaluate("document.getElementById('box').title + document.getElementById('box').style.display")
                 .toString(),
             QString());
}

void DocumentTest::propertyWrites() {
    QVERIFY(load(QStringLiteral("/tools/document/elements.html")));
    // Two writes that must not land: one with a property number that forms do not have, one to a
    // form position that does not exist. The name read next must still be the original.
    doc.SetFormProperty(1, "nowhere", 5);  // no such property number
    doc.SetFormProperty(0, "nowhere", 1);
    QCOMPARE(doc.GetFormName(1), QStringLiteral("first"));
    // Property numbers have a meaning per kind of element: 3 is the action of a form, the id of a
    // span and the value of a button. A number cannot be carried over from one setter to another.
    doc.SetFormProperty(1, "/elsewhere", 3);
    QCOMPARE(evaluate("document.forms[0].getAttribute('action')").toString(), QStringLiteral("/elsewhere"));
    doc.SetFormProperty(1, "post", 4);
    QCOMPARE(evaluate("document.forms[0].method").toString(), QStringLiteral("post"));
    doc.SetDivProperty(1, "新的一块", 2);
    QCOMPARE(evaluate("document.body.innerText.indexOf('新的一块') >= 0").toBool(), true);
    doc.SetSpanProperty(2, "sp-price", 3);
    QCOMPARE(doc.GetSpanId(2), QStringLiteral("sp-price"));
    doc.SetButtonProperty(1, "改了", 3);
    QCOMPARE(doc.GetButtonValue(1), QStringLiteral("改了"));
    doc.SetHiddenInputProperty(1, "code", 1);
    QCOMPARE(doc.GetHiddenInputName(1), QStringLiteral("code"));
    doc.SetImageProperty(2, "photo", 2);
    QCOMPARE(doc.GetImageId(2), QStringLiteral("photo"));
    doc.SetLinkProperty(1, "/tools/document/frame1.html", 1);
    QCOMPARE(doc.GetLinkHref(1), server.url("/tools/document/frame1.html"));
    doc.SetLinkProperty(1, "新链接", 2);  // the outer text takes the link's place
    QCOMPARE(evaluate("document.links.length").toInt(), 0);
    QVERIFY(evaluate("document.body.innerText").toString().contains(QStringLiteral("新链接")));
    // Quotes, an apostrophe and a closing script tag would each cut a value short if it were
    // pasted unescaped into script or markup. The text has to arrive unchanged.
    doc.SetTextInputValue(1, "它's \"quoted\" </script>");
    QCOMPARE(evaluate("document.getElementById('t1').value").toString(),
             QStringLiteral("它's \"quoted\" </script>"));
    doc.SetTextAreaValue(1, "多行\r\n文字");
    QCOMPARE(doc.GetTextAreaValue(1), QStringLiteral("多行\n文字"));  // the page keeps LF only
    // The page has one text input, so this write has no target and must pass without effect.
    doc.SetTextInputValue(2, "nowhere");
    QVERIFY(doc.SetTableBgColor(1, "#FF0000"));
    QCOMPARE(doc.GetTableBgColor(1), QStringLiteral("#FF0000"));
    QVERIFY(doc.SetTableBorderColorLight(1, "#00FF00"));
    QCOMPARE(doc.GetTableBorderColorLight(1), QStringLiteral("#00FF00"));
    // With two tables on the page, position 3 is past the end, and the setter reports this by
    // returning false.
    QVERIFY(!doc.SetTableBgColor(3, "#FF0000"));
}

void DocumentTest::checksAndSelects() {
    QVERIFY(load(QStringLiteral("/tools/document/elements.html")));
    doc.CheckRadio(1);
    QVERIFY(doc.IsRadioChecked(1));
    QVERIFY(!doc.IsRadioChecked(2));
    doc.UncheckRadio(1);
    QVERIFY(!doc.IsRadioChecked(1));
    doc.CheckCheckbox(1);
    QVERIFY(doc.IsCheckboxChecked(1));
    doc.UncheckCheckbox(1);
    QVERIFY(!doc.IsCheckboxChecked(1));

    // The options read A, B, A, so the match is at index 0 and again at index 2.
    doc.SelectOptionByText(1, "A");  // two options say A: the last wins
    QCOMPARE(doc.GetSelectedIndex(1), 2);
    // Lower case matches no option, and a search without a match leaves the selection where it
    // was.
    doc.SelectOptionByText(1, "a");
    QCOMPARE(doc.GetSelectedIndex(1), 2);
    // Position 1 is the first option, which GetSelectedIndex() reports as 0.
    doc.SelectOptionAt(1, 1);
    QCOMPARE(doc.GetSelectedIndex(1), 0);
    doc.RemoveOption(1, 1);  // counted from 0: the second goes
    // Removing B leaves the two options that say A, so the second position now reads A.
    QCOMPARE(doc.SelectOptionCount(1), 2);
    QCOMPARE(doc.GetOptionText(1, 2), QStringLiteral("A"));
    // Without a position the option goes to the end; position 0 puts it in front. The order
    // checked below shows both.
    QVERIFY(doc.AddOption(1, "末尾"));
    QVERIFY(doc.AddOption(1, "开头", 0));
    QCOMPARE(evaluate("Array.from(document.getElementById('s1').options, o => o.text).join()").toString(),
             QStringLiteral("开头,A,A,末尾"));
    QVERIFY(!doc.AddOption(2, "x"));
    doc.SelectTextInput(1);
    QCOMPARE(evaluate("document.activeElement.id").toString(), QStringLiteral("t1"));
}

void DocumentTest::selectOptionAtAPositionThatNamesNoOption_data() {
    QTest::addColumn<int>("position");
    QTest::newRow("0") << 0;
    QTest::newRow("-1") << -1;
    // Turning a position that counts from 1 into an index takes 1 away, which overflows an int at
    // this value. Done unchecked, it could wrap to a large positive index.
    QTest::newRow("INT_MIN") << INT_MIN;
    QTest::newRow("INT_MAX") << INT_MAX;
    // The select has three options, so 4 is the first position past the end.
    QTest::newRow("count + 1") << 4;
}

void DocumentTest::selectOptionAtAPositionThatNamesNoOption() {
    QFETCH(int, position);
    QVERIFY(load(QStringLiteral("/tools/document/elements.html")));
    // Chooses the middle option first. A bad position that cleared the selection, or was moved to
    // the nearest end, would then change the index from 1.
    doc.SelectOptionAt(1, 2);
    doc.SelectOptionAt(1, position);
    QCOMPARE(doc.GetSelectedIndex(1), 1);
}

void DocumentTest::tableCells() {
    QVERIFY(load(QStringLiteral("/tools/document/elements.html")));
    QVERIFY(doc.SetTableCellText(1, 0, 1, "<b>二</b>"));
    QCOMPARE(doc.GetTableCellText(1, 0, 1), QStringLiteral("<b>二</b>"));  // text, not markup
    // The markup replaces the cell as a whole, its td tag and attributes included. The counts
    // checked afterwards show that the new cell took the old one's place and the rows kept their
    // lengths.
    QVERIFY(doc.SetTableCellHtml(2, 2, 0, "<td class=\"x\">新</td>"));
    QCOMPARE(doc.GetTableCellHtml(2, 2, 0), QStringLiteral("<td class=\"x\">新</td>"));
    QCOMPARE(doc.TableRowCellCounts(2), QStringLiteral("3,3,2"));
    QVERIFY(!doc.SetTableCellText(1, 9, 0, "x"));  // no such row
    QVERIFY(!doc.SetTableCellText(0, 0, 0, "x"));
}

void DocumentTest::clicksAndSubmit() {
    QVERIFY(load(QStringLiteral("/tools/document/elements.html")));
    // The page has two divs, so 0 and 3 lie just outside the range on either side. Neither click
    // may reach the second div, whose handler would set the attribute.
    doc.ClickDiv(0);
    doc.ClickDiv(3);
    QCOMPARE(evaluate("document.getElementById('d2').getAttribute('data-clicked')"), QVariant());
    doc.ClickDiv(2);
    QCOMPARE(evaluate("document.getElementById('d2').getAttribute('data-clicked')").toString(),
             QStringLiteral("yes"));

    server.clearRequests();
    // Set up before the form is sent, so the end of the load cannot be missed. The spy also
    // accepts a load that fails: what matters is the request the server has logged.
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    doc.SubmitForm(1);
    QVERIFY(loaded.wait(10000));
    // The form sends its hidden input and its text input. The text appears as percent-encoded
    // UTF-8 because the server logs queries in encoded form.
    QVERIFY2(server.requests().contains(QStringLiteral("/submitted?token=v1&q=%E6%96%87%E5%AD%97")),
             qPrintable(server.requests().join(' ')));
}

void DocumentTest::frames() {
    QVERIFY(load(QStringLiteral("/tools/document/frames.html")));
    QCOMPARE(doc.FrameCount(), 2);
    QCOMPARE(doc.GetFrameId(1), QStringLiteral("fa"));
    QCOMPARE(doc.GetFrameName(2), QStringLiteral("side"));
    QCOMPARE(doc.GetFrameId(0), QString());
    QCOMPARE(doc.GetFrameName(3), QString());
    QCOMPARE(doc.GetFrameHeight(1), 120);
    // The width is read as the number in front of the percent sign, without regard to the size in
    // pixels.
    QCOMPARE(doc.GetFrameWidth(1), 50);  // "50%"
    QCOMPARE(doc.GetFrameHeight(3), 0);

    // The last argument says how the text is used: 1 for the frame's name, 2 for its id, 3 for a
    // position counted from 1. Names match without regard to case, here and in FindFrameIndex().
    const BrowserDomObject main = doc.FindFrame(std::nullopt, "main", 1);
    QCOMPARE(main.text("name"), QStringLiteral("Main"));
    QCOMPARE(doc.FindFrame(std::nullopt, "SIDE", 1).text("name"), QStringLiteral("side"));
    QCOMPARE(doc.FindFrameIndex("MAIN"), 1);
    QCOMPARE(doc.FindFrameIndex("Side"), 2);
    QCOMPARE(doc.FindFrameIndex("none"), 0);
    QCOMPARE(doc.FindFrame(std::nullopt, "2", 3).text("name"), QStringLiteral("side"));
    QVERIFY(doc.FindFrame(std::nullopt, "3", 3).isEmpty());
    QVERIFY(doc.FindFrame(std::nullopt, "x", 3).isEmpty());
    // No search mode has the number 4, so the result is empty although a second frame exists.
    QVERIFY(doc.FindFrame(std::nullopt, "2", 4).isEmpty());
    QVERIFY(doc.FindFrame(std::nullopt, "none", 1).isEmpty());
    // The frame windows carry no id: the element's id is not searched.
    QVERIFY(doc.FindFrame(std::nullopt, "fa", 2).isEmpty());

    QCOMPARE(doc.GetFrameDocument(std::nullopt, "1", 3).text("title"), QStringLiteral("第一框"));
    // Passing the bound document gives the same search as leaving it out.
    QCOMPARE(doc.GetFrameDocument(doc.document(), "side", 1).text("title"), QStringLiteral("第二框"));
    // A frame's own document has no frames.
    const BrowserDomObject inner = doc.GetFrameDocument(std::nullopt, "1", 3);
    // The frame's document becomes the place to search, so position 1 is sought inside it and not
    // in the page around it.
    QVERIFY(doc.GetFrameDocument(inner, "1", 3).isEmpty());

    // Written on the frame's window, read from its element.
    doc.SetFrameProperty(1, "renamed", 1);
    QCOMPARE(doc.FindFrameIndex("RENAMED"), 1);
    QCOMPARE(doc.GetFrameName(1), QStringLiteral("Main"));
    // An id set on the frame's window is what mode 2 searches, so the frame can be found by it
    // from now on.
    doc.SetFrameProperty(2, "side-id", 2);
    QCOMPARE(doc.FindFrame(std::nullopt, "side-id", 2).text("name"), QStringLiteral("side"));
    // Frames have no property number 3, so the name must stay as it was.
    doc.SetFrameProperty(2, "x", 3);
    QCOMPARE(doc.GetFrameName(2), QStringLiteral("side"));

    // A height past the int range reads as no number, not as a wrapped-around one.
    doc.ExecScript("document.getElementById('fa').setAttribute('height', '4294967416')", 1);
    QCOMPARE(doc.GetFrameHeight(1), 0);
}

void DocumentTest::positionsOutsideTheIntRange_data() {
    QTest::addColumn<Read>("read");
    // clang-format off
    QTest::newRow("FindFrame 2^32 + 2") << Read([](auto& d) { return d.FindFrame(std::nullopt, "4294967298", 3).isEmpty(); });
    QTest::newRow("FindFrame below int") << Read([](auto& d) { return d.FindFrame(std::nullopt, "-4294967295", 3).isEmpty(); });
    QTest::newRow("GetFrameDocument 2^32 + 1") << Read([](auto& d) { return d.GetFrameDocument(std::nullopt, "4294967297", 3).isEmpty(); });
    // Subtracting 1 from this position overflows an int, which a check made after the subtraction
    // could miss.
    QTest::newRow("GetFrameId INT_MIN") << Read([](auto& d) { return d.GetFrameId(INT_MIN).isEmpty(); });
    QTest::newRow("GetFrameName INT_MIN") << Read([](auto& d) { return d.GetFrameName(INT_MIN).isEmpty(); });
    QTest::newRow("GetFrameHeight INT_MIN") << Read([](auto& d) { return d.GetFrameHeight(INT_MIN) == 0; });
    // clang-format on
}

// Texts and positions that do not fit an int pick nothing, rather than a wrapped-around one.
void DocumentTest::positionsOutsideTheIntRange() {
    QFETCH(Read, read);
    QVERIFY(load(QStringLiteral("/tools/document/frames.html")));
    // Each read ends in a comparison of its own, so a row has only to give true.
    QVERIFY(read(doc).toBool());
}

void DocumentTest::attachFrameAppendsTheFramesElements() {
    QVERIFY(load(QStringLiteral("/tools/document/frames.html")));
    // Frame 2 becomes the bound document, and its elements are added behind those already listed.
    // The title therefore comes from the frame, while the first div is still the outer page's.
    QVERIFY(doc.AttachFrame(std::nullopt, 2));
    QCOMPARE(doc.GetTitle(), QStringLiteral("第二框"));
    QCOMPARE(doc.DivCount(), 2);
    QCOMPARE(doc.GetDivId(1), QStringLiteral("outer"));
    QCOMPARE(doc.GetDivId(2), QStringLiteral("in2"));
    QCOMPARE(doc.GetLinkId(1), QStringLiteral("a2"));
    // Frames are counted in the document now bound, which is the frame and has none.
    QCOMPARE(doc.FrameCount(), 0);
    // An out-of-range frame gives false and, like Attach with an empty document, unbinds;
    // the lists stay.
    QVERIFY(!doc.AttachFrame(std::nullopt, 1));
    QVERIFY(doc.document().isEmpty());
    QCOMPARE(doc.DivCount(), 2);
}

void DocumentTest::copyImageElement() {
    QVERIFY(load(QStringLiteral("/tools/document/elements.html")));
    // The copy is expected in the picture's own 3 by 2 pixels, not in the 30 by 20 at which the
    // page shows it.
    QImage expected(3, 2, QImage::Format_RGB32);
    expected.fill(Qt::red);
    const QByteArray byIndex = doc.CopyImageElement(2);
    // A bitmap file starts with these two letters. The pixels are compared after conversion to one
    // format, so the depth of the stored bitmap does not matter.
    QVERIFY(byIndex.startsWith("BM"));
    QCOMPARE(QImage::fromData(byIndex).convertToFormat(QImage::Format_RGB32), expected);
    QVERIFY(!DocumentClipboard::image().isNull());  // it stays on the clipboard

    // The image input is drawn from its own address.
    QCOMPARE(QImage::fromData(doc.CopyImageElement(1)).convertToFormat(QImage::Format_RGB32), expected);
    // With no position given, the id chooses the element.
    const QByteArray byId = doc.CopyImageElement(std::nullopt, "i1");
    QCOMPARE(byId, byIndex);

    // A picture of another site, which the page may not read, comes from its address.
    doc.ExecScript(QStringLiteral("var i = document.createElement('img'); i.id = 'far'; i.src = '%1';"
                                  "document.body.appendChild(i);")
                       .arg(server.url("/tools/document/red.png").replace("127.0.0.1", "localhost")),
                   1);
    // The width stays 0 until the picture has loaded; copying sooner would test a picture that is
    // not there yet.
    QTRY_VERIFY(evaluate("document.getElementById('far').naturalWidth").toInt() == 3);
    // Checks the premise first: drawing the foreign picture on a canvas makes toDataURL() throw.
    // Without this, the copy below could succeed by reading the canvas and prove nothing about
    // fetching.
    QVERIFY(
        evaluate("try { var c = document.createElement('canvas');"
                 "c.getContext('2d').drawImage(document.getElementById('far'), 0, 0); c.toDataURL(); false; }"
                 "catch (e) { true; }")
            .toBool());
    QCOMPARE(doc.CopyImageElement(std::nullopt, "far"), byIndex);
    // So is an image input's, once it has loaded.
    doc.ExecScript(
        QStringLiteral("var i = document.createElement('input'); i.type = 'image'; i.id = 'farinput';"
                       "i.onload = function () { i.title = 'loaded'; }; i.src = '%1';"
                       "document.body.appendChild(i);")
            .arg(server.url("/tools/document/red.png?input").replace("127.0.0.1", "localhost")),
        1);
    QTRY_COMPARE(evaluate("document.getElementById('farinput').title").toString(), QStringLiteral("loaded"));
    QCOMPARE(doc.CopyImageElement(std::nullopt, "farinput"), byIndex);

    // Nothing to copy: the emptied clipboard gives nothing.
    QVERIFY(doc.CopyImageElement(9).isEmpty());
    QVERIFY(DocumentClipboard::image().isNull());
    QVERIFY(doc.CopyImageElement(std::nullopt, "nosuch").isEmpty());
    QVERIFY(ReadClipboardBitmap().isEmpty());
}

void DocumentTest::copyImageFetchesOnlyLoadedPictures_data() {
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("address");
    // The %1 in the markup stands for the address, filled in by the test with a foreign host. For
    // this row the server has no such file, so the picture ends in an error.
    QTest::newRow("picture that did not load") << "<img id=\"x\" src=\"%1\">"
                                               << "/tools/document/gone.png";
    QTest::newRow("frame") << "<iframe id=\"x\" src=\"%1\"></iframe>"
                           << "/tools/document/frame1.html";
    QTest::newRow("embed") << "<embed id=\"x\" src=\"%1\">"
                           << "/tools/document/red.png?embed";
    QTest::newRow("image input that did not load") << "<input type=\"image\" id=\"x\" src=\"%1\">"
                                                   << "/tools/document/gone.png";
    QTest::newRow("hidden image input") << "<input type=\"image\" id=\"x\" hidden src=\"%1\">"
                                        << "/tools/document/red.png?hidden";
    // Loads a real picture first and then switches to an address that gets no answer, so the
    // element has a loaded picture and a pending address at once. The handler removes itself so
    // that it runs once. Its quotes are escaped because the test places the markup in a
    // single-quoted script string.
    QTest::newRow("image input whose new address still loads")
        << "<input type=\"image\" id=\"x\" src=\"red.png?input\" onload=\"this.onload = null; this.src = "
           "\\'%1\\'\">"
        << "/tools/document/pending.png";
    QTest::newRow("picture whose new address still loads")
        << "<img id=\"x\" width=\"30\" height=\"20\" src=\"red.png?img\" "
           "onload=\"this.onload = null; this.src = \\'%1\\'\">"
        << "/tools/document/pending.png";
}

// Only the address a picture was loaded from is fetched again; no other element's address is.
void DocumentTest::copyImageFetchesOnlyLoadedPictures() {
    QFETCH(QString, markup);
    QFETCH(QString, address);
    QVERIFY(load(QStringLiteral("/tools/document/editing.html")));
    // Another host, so the page may not read the picture itself.
    const QString far = server.url(address).replace("127.0.0.1", "localhost");
    doc.ExecScript(QStringLiteral("document.body.insertAdjacentHTML('beforeend', '%1')").arg(markup.arg(far)),
                   1);
    // Gives the page's own requests for the element time to arrive, so that clearing the log
    // removes them and what is logged later comes from the copy.
    QTest::qWait(300);
    server.clearRequests();
    QVERIFY(doc.CopyImageElement(std::nullopt, "x").isEmpty());
    // A request sent by the copy could reach the server slightly later, so the log is read after a
    // short wait.
    QTest::qWait(100);
    // The part before the question mark is compared, so a fetch that dropped or changed the query
    // would be noticed too.
    QVERIFY2(server.requests().filter(address.section('?', 0, 0)).isEmpty(),
             qPrintable(server.requests().join(' ')));
}

void DocumentTest::selectionEditing() {
    // The paragraph p holds "Hello world", in which characters 6 to 11 are "world". Offsets in the
    // scripts below count on that text.
    QVERIFY(load(QStringLiteral("/tools/document/editing.html")));
    QString selectWorld =
        "var t = document.getElementById('p').firstChild, r = document.createRange();"
        "r.setStart(t, 6); r.setEnd(t, 11); getSelection().removeAllRanges(); getSelection().addRange(r);";
    // The second argument, 1, names JavaScript. Left out, the text is taken for VBScript and
    // nothing runs, as scriptsAndDialogs() shows.
    doc.ExecScript(selectWorld, 1);
    QCOMPARE(doc.GetSelectionText(), QStringLiteral("world"));
    QCOMPARE(doc.GetSelectionHtml(), QStringLiteral("world"));

    // Emptied first, so that the text found afterwards must come from the copy.
    Clipboard::setText(QString());
    doc.SelectionCopy();
    QCOMPARE(Clipboard::text(), QStringLiteral("world"));

    doc.SelectionBold();  // the page is not editable; the command still applies
    QCOMPARE(evaluate("document.getElementById('p').innerHTML").toString(),
             QStringLiteral("Hello <b>world</b>"));
    // If applying the command needs the document to be editable for a moment, that must be undone
    // by the time the call returns.
    QCOMPARE(evaluate("document.designMode").toString(), QStringLiteral("off"));
    doc.ExecScript("getSelection().selectAllChildren(document.getElementById('p'));", 1);
    QCOMPARE(doc.GetSelectionHtml(), QStringLiteral("Hello <b>world</b>"));

    // After the bold command the word sits in an element of its own. The script is rewritten to
    // take the text inside the last child, from 0 to 5, since offsets now start at that word.
    doc.ExecScript(
        selectWorld.replace("firstChild", "lastChild.firstChild").replace("6", "0").replace("11", "5"), 1);
    doc.SelectionItalic();
    QCOMPARE(evaluate("document.getElementById('p').innerHTML").toString(),
             QStringLiteral("Hello <b><i>world</i></b>"));

    // The pasted markup takes the place of the selected word and leaves "Hello " in front of it.
    doc.PasteHtml("<u id=\"pasted\">新</u>");
    QCOMPARE(evaluate("document.getElementById('p').textContent").toString(), QStringLiteral("Hello 新"));
    QVERIFY(evaluate("!!document.getElementById('pasted')").toBool());

    doc.ExecScript("var p = document.getElementById('p'); getSelection().selectAllChildren(p);", 1);
    doc.PasteHtml2("前后");
    QCOMPARE(evaluate("document.getElementById('p').innerHTML").toString(), QStringLiteral("前后"));

    // The old browser's insert commands become their elements.
    doc.ExecScript("getSelection().selectAllChildren(document.getElementById('p'));", 1);
    doc.SelectionInsertButton();
    QCOMPARE(evaluate("document.querySelectorAll('#p button').length").toInt(), 1);
    doc.ExecScript("getSelection().selectAllChildren(document.getElementById('p'));", 1);
    doc.SelectionInsertInputCheckbox();
    QCOMPARE(evaluate("document.querySelector('#p input').type").toString(), QStringLiteral("checkbox"));

    // Cutting from the box and pasting over the paragraph moves the text through the clipboard, so
    // each half is checked on its own side.
    doc.ExecScript("getSelection().selectAllChildren(document.getElementById('box'));", 1);
    doc.SelectionCut();
    QCOMPARE(Clipboard::text(), QStringLiteral("框"));
    QCOMPARE(evaluate("document.getElementById('box').textContent").toString(), QString());
    doc.ExecScript("getSelection().selectAllChildren(document.getElementById('p'));", 1);
    doc.SelectionPaste();
    QCOMPARE(evaluate("document.getElementById('p').innerHTML").toString(), QStringLiteral("框"));
    Clipboard::setText("a<b");  // plain text pastes as text
    doc.ExecScript("getSelection().selectAllChildren(document.getElementById('p'));", 1);
    doc.SelectionPaste();
    QCOMPARE(evaluate("document.getElementById('p').textContent").toString(), QStringLiteral("a<b"));

    doc.SelectionUnselect();
    QCOMPARE(doc.GetSelectionText(), QString());
    doc.SelectionCopy();  // nothing selected: the clipboard keeps its text
    QCOMPARE(Clipboard::text(), QStringLiteral("a<b"));
    Clipboard::setText(QString());
    doc.ExecScript("getSelection().selectAllChildren(document.getElementById('p'));", 1);
    doc.SelectionPaste();  // nothing to paste: the selection stays
    QCOMPARE(evaluate("document.getElementById('p').textContent").toString(), QStringLiteral("a<b"));
    doc.SelectionUnselect();
    // The selection now spans the document, so it must contain the paragraph's text among the
    // rest.
    doc.SelectAllDocument();
    QVERIFY(doc.GetSelectionText().contains(QStringLiteral("a<b")));
}

// Markup on the clipboard is content: its scripts, handlers and script addresses never run.
void DocumentTest::pasteFromTheClipboardRunsNothing() {
    QVERIFY(load(QStringLiteral("/tools/document/editing.html")));
    // Each element carries one way to run script: an error handler, a script element, a script
    // address hidden behind a space and a tab, a click handler and a frame document. Each would
    // leave its own word in window.ran, so a failure names its source. The second argument is the
    // plain text that goes with the markup.
    DocumentClipboard::setHtml(
        "<img id=\"bad\" src=\"nosuch.png\" onerror=\"window.ran = 'onerror'\">"
        "<script>window.ran = 'script'</script>"
        "<a id=\"ln\" href=\" java\tscript:window.ran = 'link'\">链接</a>"
        "<b id=\"bold\" onclick=\"window.ran = 'click'\" title=\"t\">粗</b>"
        "<iframe srcdoc=\"&lt;script&gt;parent.ran = 'frame'&lt;/script&gt;\"></iframe>",
        "链接粗");
    doc.ExecScript("getSelection().selectAllChildren(document.getElementById('p'));", 1);
    doc.SelectionPaste();
    // The picture does not exist. Once it counts as complete its loading has ended, and the wait
    // that follows leaves time for an error handler to run.
    QTRY_VERIFY(evaluate("document.getElementById('bad').complete").toBool());
    QTest::qWait(200);
    // The link's address and the handler on the bold text would act on a click alone, so both
    // elements are clicked before the result is read.
    evaluate("document.getElementById('ln').click(); document.getElementById('bold').click()");
    QTest::qWait(100);
    // Read as text, so that an untouched variable gives the word undefined. Without String() it
    // would look the same as a page that did not answer.
    QCOMPARE(evaluate("String(window.ran)").toString(), QStringLiteral("undefined"));
    // The content itself arrives.
    QCOMPARE(evaluate("document.getElementById('p').textContent").toString(), QStringLiteral("链接粗"));
    QCOMPARE(evaluate("document.getElementById('bold').title").toString(), QStringLiteral("t"));
    // The three elements must still be there. Losing them along with their handlers would also
    // leave window.ran unset.
    QCOMPARE(evaluate("document.querySelectorAll('#p img, #p a, #p b').length").toInt(), 3);
}

void DocumentTest::pastedMarkupRunsNothingLater_data() {
    QTest::addColumn<QString>("markup");
    // clang-format off
    QTest::newRow("comment in noscript") << R"(<b><noscript><!-- </noscript><img src=x onerror=top.ran=1 --></noscript></b>)";
    QTest::newRow("nested form in MathML") << R"(<form><math><mtext></form><form><mglyph><style></math><img src onerror=top.ran=1>)";
    QTest::newRow("handler in template content") << R"(<template><img src=x onerror=top.ran=1></template>)";
    QTest::newRow("animated script address") << R"(<svg><a><animate attributeName=href values="#ok;javascript:top.ran=1" dur=0.1s fill=freeze /><text x=20 y=20>点</text></a></svg>)";
    QTest::newRow("use of a data picture") << R"(<svg><use href="data:image/svg+xml,&lt;svg id='x' xmlns='http://www.w3.org/2000/svg'&gt;&lt;image href='nosuch' onerror='top.ran=1'/&gt;&lt;/svg&gt;#x"/></svg>)";
    QTest::newRow("style in svg") << R"(<svg></p><style><a id="</style><img src=1 onerror=top.ran=1>">)";
    QTest::newRow("script element") << R"(<script>top.ran=1</script>)";
    QTest::newRow("script in svg") << R"(<svg><script>top.ran=1</script></svg>)";
    QTest::newRow("handler on a picture") << R"(<img src=nosuch.png onerror=top.ran=1>)";
    QTest::newRow("handler in capitals") << R"(<b OnClick=top.ran=1>粗</b>)";
    QTest::newRow("svg load handler") << R"(<svg onload=top.ran=1></svg>)";
    QTest::newRow("toggle handler") << R"(<details open ontoggle=top.ran=1>细节</details>)";
    QTest::newRow("focus handler") << R"(<input autofocus onfocus=top.ran=1>)";
    QTest::newRow("script address with a tab") << "<a href=\" java\tscript:top.ran=1\">链接</a>";
    QTest::newRow("script address as entities") << R"(<a href="&#106;avascript&colon;top.ran=1">链接</a>)";
    // A frame has a window of its own, so the script sets the variable on its parent, where the
    // test looks.
    QTest::newRow("frame document") << R"(<iframe srcdoc="<script>parent.ran=1</script>"></iframe>)";
    QTest::newRow("object address") << R"(<object data="javascript:top.ran=1"></object>)";
    // clang-format on
}

// Pasted markup runs nothing: not on paste, not when the page parses its markup again, uses
// its templates or is clicked.
void DocumentTest::pastedMarkupRunsNothingLater() {
    QFETCH(QString, markup);
    QVERIFY(load(QStringLiteral("/tools/document/editing.html")));
    DocumentClipboard::setHtml(markup, QString());
    doc.ExecScript("getSelection().selectAllChildren(document.getElementById('p'));", 1);
    doc.SelectionPaste();
    // Two things a page may do later: put its markup through the parser again, and use the
    // contents of its templates, which stay inert until they are copied into the document.
    evaluate(
        "var again = document.createElement('div'); again.innerHTML = document.getElementById('p').innerHTML;"
        "document.body.appendChild(again);"
        "document.querySelectorAll('template').forEach(t => "
        "document.body.appendChild(t.content.cloneNode(true)));");
    QTest::qWait(300);
    // Clicks each element in the body, the copies made above included, so links and click handlers
    // get their chance as well.
    evaluate(
        "document.querySelectorAll('body *').forEach(e => e.dispatchEvent(new MouseEvent('click', {bubbles: "
        "true})))");
    QTest::qWait(200);
    QCOMPARE(evaluate("String(window.ran)").toString(), QStringLiteral("undefined"));
}

void DocumentTest::pastedShopMarkupArrivesAsItIs() {
    QVERIFY(load(QStringLiteral("/tools/document/editing.html")));
    // The markup contains no apostrophe, since it is also placed in a single-quoted script string
    // for the comparison.
    const QString markup = QStringLiteral(
        "<div class=\"m\" style=\"width: 950px;\"><a href=\"https://item.example/item.htm?id=1\" "
        "target=\"_blank\"><img src=\"red.png\" width=\"30\"></a><table><tbody><tr><td bgcolor=\"#FF0000\">价"
        "</td></tr></tbody></table><marquee>滚动</marquee></div>");
    DocumentClipboard::setHtml(markup, QString());
    doc.ExecScript("getSelection().selectAllChildren(document.getElementById('p'));", 1);
    // The expected paragraph gets the id p before the comparison, because isEqualNode() compares
    // the paragraph itself along with its attributes and not just what it holds.
    doc.SelectionPaste();
    // The same nodes and attributes; the sanitiser may write the attributes in another order.
    QVERIFY(evaluate(
                QStringLiteral("var want = document.createElement('p'); want.id = 'p'; want.innerHTML = '%1';"
                               "want.isEqualNode(document.getElementById('p'))")
                    .arg(markup))
                .toBool());
}

void DocumentTest::pastedStylesSendNothingOut_data() {
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("address");
    // clang-format off
    QTest::newRow("selector on a hidden value") << R"(<style>#secret[value^="s"] ~ #target i {background: url(%1)}</style>)" << "/tools/document/leak-s";
    QTest::newRow("remote import") << R"(<style>@import url("%1");</style>)" << "/tools/document/import.css";
    QTest::newRow("import in svg") << R"(<svg><style>@import url("%1");</style></svg>)" << "/tools/document/svg-import.css";
    // clang-format on
}

// A pasted style sheet could tell the page's values to another site through the addresses its
// rules fetch; pasted markup keeps its inline styles and no sheet.
void DocumentTest::pastedStylesSendNothingOut() {
    QFETCH(QString, markup);
    QFETCH(QString, address);
    QVERIFY(load(QStringLiteral("/tools/document/secret.html")));
    // The same server under its other host name, which the browser treats as another site.
    const auto far = [this](const QString& path) {
        return server.url(path).replace("127.0.0.1", "localhost");
    };
    server.clearRequests();
    // The bold text with its inline style comes before the sheet. It must arrive with its colour,
    // which shows that the paste took place and inline styles were kept.
    DocumentClipboard::setHtml(QStringLiteral("<b style=\"color: red\">x</b>") + markup.arg(far(address)),
                               QString());
    doc.ExecScript("getSelection().selectAllChildren(document.getElementById('p'));", 1);
    doc.SelectionPaste();
    // No sheet is left to fetch anything later, and none fetched anything on its way in: a
    // request the page makes after the paste is the first the server sees.
    QCOMPARE(evaluate("document.querySelectorAll('style').length").toInt(), 0);
    const QString after = QStringLiteral("/tools/document/red.png?after");
    evaluate(QStringLiteral("new Image().src = '%1'").arg(far(after)));
    // Waits for the marker request to arrive. Requests are logged in order of arrival, so one
    // caused by the paste would stand before it in the list.
    QTRY_VERIFY_WITH_TIMEOUT(!server.requests().isEmpty(), 5000);
    QCOMPARE(server.requests().first(), after);
    QCOMPARE(evaluate("document.querySelector('#p b').style.color").toString(), QStringLiteral("red"));
    QCOMPARE(evaluate("document.getElementById('p').textContent").toString(), QStringLiteral("x"));
}

// The page's scripts share the document with the program, not its variables: the name the
// bridge is called by is the page's own in its world, and what the page puts there is never called.
void DocumentTest::pageScriptsCannotReachTheProgramsObjects() {
    QVERIFY(load(QStringLiteral("/tools/document/elements.html")));
    // Were the program's bridge there, this would let go of every object the program holds.
    const QString found =
        evaluate(
            "var key = Symbol.for('vantrelo.bridge'), found = window[key];"
            "if (typeof found === 'function') {"
            "  var ids = [], token = found('document', 0, '', [], '').token;"
            "  for (var i = 0; i < 100000; i++) ids.push(i);"
            "  found('release', 0, '', ids, token);"
            "}"
            "window.calls = 0;"
            "try {"
            "  Object.defineProperty(window, key, {value: function () { ++window.calls; return {t: 'n'}; }});"
            "} catch (e) {}"
            "typeof found")
            .toString();
    // These calls use the objects held since the load as well as new ones. They would fail if the
    // page had let go of them, or if the program had called the function the page put under that
    // name.
    QCOMPARE(doc.GetDivId(2), QStringLiteral("d2"));
    QCOMPARE(doc.FindSpan("¥99"), 2);
    QCOMPARE(doc.GetTitle(), QStringLiteral("店铺页面"));
    QCOMPARE(BrowserDocument::GetElementId(byId("t1")), QStringLiteral("t1"));
    doc.SetDivProperty(1, "d1x", 1);
    QCOMPARE(evaluate("document.querySelector('div').id").toString(), QStringLiteral("d1x"));
    // The planted function counts its calls. 0 shows that the reads and the write above went past
    // it.
    QCOMPARE(evaluate("window.calls").toInt(), 0);
    QCOMPARE(found, QStringLiteral("undefined"));
}

void DocumentTest::documentsHaveTheBridgeFromTheStart_data() {
    QTest::addColumn<bool>("programsPage");
    QTest::newRow("the program's page") << true;
    QTest::newRow("another page, once the program has reached it") << false;
}

void DocumentTest::documentsHaveTheBridgeFromTheStart() {
    QFETCH(bool, programsPage);
    QWebEngineView shown;
    // Either page is a child of the view, so nothing has to delete it here.
    QWebEnginePage* own = programsPage ? new DocumentPage(&shown) : new QWebEnginePage(&shown);
    shown.setPage(own);
    QVERIFY(loadInto(shown, QUrl(server.url(QStringLiteral("/tools/document/editing.html")))));
    // A plain page has nothing prepared in advance. This first contact is what makes the documents
    // it loads later come with the bridge.
    if (!programsPage) QCOMPARE(BrowserDomObject::documentOf(own).text("title"), QStringLiteral("编辑"));
    // A second load, because the claim is about a new document: this one must have the bridge
    // without the program having asked for anything in it.
    QVERIFY(loadInto(shown, QUrl(server.url(QStringLiteral("/tools/document/elements.html")))));
    QVariant type;
    // Looks in the application's own script world. In the page's world the same name gives
    // undefined, as pageScriptsCannotReachTheProgramsObjects() checks.
    own->runJavaScript(QStringLiteral("typeof window[Symbol.for('vantrelo.bridge')]"),
                       QWebEngineScript::ApplicationWorld, [&type](const QVariant& v) { type = v; });
    // typeof gives a text in any case, so a valid variant means that the answer has come.
    QTRY_VERIFY(type.isValid());
    QCOMPARE(type.toString(), QStringLiteral("function"));
}

void DocumentTest::pageNamesCannotReachTheBridge_data() {
    QTest::addColumn<bool>("programsPage");
    QTest::addColumn<QString>("names");
    // An element's id or a frame's name becomes a property of the window. The names chosen are
    // ones that a script may look up there, such as exports, module and define, by which library
    // wrappers decide how to register themselves.
    const std::pair<const char*, const char*> names[] = {
        {"element __vantreloDom", R"(<b id="__vantreloDom">名</b>)"},
        {"frame __vantreloDom", R"(<iframe name="__vantreloDom"></iframe>)"},
        {"element __vantreloBridge", R"(<b id="__vantreloBridge">名</b>)"},
        {"frame __vantreloBridge", R"(<iframe name="__vantreloBridge"></iframe>)"},
        {"elements exports and module", R"(<b id="exports">名</b><b id="module">名</b>)"},
        {"frames exports and module", R"(<iframe name="exports"></iframe><iframe name="module"></iframe>)"},
        {"elements DOMPurify and define", R"(<b id="DOMPurify">名</b><embed id="define">)"},
    };
    // Seven pieces of markup, each tried on both kinds of page, make 14 rows.
    for (const auto& [name, markup] : names) {
        QTest::addRow("%s, the program's page", name) << true << QString::fromUtf8(markup);
        QTest::addRow("%s, a page bound later", name) << false << QString::fromUtf8(markup);
    }
}

// Element ids and frame names show through the window in every script world; none reaches
// what the bridge keeps.
void DocumentTest::pageNamesCannotReachTheBridge() {
    QFETCH(bool, programsPage);
    QFETCH(QString, names);
    // Replaces the page of the row before, as a route set again for the same path overwrites the
    // old one.
    server.serve(
        QStringLiteral("/tools/document/names.html"),
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>名</title></head><body>"
                       "<div id=\"d1\">一</div><div id=\"d2\">二</div><p id=\"p\">旧</p>%1</body></html>")
            .arg(names)
            .toUtf8());
    QWebEngineView shown;
    QWebEnginePage* own = programsPage ? new DocumentPage(&shown) : new QWebEnginePage(&shown);
    shown.setPage(own);
    QVERIFY(loadInto(shown, QUrl(server.url(QStringLiteral("/tools/document/names.html")))));
    BrowserDocument bound;
    bound.SetDocument(BrowserDomObject::documentOf(own));
    // Counting, reading, writing and pasting each go through the bridge. The paste is included
    // because it also needs the code that cleans markup.
    QCOMPARE(bound.DivCount(), 2);
    QCOMPARE(bound.GetDivId(2), QStringLiteral("d2"));
    bound.SetDivProperty(1, "d1x", 1);
    // Read back in the page's own world, so the result does not depend on the bridge under test.
    QCOMPARE(evaluateIn(own, "document.querySelector('div').id").toString(), QStringLiteral("d1x"));
    DocumentClipboard::setHtml("<i>贴</i>", "贴");
    bound.ExecScript("getSelection().selectAllChildren(document.getElementById('p'));", 1);
    bound.SelectionPaste();
    QCOMPARE(evaluateIn(own, "document.getElementById('p').innerHTML").toString(),
             QStringLiteral("<i>贴</i>"));
}

void DocumentTest::missingBridgeIsPutIn_data() {
    QTest::addColumn<bool>("loads");
    QTest::newRow("the program's page before it has loaded anything") << false;
    QTest::newRow("a document that came without the bridge") << true;
}

// A document without the bridge, as a page's first one or one a new renderer made, gets it
// when the program first reaches it.
void DocumentTest::missingBridgeIsPutIn() {
    QFETCH(bool, loads);
    QWebEngineView shown;
    auto* own = new DocumentPage(&shown);
    shown.setPage(own);
    BrowserDocument bound;
    // A page has a document even before its first load. Binding to it must work, and writing to it
    // must put the text on show.
    if (!loads) {
        bound.SetDocument(BrowserDomObject::documentOf(own));
        QVERIFY(!bound.document().isEmpty());
        bound.WriteDocument("<div id=\"w\">写</div>");
        QTRY_COMPARE(evaluateIn(own, "document.body ? document.body.innerText : ''").toString(),
                     QStringLiteral("写"));
        return;
    }
    // Removes the scripts installed in the page, so the document loaded next arrives without the
    // bridge.
    own->scripts().clear();
    QVERIFY(loadInto(shown, QUrl(server.url(QStringLiteral("/tools/document/editing.html")))));
    bound.SetDocument(BrowserDomObject::documentOf(own));
    // Title, count and name are read one after another: the bridge must be there for the calls
    // that follow the first, too.
    QCOMPARE(bound.GetTitle(), QStringLiteral("编辑"));
    QCOMPARE(bound.TextInputCount(), 1);
    QCOMPARE(bound.GetTextInputName(1), QStringLiteral("tn"));
}

// A page busy in a long script makes an operation give up once, not once per element.
void DocumentTest::busyPageMakesAnOperationWaitOnce() {
    QVERIFY(load(QStringLiteral("/tools/document/elements.html")));
    const int limit = BrowserDomObject::callTimeoutMs();
    BrowserDomObject::setCallTimeoutMs(300);
    // The limit belongs to the class and not to one document, so it is put back on every way out,
    // a failed check included. Otherwise the tests that follow would run with 300 ms.
    const auto restore = qScopeGuard([limit] { BrowserDomObject::setCallTimeoutMs(limit); });
    // The loop starts from a timer so that this call gets its answer first. It then holds the page
    // for 2.5 seconds, well past the limit.
    evaluate("setTimeout(function () { var end = Date.now() + 2500; while (Date.now() < end); }, 50)");
    // By now the 50 ms timer has run out and the loop is expected to be running.
    QTest::qWait(150);
    QElapsedTimer clock;
    clock.start();
    // Six reads that each waited out the 300 ms would take 1800 ms, and the next call would add
    // more. The bound of 800 ms leaves room for one wait and some delay, but not for one per
    // property.
    QCOMPARE(doc.FindButton("none"), 0);  // 2 buttons of 3 properties each
    QCOMPARE(doc.GetButtonId(1), QString());
    QVERIFY2(clock.elapsed() < 800, qPrintable(QString::number(clock.elapsed())));
    // Once the page answers again, so does the document.
    QTRY_COMPARE_WITH_TIMEOUT(doc.FindButton("go"), 2, 5000);
    QCOMPARE(doc.GetButtonId(1), QStringLiteral("b1"));
}

// Once the view starts loading another page, the earlier page's objects take no more writes:
// they would reach nothing of the page to come.
void DocumentTest::writesToThePageShownBeforeAreRefusedOnceANewLoadStarts() {
    QVERIFY(load(QStringLiteral("/tools/document/editing.html")));
    const BrowserDomObject box = byId("box");
    TestHttpServer::Reply slow;
    slow.body = TestHttpServer::pageBytes(QStringLiteral("tools/document/elements.html"));
    // Keeps the answer back for 1.5 seconds. In that time the load has started while the earlier
    // page is still shown, which is the state under test.
    slow.delayMs = 1500;
    server.serve(QStringLiteral("/tools/document/slow.html"), slow);
    QSignalSpy started(page, &QWebEnginePage::loadStarted);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    view->load(QUrl(server.url(QStringLiteral("/tools/document/slow.html"))));
    // The refusals are expected from this signal on, so the test must not write before it.
    QVERIFY(started.wait(5000));
    QVERIFY(!box.put("title", "旧"));
    QVERIFY(!doc.SetBackgroundColor(0x000000FF));
    QVERIFY(!BrowserDocument::ShowElement(box, false));
    // Read from the earlier page while the new one is on its way: still of the earlier page.
    const BrowserDomObject text = byId("t");
    QVERIFY(!BrowserDocument::SetElementDisabled(text, true));
    QVERIFY(loaded.wait(10000));
    doc.SetDocument(BrowserDomObject::documentOf(page));
    QCOMPARE(doc.GetTitle(), QStringLiteral("店铺页面"));
    // After binding again the same call succeeds, which shows that the refusal was tied to the
    // earlier page. The value is ordered blue, green, red, so 0x000000FF is red.
    QVERIFY(doc.SetBackgroundColor(0x000000FF));
    QCOMPARE(evaluate("document.bgColor").toString().toLower(), QStringLiteral("#ff0000"));
}

// An address that answers without a page starts a load and leaves the page as it was.
void DocumentTest::aLoadThatLeavesThePageShownGivesItsObjectsBack() {
    QVERIFY(load(QStringLiteral("/tools/document/editing.html")));
    const BrowserDomObject box = byId("box");
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    view->load(QUrl(server.url(QStringLiteral("/tools/document/nothing"))));
    // Waits for the end of the load without looking at its success flag, since an answer of 204
    // brings no page.
    QVERIFY(loaded.wait(10000));
    doc.SetDocument(BrowserDomObject::documentOf(page));
    QCOMPARE(doc.GetTitle(), QStringLiteral("编辑"));
    // The object was taken before the load began. That it can write now shows that the document it
    // belongs to is still recognised as the one shown.
    QVERIFY(box.put("title", "还在"));
    QCOMPARE(evaluate("document.getElementById('box').title").toString(), QStringLiteral("还在"));
}

void DocumentTest::heldObjectsWriteAgainOnceALoadLeavesThePage_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("typed");      // typed into the view, not the page's link clicked
    QTest::addColumn<bool>("pageStops");  // the page calls window.stop() once the load has started
    QTest::addColumn<bool>("pageStays");
    // Four rows end with the same page still shown, each for a different reason. The last row is
    // the counterpart, where the held objects must stay without effect.
    QTest::newRow("link to a download") << "/tools/document/export.csv" << false << false << true;
    QTest::newRow("address answered 204") << "/tools/document/nothing" << true << false << true;
    QTest::newRow("navigation the view refuses") << "/tools/document/refused.html" << false << false << true;
    QTest::newRow("load the page stops") << "/tools/document/never.html" << false << true << true;
    QTest::newRow("another page in its place")
        << "/tools/document/shop.html?again" << false << false << false;
}

// A load that starts and leaves the page shown gives the objects already held their writes
// back once it ends, without binding again; a page put in its place takes none of them.
void DocumentTest::heldObjectsWriteAgainOnceALoadLeavesThePage() {
    QFETCH(QString, address);
    QFETCH(bool, typed);
    QFETCH(bool, pageStops);
    QFETCH(bool, pageStays);
    // The layout fixes where the clicks go: with no margins, the paragraph fills the first 40
    // pixels and the link the next 40. A point at height 20 hits the paragraph and one at 60 hits
    // the link.
    server.serve(
        QStringLiteral("/tools/document/shop.html"),
        QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>店</title></head>"
                       "<body style=\"margin: 0\"><p style=\"margin: 0; height: 40px\">空</p>"
                       "<a href=\"%1\" style=\"display: block; height: 40px\">去</a>"
                       "<form action=\"/tools/document/sent\"><input type=\"text\" name=\"q\" value=\"old\">"
                       "<input type=\"checkbox\" name=\"c\" value=\"yes\"></form>"
                       "<div id=\"d\" onclick=\"this.title = 'clicked'\">块</div></body></html>")
            .arg(address)
            .toUtf8());
    // The page turns this address away itself, so that row needs no route on the server.
    page->refusedPath = QStringLiteral("/tools/document/refused.html");
    const auto unrefuse = qScopeGuard([this] { page->refusedPath.clear(); });
    QVERIFY(load(QStringLiteral("/tools/document/shop.html")));
    // Taken before the load, to be used after it without a fresh binding.
    const BrowserDomObject block = byId("d");

    QSignalSpy started(page, &QWebEnginePage::loadStarted);
    QSignalSpy finished(page, &QWebEnginePage::loadFinished);
    if (typed) {
        view->load(QUrl(server.url(address)));
    } else {
        // The page takes clicks once it has been used; clicks before that are lost.
        QVERIFY(QTest::qWaitFor(
            [this] {
                // Clicks are sent to the focus proxy, the widget inside the view that takes the
                // input. They are repeated until the page reports that it has been used.
                QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(20, 20));
                return evaluate("navigator.userActivation.hasBeenActive").toBool();
            },
            5000));
        QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(20, 60));
    }
    // The signal may have come while the clicks were being processed. In that case a wait for
    // another would time out, so the count is looked at first; the same goes for the end of the
    // load.
    QVERIFY(started.count() || started.wait(5000));
    if (pageStops) evaluate("window.stop()");
    QVERIFY(finished.count() || finished.wait(10000));
    // The writes come at once, before anything else asks the page.
    doc.SetTextInputValue(1, "new");
    doc.CheckCheckbox(1);
    doc.ClickDiv(1);
    // The returned flag must match what happened: true where the page stayed, false for an object
    // whose page has been replaced.
    QCOMPARE(BrowserDocument::ShowElement(block, false), pageStays);
    QCOMPARE(evaluate("location.href").toString(),
             server.url(pageStays ? "/tools/document/shop.html" : address));
    // The four values joined by commas. On a page that stayed all writes show; on the new one the
    // form has its defaults and the title and style are empty, which gives "old,false,,".
    QCOMPARE(
        evaluate("[document.forms[0].q.value, document.forms[0].c.checked, "
                 "document.getElementById('d').title, document.getElementById('d').style.display].join()")
            .toString(),
        pageStays ? QStringLiteral("new,true,clicked,none") : QStringLiteral("old,false,,"));
    if (!pageStays) return;
    // Submitting is tested last because it leaves the page. Both the typed text and the ticked box
    // must appear in the query that the server receives.
    server.clearRequests();
    finished.clear();
    doc.SubmitForm(1);
    QVERIFY(finished.wait(10000));
    QVERIFY2(server.requests().contains(QStringLiteral("/tools/document/sent?q=new&c=yes")),
             qPrintable(server.requests().join(' ')));
}

// The page tells which document it shows as soon as the load ends, so a write that comes
// once it is busy again goes at once, as any write does.
void DocumentTest::writesAfterALoadThatLeftThePageDoNotWaitForABusyPage() {
    QVERIFY(load(QStringLiteral("/tools/document/elements.html")));
    QSignalSpy finished(page, &QWebEnginePage::loadFinished);
    view->load(QUrl(server.url(QStringLiteral("/tools/document/nothing"))));
    QVERIFY(finished.wait(10000));
    const int limit = BrowserDomObject::callTimeoutMs();
    // Shorter than the page's loop of one second, so a write that first had to ask the page
    // something would use up the whole limit and miss the bound checked below.
    const int busyLimit = 300;
    BrowserDomObject::setCallTimeoutMs(busyLimit);
    const auto restore = qScopeGuard([limit] { BrowserDomObject::setCallTimeoutMs(limit); });
    // The page is made busy only after the load has ended, when it should already have told which
    // document it shows.
    evaluate("setTimeout(function () { var end = Date.now() + 1000; while (Date.now() < end); }, 50)");
    QTest::qWait(150);
    QElapsedTimer clock;
    clock.start();
    doc.SetTextInputValue(1, "后来");
    QVERIFY2(clock.elapsed() < busyLimit, qPrintable(QString::number(clock.elapsed())));
    // The script evaluated here waits behind the loop in the page, so trying again for up to five
    // seconds sees the value once the loop is over.
    QTRY_COMPARE_WITH_TIMEOUT(evaluate("document.getElementById('t1').value").toString(),
                              QStringLiteral("后来"), 5000);
}

// Writes need no answer: they go at once and are done when the page is free again.
void DocumentTest::writesToABusyPageHappenWhenItIsFree() {
    QVERIFY(load(QStringLiteral("/tools/document/elements.html")));
    const int limit = BrowserDomObject::callTimeoutMs();
    BrowserDomObject::setCallTimeoutMs(300);
    const auto restore = qScopeGuard([limit] { BrowserDomObject::setCallTimeoutMs(limit); });
    evaluate("setTimeout(function () { var end = Date.now() + 1500; while (Date.now() < end); }, 50)");
    QTest::qWait(150);
    QElapsedTimer clock;
    clock.start();
    // The call reports success although the page cannot have carried it out yet: true means that
    // the write was accepted.
    QVERIFY(doc.SetTableBgColor(1, "#00FF00"));
    doc.SetTextInputValue(1, "后来");
    doc.ClickDiv(2);
    QVERIFY2(clock.elapsed() < limit, qPrintable(QString::number(clock.elapsed())));
    // Reads fail while the loop runs and are tried again until the page answers. The two checks
    // after it then find the other writes done as well.
    QTRY_COMPARE_WITH_TIMEOUT(doc.GetTableBgColor(1), QStringLiteral("#00FF00"), 5000);
    QCOMPARE(doc.GetTextInputValue(1), QStringLiteral("后来"));
    QCOMPARE(evaluate("document.getElementById('d2').getAttribute('data-clicked')").toString(),
             QStringLiteral("yes"));

    evaluate("setTimeout(function () { var end = Date.now() + 1500; while (Date.now() < end); }, 50)");
    QTest::qWait(150);
    // This read waits out the limit without an answer. The write that follows must still be sent
    // and not be dropped on that account.
    doc.GetTitle();  // the page is known busy
    doc.WriteDocument("<p id=\"later\">后写</p>");
    QTRY_COMPARE_WITH_TIMEOUT(evaluate("document.body.innerText").toString(), QStringLiteral("后写"), 5000);
}

// A page stuck in a script that never ends, then shown another site: the new page reads.
void DocumentTest::pageThatNavigatesAwayFromALoopIsReadAgain() {
    const int limit = BrowserDomObject::callTimeoutMs();
    BrowserDomObject::setCallTimeoutMs(300);
    const auto restore = qScopeGuard([limit] { BrowserDomObject::setCallTimeoutMs(limit); });
    // Uses a view of its own, since the endless loop would otherwise block the page that the
    // remaining tests share.
    QWebEngineView shown;
    auto* own = new DocumentPage(&shown);
    shown.setPage(own);
    QVERIFY(loadInto(shown, QUrl(server.url(QStringLiteral("/tools/document/editing.html")))));
    BrowserDocument bound;
    bound.SetDocument(BrowserDomObject::documentOf(own));
    // No callback is given, because this script has no end and so no result.
    own->runJavaScript(QStringLiteral("while (true) {}"));
    QCOMPARE(bound.GetTitle(), QString());  // the page does not answer
    // Another host name counts as another site, so the web engine can show it from a process that
    // the loop does not hold.
    const QString elsewhere =
        server.url(QStringLiteral("/tools/document/elements.html")).replace("127.0.0.1", "localhost");
    QVERIFY(loadInto(shown, QUrl(elsewhere)));
    // The old binding belongs to the page that is stuck; reading the new one takes a new binding.
    bound.SetDocument(BrowserDomObject::documentOf(own));
    QCOMPARE(bound.GetTitle(), QStringLiteral("店铺页面"));
    QCOMPARE(bound.GetDivId(2), QStringLiteral("d2"));
}

void DocumentTest::documentCommands() {
    QVERIFY(load(QStringLiteral("/tools/document/editing.html")));
    doc.DocumentDirRtl();
    QCOMPARE(evaluate("document.dir").toString(), QStringLiteral("rtl"));
    doc.DocumentDirLtr();
    QCOMPARE(evaluate("document.dir").toString(), QStringLiteral("ltr"));

    // The signal may be emitted during the call or shortly after it, so both cases are accepted
    // here and for saving below.
    QSignalSpy print(page, &QWebEnginePage::printRequested);
    doc.PrintDocument();
    QVERIFY(print.count() == 1 || print.wait(3000));

    // Saving a page shows up as a download request on the profile, and the spy is set up there for
    // that reason.
    QSignalSpy save(page->profile(), &QWebEngineProfile::downloadRequested);
    doc.SaveDocumentAs();
    QVERIFY(save.count() == 1 || save.wait(3000));

    // Comes last because it leaves the document editable, a state that ends with the next load.
    doc.DocumentEditMode();
    QCOMPARE(evaluate("document.designMode").toString(), QStringLiteral("on"));
}

void DocumentTest::scriptsAndDialogs() {
    QVERIFY(load(QStringLiteral("/tools/document/editing.html")));
    doc.ExecScript("window.ran = 'js'", 1);
    QCOMPARE(evaluate("window.ran").toString(), QStringLiteral("js"));
    doc.ExecScript("window.ran = 'default'");  // VBScript, which this browser cannot run
    doc.ExecScript("window.ran = 'three'", 3);
    // Neither of the two scripts above may have run, so the value written by the first is still
    // there.
    QCOMPARE(evaluate("window.ran").toString(), QStringLiteral("js"));

    // Other tests may have counted dialogs on this shared page before, so counting starts afresh.
    page->dialogs = 0;
    doc.ExecScript("alert('shown')", 1);
    // Checked without waiting: the script, its alert included, must have run by the time the call
    // returns.
    QCOMPARE(page->dialogs, 1);
    doc.SuppressScriptDialogs();
    doc.ExecScript("alert('hidden'); window.answer = confirm('?'); window.typed = prompt('?')", 1);
    QCOMPARE(page->dialogs, 1);
    // A suppressed confirm must give the page an answer, and that answer is no, as if the user had
    // cancelled.
    QCOMPARE(evaluate("String(window.answer)").toString(), QStringLiteral("false"));
    // The page's own handlers call the suppressed ones too.
    doc.ExecScript(
        "document.getElementById('box').onclick = function () { alert('click'); this.title = 'ok'; }", 1);
    // The title set after the alert in the handler shows that a suppressed dialog lets the script
    // go on to its end.
    doc.FireElementEvent(byId("box"), "onclick");
    QCOMPARE(page->dialogs, 1);
    QCOMPARE(evaluate("document.getElementById('box').title").toString(), QStringLiteral("ok"));
}

void DocumentTest::suppressedDialogsStayShutWhateverThePageDoes_data() {
    QTest::addColumn<bool>("programsPage");
    QTest::addColumn<QString>("head");
    QTest::addColumn<QString>("pageScript");
    QTest::newRow("plain page") << true << ""
                                << "";
    // This page class counts its dialogs by overriding the web engine's functions directly, so
    // nothing in the class itself can hold them back.
    QTest::newRow("plain page of another page class") << false << ""
                                                      << "";
    // The last three rows each take away one way of replacing the dialogs from inside the page:
    // eval, assignment to the window's functions, and script added inline.
    QTest::newRow("page replaces eval") << true << ""
                                        << "window.eval = function () {};";
    QTest::newRow("page locks the dialogs")
        << true << ""
        << "['alert', 'confirm', 'prompt'].forEach(n => Object.defineProperty(window, n, "
           "{value: window[n], writable: false, configurable: false}));";
    QTest::newRow("content policy forbids inline script")
        << true << "<meta http-equiv=\"Content-Security-Policy\" content=\"script-src 'none'\">"
        << "";
}

void DocumentTest::suppressedDialogsStayShutWhateverThePageDoes() {
    QFETCH(bool, programsPage);
    QFETCH(QString, head);
    QFETCH(QString, pageScript);
    // The head comes from the row, because a content policy has to be in the document when it is
    // parsed.
    server.serve(QStringLiteral("/tools/document/dialogs.html"),
                 QStringLiteral("<!DOCTYPE html><html><head>%1<title>框</title></head><body>框</body></html>")
                     .arg(head)
                     .toUtf8());
    QWebEngineView shown;
    // The two classes are unrelated except for their base, so one branch is converted to give the
    // expression a common type.
    QWebEnginePage* own = programsPage ? static_cast<QWebEnginePage*>(new CountingPage(&shown))
                                       : new ForeignCountingPage(&shown);
    shown.setPage(own);
    QVERIFY(loadInto(shown, QUrl(server.url(QStringLiteral("/tools/document/dialogs.html")))));
    // Reports whether the script came to its end. A dialog left waiting for an answer would hold
    // the script up, and the check would fail after five seconds.
    const auto inPage = [own](const QString& script) {
        auto done = std::make_shared<bool>(false);
        own->runJavaScript(script, [done](const QVariant&) { *done = true; });
        return QTest::qWaitFor([done] { return *done; }, 5000);
    };
    // Runs before the dialogs are suppressed, so the page has already changed or locked what it
    // can.
    QVERIFY(inPage(pageScript));
    BrowserDocument bound;
    bound.SetDocument(BrowserDomObject::documentOf(own));
    bound.SuppressScriptDialogs();
    QVERIFY(inPage(QStringLiteral("alert('a'); confirm('b'); prompt('c');")));
    // Each class has a counter of its own, so the pointer must be cast back to the class that was
    // created.
    QCOMPARE(programsPage ? static_cast<CountingPage*>(own)->dialogs
                          : static_cast<ForeignCountingPage*>(own)->dialogs,
             0);
}

void DocumentTest::suppressedDialogsLetTheProgramLeaveAPage_data() {
    QTest::addColumn<bool>("suppressed");
    QTest::newRow("the page asks") << false;
    QTest::newRow("suppressed") << true;
}

// A page that asks before it is left: while dialogs show the question is the seller's; once
// they are suppressed nobody can answer it, and the page is left as the program asked.
void DocumentTest::suppressedDialogsLetTheProgramLeaveAPage() {
    QFETCH(bool, suppressed);
    // The page asks in both ways open to it, an attribute on the body and a listener, so that
    // suppressing just one of them would not be enough.
    server.serve(QStringLiteral("/tools/document/stay.html"),
                 QByteArray("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>留</title></head>"
                            "<body onbeforeunload=\"return '留下'\"><p>留</p><script>"
                            "addEventListener('beforeunload', function (e) { e.preventDefault(); "
                            "e.returnValue = '留下'; });</script></body></html>"));
    QWebEngineView shown;
    auto* own = new CountingPage(&shown);
    shown.setPage(own);
    shown.resize(300, 200);
    shown.show();
    // Clicks count only on a window that is on show, so the test waits for it.
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QVERIFY(loadInto(shown, QUrl(server.url(QStringLiteral("/tools/document/stay.html")))));
    // A page may ask only once it has been used; clicks before it takes input are lost.
    QVERIFY(QTest::qWaitFor(
        [&] {
            QTest::mouseClick(shown.focusProxy(), Qt::LeftButton, {}, QPoint(20, 20));
            return evaluateIn(own, "navigator.userActivation.hasBeenActive").toBool();
        },
        5000));
    BrowserDocument bound;
    bound.SetDocument(BrowserDomObject::documentOf(own));
    // Has to come before the navigation, since the page puts its question as soon as it is about
    // to be left.
    if (suppressed) bound.SuppressScriptDialogs();
    QSignalSpy loaded(&shown, &QWebEngineView::loadFinished);
    bound.Navigate(server.url(QStringLiteral("/tools/document/editing.html")));
    QVERIFY(loaded.wait(5000));
    QCOMPARE(own->url().path(), QStringLiteral("/tools/document/editing.html"));
    // Two handlers object, yet the browser asks once. The page is left in both rows; only the
    // number of questions differs.
    QCOMPARE(own->dialogs, suppressed ? 0 : 1);
}

void DocumentTest::documentProperties() {
    QVERIFY(load(QStringLiteral("/tools/document/editing.html")));
    const QString address = server.url(QStringLiteral("/tools/document/editing.html"));
    QCOMPARE(doc.GetTitle(), QStringLiteral("编辑"));
    QCOMPARE(doc.GetUrl(), address);
    QCOMPARE(doc.GetDomain(), QStringLiteral("127.0.0.1"));
    QCOMPARE(doc.GetProtocol(), QStringLiteral("http:"));
    QCOMPARE(doc.GetCharset(), QStringLiteral("UTF-8"));
    QCOMPARE(doc.GetReferrer(), QString());
    // The value depends on the server and the time of the run, so the test asks only that there is
    // one.
    QVERIFY(!doc.GetLastModified().isEmpty());
    QCOMPARE(doc.GetFileSize(), QString());  // the old browser's own
    QVERIFY(doc.GetDocumentHtml().startsWith(QStringLiteral("<html><head>")));
    QCOMPARE(doc.GetAllOuterHtml(), doc.GetDocumentHtml());
    QVERIFY(doc.GetBodyOuterHtml().startsWith(QStringLiteral("<body><p id=\"p\">Hello world</p>")));
    QVERIFY(doc.GetDocumentText().startsWith(QStringLiteral("Hello world")));
    QVERIFY(doc.GetBodyOuterText().startsWith(QStringLiteral("Hello world")));
    QVERIFY(doc.GetAllOuterText().startsWith(QStringLiteral("Hello world")));

    // Text outside ASCII, to check that the cookie comes back as it was written.
    doc.ExecScript("document.cookie = 'shop=小店'", 1);
    QCOMPARE(doc.GetCookie(), QStringLiteral("shop=小店"));

    QVERIFY(doc.SetBackgroundColor(0x00FF0000));  // 0x00BBGGRR: blue
    QCOMPARE(evaluate("document.bgColor").toString().toLower(), QStringLiteral("#0000ff"));
    QVERIFY(doc.SetForegroundColor(0x000000FF));
    QCOMPARE(evaluate("document.fgColor").toString().toLower(), QStringLiteral("#ff0000"));
    // Three different bytes show the order in full: 12 is red, 34 green and 56 blue, which the
    // page writes as #123456. Pure colours alone would not reveal green and another channel
    // changing places.
    QVERIFY(doc.SetLinkColor(0x00563412));
    QCOMPARE(evaluate("document.linkColor").toString().toLower(), QStringLiteral("#123456"));
    // Written by the page and read by the program, the reverse of the three setters above.
    doc.ExecScript("document.vlinkColor = '#abcdef'", 1);
    QCOMPARE(doc.GetVisitedLinkColor(), QStringLiteral("#abcdef"));

    // The spy comes first, because setting the address starts a load and returns before it is
    // finished.
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    QVERIFY(doc.SetUrl(server.url(QStringLiteral("/tools/document/frame1.html?q=%E5%BA%97"))));
    QVERIFY(loaded.wait(10000));
    doc.SetDocument(BrowserDomObject::documentOf(page));
    QCOMPARE(doc.GetTitle(), QStringLiteral("第一框"));
    // The three escaped bytes are one character in UTF-8, and the unencoded address must show that
    // character.
    QCOMPARE(doc.GetUrlUnencoded(), server.url(QStringLiteral("/tools/document/frame1.html?q=店")));
}

void DocumentTest::elementUtilities() {
    QVERIFY(load(QStringLiteral("/tools/document/editing.html")));
    // Red is the lowest byte and is written first: 0x00FF0005 has red 05, green 00 and blue FF.
    // The result keeps leading zeros, so it is six digits long even for 0.
    QCOMPARE(BrowserDocument::ColorToHexText(0x00FF0005), QStringLiteral("0500FF"));
    QCOMPARE(BrowserDocument::ColorToHexText(0x00123456), QStringLiteral("563412"));
    QCOMPARE(BrowserDocument::ColorToHexText(0), QStringLiteral("000000"));

    const BrowserDomObject box = byId("box");
    QCOMPARE(BrowserDocument::GetElementId(box), QStringLiteral("box"));
    QCOMPARE(BrowserDocument::GetElementOuterText(box), QStringLiteral("框"));
    QVERIFY(BrowserDocument::GetElementOuterHtml(box).startsWith(QStringLiteral("<div id=\"box\"")));
    const BrowserDomObject pick = doc.GetElementByNameOrId("pick", 1);
    QCOMPARE(BrowserDocument::GetElementId(pick), QStringLiteral("pick1"));
    QCOMPARE(BrowserDocument::GetElementName(byId("t")), QStringLiteral("tn"));
    QVERIFY(doc.GetElementByNameOrId("nosuch", 1).isEmpty());
    QVERIFY(doc.GetElementByNameOrId("nosuch", 2).isEmpty());
    // The list of elements is an object of the page as well, and its length is read as a property
    // by name.
    QCOMPARE(doc.GetElementsByTagName("input").get("length").toInt(), 2);
    // Depends on the layout of the page: the point must fall on the first paragraph, so a change
    // to the margins or first lines of editing.html can move it off.
    QCOMPARE(BrowserDocument::GetElementId(doc.ElementFromPoint(12, 24)), QStringLiteral("p"));

    BrowserDocument::FocusElement(byId("t"));
    QCOMPARE(evaluate("document.activeElement.id").toString(), QStringLiteral("t"));
    BrowserDocument::BlurElement(byId("t"));
    // With the focus taken away, the browser reports the body as the active element.
    QCOMPARE(evaluate("document.activeElement.tagName").toString(), QStringLiteral("BODY"));

    // The page names tags in capitals, so an input is hidden by its style like any element.
    QVERIFY(BrowserDocument::ShowElement(byId("t"), false));
    // The type is read together with the style, to show that hiding an input leaves its type as
    // text.
    QCOMPARE(
        evaluate("[document.getElementById('t').type, document.getElementById('t').style.display].join()")
            .toString(),
        QStringLiteral("text,none"));
    QVERIFY(BrowserDocument::ShowElement(box, false));
    QCOMPARE(evaluate("document.getElementById('box').style.display").toString(), QStringLiteral("none"));
    // Showing sets the display style to block outright; it does not bring back an earlier value.
    QVERIFY(BrowserDocument::ShowElement(box, true));
    QCOMPARE(evaluate("document.getElementById('box').style.display").toString(), QStringLiteral("block"));

    QVERIFY(!BrowserDocument::IsElementDisabled(byId("t")));
    QVERIFY(BrowserDocument::SetElementDisabled(byId("t"), true));
    QVERIFY(BrowserDocument::IsElementDisabled(byId("t")));

    // The event is named with its "on" prefix. The title is set by the box's own handler, so it
    // shows that the handler ran.
    doc.FireElementEvent(box, "onclick");
    QCOMPARE(evaluate("document.getElementById('box').title").toString(), QStringLiteral("clicked"));
}

// Expands to main(). The generated file included after it is needed because the test class, with
// its Q_OBJECT macro, is defined in a source file and not in a header.
VANTRELO_TEST_MAIN(DocumentTest)
#include "tst_document.moc"
