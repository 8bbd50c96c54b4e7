/*
 * Supplies test pages, generated pictures and substitute windows, all built in code or read from
 * the test pages. Addresses are formed from the port of the running TestHttpServer, so page text,
 * picture routes and expected links agree within one run. Pictures have to be served before a page
 * that shows them is loaded, and the substitute windows registered before something opens them by
 * id.
 */
#pragma once

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QTreeWidget>
#include <QWidget>

#include "TestHttpServer.h"
#include "shell/WindowIds.h"
#include "shell/WindowRegistry.h"

// Pages, pictures and stand-in target windows that the extraction window suites share.
namespace ExtractorFixture {

// The port comes from the server object, so it is asked for on each call and not kept.
inline QString host(const TestHttpServer& server) {
    return QStringLiteral("127.0.0.1:%1").arg(server.port());
}

// A page of tests/pages/products/ with the server's host put in.
inline QByteArray page(const TestHttpServer& server, const QString& file) {
    // The pages carry __HOST__ where an address needs the server. Replacing it here makes their
    // links equal to those from pictureUrl and itemUrl for the same server.
    return TestHttpServer::pageBytes(QStringLiteral("products/") + file)
        .replace("__HOST__", host(server).toLatin1());
}

// The hue moves 37 degrees per number and wraps at 360: 1 gives 37, 9 gives 333 and 10 gives 10.
// As 37 and 360 share no factor, the numbers 0 to 359 all get different hues, so a picture can be
// told by its colour.
inline QColor pictureColor(int n) { return QColor::fromHsv((n * 37) % 360, 220, 230); }

// PNG is lossless, so a decoded pixel can be compared with pictureColor for the same number.
inline QByteArray pictureBytes(int n) {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(pictureColor(n));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The pictures the pages refer to.
inline void servePictures(TestHttpServer& server, int count) {
    // Numbering starts at 1, which leaves the colour of 0 to the two page decorations below.
    for (int n = 1; n <= count; ++n)
        server.serve(QStringLiteral("/products/pic/%1.png").arg(n), pictureBytes(n), "image/png");
    server.serve(QStringLiteral("/products/spacer.gif"), pictureBytes(0), "image/png");
    server.serve(QStringLiteral("/products/new.gif"), pictureBytes(0), "image/png");
}

inline QString pictureUrl(const TestHttpServer& server, int n) {
    return QStringLiteral("http://%1/products/pic/%2.png").arg(host(server)).arg(n);
}
// The id is the base plus n, so item 3 gets id=1000000003 and every id from 0 upwards in small n
// has ten digits.
inline QString itemUrl(const TestHttpServer& server, int n) {
    return QStringLiteral("http://%1/products/item.htm?id=%2").arg(host(server)).arg(1000000000 + n);
}

// Stand-ins for the target windows while their own windows are not part of the program.
inline QWidget* withBoxes(const QStringList& names) {
    // The window is returned without a parent, so the caller takes it over; the boxes are its
    // children and are deleted with it.
    auto* w = new QWidget;
    w->resize(200, 100);
    for (const QString& name : names) {
        auto* box = new QLineEdit(w);
        box->setObjectName(name);
    }
    return w;
}

// Each id is registered only if the registry does not know it yet. A real window registered
// earlier therefore stays in force, and calling this again changes nothing.
inline void registerStandIns() {
    auto& registry = WindowRegistry::instance();
    if (!registry.knows(WindowId::ProductBlockModuleGenerator))
        WindowRegistry::add(WindowId::ProductBlockModuleGenerator, [] {
            auto* w = new QWidget;
            w->setWindowTitle(QStringLiteral("商品模块生成"));
            w->resize(547, 621);
            auto* list = new QTreeWidget(w);
            list->setObjectName(QStringLiteral("超级列表框1"));
            list->setHeaderLabels({QStringLiteral("标题"), QStringLiteral("商品价格"),
                                   QStringLiteral("商品图片"), QStringLiteral("商品链接")});
            return w;
        });
    if (!registry.knows(WindowId::LeftRightCarouselGenerator))
        WindowRegistry::add(WindowId::LeftRightCarouselGenerator, [] {
            // Two sides, four places and four fields give 32 names, the first being
            // 左边第1个图片地址_商品左右展示轮播.
            QStringList names;
            for (const char* side : {"左边", "右边"})
                for (int n = 1; n <= 4; ++n)
                    for (const char* field : {"图片地址", "图片标题", "商品链接", "商品价格"})
                        names << QString::fromUtf8(side) + QStringLiteral("第%1个").arg(n) +
                                     QString::fromUtf8(field) + QStringLiteral("_商品左右展示轮播");
            return withBoxes(names);
        });
    if (!registry.knows(WindowId::CardCarouselGenerator))
        WindowRegistry::add(WindowId::CardCarouselGenerator, [] {
            return withBoxes({QStringLiteral("商品标题1"), QStringLiteral("商品价格1"),
                              QStringLiteral("图片地址1"), QStringLiteral("商品链接1")});
        });
    if (!registry.knows(WindowId::FiveItemShowcaseGenerator))
        WindowRegistry::add(WindowId::FiveItemShowcaseGenerator, [] {
            return withBoxes({QStringLiteral("左1宝贝ID1"), QStringLiteral("左2宝贝ID1"),
                              QStringLiteral("中3宝贝ID1"), QStringLiteral("右4宝贝ID1"),
                              QStringLiteral("右5宝贝ID1")});
        });
}

}  // namespace ExtractorFixture
