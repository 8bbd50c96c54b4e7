#include <QAbstractButton>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

#include "TestMain.h"
#include "platform/MessageBox.h"
#include "shell/Globals.h"
#include "shell/Skins.h"

namespace {
// Stands for the save run: notes how many tasks were still there when it was ended.
class TaskCountingRun : public QObject {
public:
    explicit TaskCountingRun(qsizetype* tasksAtEnd) : m_tasksAtEnd(tasksAtEnd) {}
    ~TaskCountingRun() override {
        const Globals* g = globals();
        *m_tasksAtEnd = g && g->downloadTasks ? qsizetype(g->downloadTasks->size()) : -1;
    }

private:
    qsizetype* m_tasksAtEnd;
};
}  // namespace

class GlobalsTest : public QObject {
    Q_OBJECT

private slots:
    void createdEmpty();
    void releaseFreesWhatIsHeldOnce();
    void skinWithoutKitDoesNothing();
    void qtButtonsSpeakChinese_data();
    void qtButtonsSpeakChinese();
    void webViewMenusSpeakChinese_data();
    void webViewMenusSpeakChinese();
};

void GlobalsTest::createdEmpty() {
    QVERIFY(!globals());
    CreateGlobals();
    Globals* g = globals();
    QVERIFY(g);
    QVERIFY(g->skinLibrary);
    // The holder objects exist at once, but what they hold is still empty: a zero handle here and
    // a task list without entries below.
    QCOMPARE(g->skinLibrary->Handle(), std::uintptr_t(0));
    QVERIFY(g->downloadTasks && g->downloadTasks->empty());
    QVERIFY(g->browserDocument);
    QVERIFY(!g->pageText);
    QVERIFY(!g->slotExtractorThumbnails && !g->blockExtractorThumbnails);
    ReleaseGlobals();
    QVERIFY(!globals());
}

void GlobalsTest::releaseFreesWhatIsHeldOnce() {
    CreateGlobals();
    Globals* g = globals();
    g->pageText = QStringLiteral("欲取中间的文本：\r\n\r\n");
    g->blockExtractorThumbnails = QList<QPixmap>{QPixmap(80, 80)};
    g->carouselFixedSlideCodes[2] = QStringLiteral("<li>");
    g->downloadTasks->push_back(std::make_unique<DownloadTask>());
    qsizetype tasksAtExit = -2;
    g->downloadRun = std::make_unique<TaskCountingRun>(&tasksAtExit);
    ReleaseGlobals();
    QCOMPARE(tasksAtExit, 1);  // the run ended while its tasks were still there
    QVERIFY(!globals());
    ReleaseGlobals();  // a second call finds nothing to free
    QVERIFY(!globals());
}

void GlobalsTest::skinWithoutKitDoesNothing() {
    QCOMPARE(ApplyWindowSkin(Skin::Main), 0u);  // no globals at all
    CreateGlobals();
    // Here the globals exist but their library has been freed, the second way to a result of 0.
    globals()->skinLibrary->Free();
    QCOMPARE(ApplyWindowSkin(Skin::Fetcher), 0u);
    ReleaseGlobals();
}

void GlobalsTest::qtButtonsSpeakChinese_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("question") << int(MessageBox::Buttons::YesNo) << QStringList{"是", "否"};
    QTest::newRow("notice") << int(MessageBox::Buttons::Ok) << QStringList{"确定"};
    QTest::newRow("confirmation") << int(MessageBox::Buttons::OkCancel) << QStringList{"确定", "取消"};
}

// The real box the program shows, whatever the locale the tests run under: start-up loads
// Qt's own Chinese texts as the program does.
void GlobalsTest::qtButtonsSpeakChinese() {
    QFETCH(int, buttons);
    QFETCH(QStringList, texts);
    const auto box = MessageBox::makeBox({QStringLiteral("按 是 则确认加入！，按 否 则取消加入"),
                                          QStringLiteral("请选择"), MessageBox::Buttons(buttons)});
    QStringList shown;
    for (QAbstractButton* b : box->buttons()) {
        // Qt puts the shortcut letter behind the word: "是(&Y)".
        QString text = b->text();
        text.remove(QRegularExpression(QStringLiteral("\\(&.\\)$")));
        shown << text;
    }
    // Both lists are sorted, so the test checks which texts appear and ignores the order of the
    // buttons.
    shown.sort();
    texts.sort();
    QCOMPARE(shown, texts);
}

void GlobalsTest::webViewMenusSpeakChinese_data() {
    QTest::addColumn<QByteArray>("english");
    QTest::addColumn<QString>("chinese");
    QTest::newRow("back") << QByteArray("Back") << QStringLiteral("后退");
    QTest::newRow("copy link") << QByteArray("Copy link address") << QStringLiteral("复制链接地址");
}

// The entries of a web view's context menu, looked up as Qt WebEngine names them: start-up
// loads its Chinese texts beside Qt's own.
void GlobalsTest::webViewMenusSpeakChinese() {
    QFETCH(QByteArray, english);
    QFETCH(QString, chinese);
    QCOMPARE(QCoreApplication::translate("RenderViewContextMenuQt", english.constData()), chinese);
}

VANTRELO_TEST_MAIN(GlobalsTest)
#include "tst_globals.moc"
