/*
 * Puts pictures and markup on the system clipboard and reads them back; the setters look at the
 * clipboard afterwards to report whether the content arrived.
 */
#include "tools/DocumentClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace DocumentClipboard {

bool setImage(const QImage& image) {
    QClipboard* c = QGuiApplication::clipboard();
    if (!c || image.isNull()) return false;
    c->setImage(image);
    return c->mimeData() && c->mimeData()->hasImage();
}

QImage image() {
    QClipboard* c = QGuiApplication::clipboard();
    return c ? c->image() : QImage();
}

bool setHtml(const QString& html, const QString& text) {
    QClipboard* c = QGuiApplication::clipboard();
    if (!c) return false;
    auto* data = new QMimeData;
    data->setHtml(html);
    data->setText(text);
    // The clipboard takes ownership of data, so it is not deleted here.
    c->setMimeData(data);
    return c->mimeData() && c->mimeData()->html() == html;
}

QString html() {
    QClipboard* c = QGuiApplication::clipboard();
    const QMimeData* data = c ? c->mimeData() : nullptr;
    if (!data) return {};
    if (data->hasHtml()) return data->html();
    // Escaping comes before the breaks are added, or their own brackets would be escaped. "\r\n"
    // goes first so that it gives one <br>.
    QString text = data->text().toHtmlEscaped();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("<br>")).replace(u'\n', QStringLiteral("<br>"));
    return text;
}

}  // namespace DocumentClipboard
