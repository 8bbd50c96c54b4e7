// The tools' row loops: the picture-link replacer over 2,000 pairs and the ranking query
// over one result page of 8,000 items.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <utility>

#include "BenchReport.h"
#include "TestEnvironment.h"
#include "TestHttpServer.h"
#include "common/BoxText.h"
#include "common/MarkerPair.h"
#include "platform/net/Http.h"
#include "platform/controls/CodeBox.h"
#include "shell/WindowRegistry.h"
#include "tools/PictureLinkReplacer.h"
#include "tools/SearchRankQuery.h"

namespace {
void replacerCase(TestEnvironment& env) {
    constexpr int rows = 2000;
    QTemporaryDir folder;
    QStringList addresses;
    // Opening for writing is enough to create an empty file, and the temporary QFile closes it at
    // once. File i and address i share their number, which gives 2,000 pairs to match.
    for (int i = 1; i <= rows; ++i) {
        QFile(folder.filePath(QStringLiteral("%1.jpg").arg(i))).open(QIODevice::WriteOnly);
        addresses << QStringLiteral("https://img.alicdn.com/imgextra/i1/730001/TB%1_!!730001.jpg").arg(i);
    }
    // The trailing separator makes this the exact text in front of every file name in the code, so
    // the check below can search for it to find paths that were not replaced.
    const QString prefix = QDir::toNativeSeparators(folder.path()) + QDir::separator();
    QString code;
    for (int i = 1; i <= rows; ++i)
        code += QStringLiteral("<p><img src=\"%1%2.jpg\" style=\"width:750px\"></p>\r\n").arg(prefix).arg(i);

    auto* w = WindowRegistry::instance().open<PictureLinkReplacer>();
    control<CodeBox>(w, "编辑框1")->setText(addresses.join(QStringLiteral("\r\n")));
    control<QPushButton>(w, "按钮2")->click();
    env.dialogAnswers << folder.path();
    control<QPushButton>(w, "按钮10")->click();
    auto* box = control<CodeBox>(w, "编辑框3");

    QString result;
    // Every run puts the local paths back first, since the run before has turned them into
    // addresses. The click needs a fresh folder answer each time as well. Both belong to the
    // measured time.
    const double figure = Bench::bestMs([&] {
        box->setText(code);
        env.dialogAnswers << folder.path();
        control<QPushButton>(w, "按钮3")->click();
        result = box->text();
    });
    // The result must hold no local path and must contain the last address, which shows that the
    // replacing reached the final row. A failure aborts the program, so no figure is reported for
    // wrong output.
    if (result.contains(prefix) || !result.contains(addresses.last())) qFatal("replacer bench: wrong result");
    // The code is written here too, as in the measured runs, so that write weighs on both sides
    // and the gap between them is the replacer's own work.
    const double floor = Bench::bestMs([&] {
        box->setText(code);
        BoxText::set(box, result);
    });
    Bench::report("picture-link replacer, 2,000 rows (floor: one write of the box)", figure, floor, "ms",
                  "under 500 ms");
    env.reset();
}

QByteArray rankingPage(int items) {
    QString page =
        QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><div id=\"list-content\">\n");
    for (int i = 0; i < items; ++i) {
        // Item numbers are unique while shops repeat every 900 items. Item 907, for example, gets
        // number 41000907, shop 730007 and, from 907 % 500, a price of 407.00.
        const QString item = QString::number(41000000 + i), shop = QString::number(730000 + i % 900);
        page +=
            QStringLiteral(
                "<div class=\"item J_MouserOnverReq\" data-category=\"auctions\">\n"
                "  <div class=\"pic-box\"><a class=\"pic-link\" href=\"//item.taobao.com/item.htm?id=%1\">"
                "<span class=\"pic\"><img class=\"J_ItemPic img\" src=\"//g.alicdn.com/s.gif\" "
                "data-ks-lazyload=\"http://127.0.0.1/pictures/%1.png\" /></span></a></div>\n"
                "  <div class=\"row\" data-item=\"%1\" data-icon=\"small\"></div>\n"
                "  <div class=\"col price\">%3.00<em>元</em></div>\n"
                "  <div class=\"col dealing\" title=\"最近30天%3人付款\">%3人付款</div>\n"
                "  <h3 class=\"summary\"><a trace=\"auction\" traceNum=\"2\" "
                "href=\"http://item.taobao.com/item.htm?id=%1\" target=\"_blank\" title=\"连衣裙 款式%1\">"
                "连衣裙</a></h3>\n"
                "  <div class=\"shop\"><a "
                "href=\"http://store.taobao.com/shop/view_shop.htm?user_number_id=%2\">店主%2</a></div>\n"
                "</div>\n")
                .arg(item, shop)
                .arg(i % 500);
    }
    page += QStringLiteral("</div></body></html>\n");
    return page.toUtf8();
}

void rankingCase(TestEnvironment& env, TestHttpServer& server) {
    constexpr int items = 8000;
    server.serve(QStringLiteral("/search"), rankingPage(items), "text/html; charset=utf-8");
    auto* w = WindowRegistry::instance().open<SearchRankQuery>();
    auto* all = control<QTreeWidget>(w, "超级列表框1");
    const auto box = [w](const char* name) { return control<QLineEdit>(w, name); };
    box("编辑框4")->setText(server.url(QStringLiteral("/search?q=")));
    // This shop owns items 7, 907 and so on up to 7207, so nine of the 8,000 rows belong to it,
    // spread over the whole page.
    box("编辑框8")->setText(QStringLiteral("店主730007"));
    box("编辑框22")->setText(QStringLiteral("1"));
    int keyword = 0;
    // The keyword changes on every run (dress1, dress2, dress3). Without that the first list would
    // not be emptied between runs, and the row count checked below would no longer be that of a
    // single page.
    const double figure = Bench::bestMs([&] {
        box("编辑框9")->setText(QStringLiteral("dress%1").arg(++keyword));  // empties the first list
        box("编辑框6")->setText(QStringLiteral("0"));
        control<QPushButton>(w, "按钮1")->click();
    });
    // The count is tested first, so the last row is only looked up when it exists. Its filled
    // fifth column shows that the details were set down to the end of the page.
    if (all->topLevelItemCount() != items || all->topLevelItem(items - 1)->text(4).isEmpty())
        qFatal("ranking bench: wrong rows");

    // The floor: the page's fetch and the six cuts that list every item.
    const QString address = box("编辑框2")->text();
    const double floor = Bench::bestMs([&] {
        const QString page = Http::getText(address);
        // Only the first entry names std::pair; the element type of the whole list is deduced from
        // it. The cuts are made for their cost alone and their results are dropped.
        for (const auto& [left, right] : {std::pair{"编辑框_左边内容", "编辑框_右边内容"},
                                          {"编辑框_左边内容2", "编辑框_右边内容2"},
                                          {"编辑框_左边内容4", "编辑框_右边内容4"},
                                          {"编辑框_左边内容5", "编辑框_右边内容5"},
                                          {"编辑框_左边内容6", "编辑框_右边内容6"},
                                          {"编辑框_左边内容7", "编辑框_右边内容7"}})
            MarkerPair::fromBoxes(box(left), box(right)).all(page);
    });
    Bench::report("ranking query, one page of 8,000 items (floor: fetch and six cuts)", figure, floor, "ms",
                  "under 500 ms");
    env.reset();
}
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object comes first, so it is destroyed last, after the environment and the
    // server that are declared below it.
    QApplication app(argc, argv);
    TestEnvironment env;
    TestHttpServer server;
    replacerCase(env);
    rankingCase(env, server);
    return 0;
}
