#include <QTest>

#include "TestMain.h"
#include "shell/Globals.h"
#include "shell/Skins.h"

class GlobalsTest : public QObject {
    Q_OBJECT

private slots:
    void createdEmpty();
    void releaseFreesWhatIsHeldOnce();
    void skinWithoutKitDoesNothing();
};

void GlobalsTest::createdEmpty() {
    QVERIFY(!globals());
    CreateGlobals();
    Globals* g = globals();
    QVERIFY(g);
    QVERIFY(g->skinLibrary);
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
    QStringList order;
    g->beforeRelease.push_back([&order] { order << "stop worker"; });
    ReleaseGlobals();
    QCOMPARE(order, QStringList{"stop worker"});
    QVERIFY(!globals());
    ReleaseGlobals();  // a second call finds nothing to free
    QCOMPARE(order.size(), 1);
}

void GlobalsTest::skinWithoutKitDoesNothing() {
    QCOMPARE(ApplyWindowSkin(Skin::Main), 0u);  // no globals at all
    CreateGlobals();
    globals()->skinLibrary->Free();
    QCOMPARE(ApplyWindowSkin(Skin::Fetcher), 0u);
    ReleaseGlobals();
}

VANTRELO_TEST_MAIN(GlobalsTest)
#include "tst_globals.moc"
