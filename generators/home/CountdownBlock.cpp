// The countdown block of the full-screen windows: a Countdown widget layer whose row of
// ten cells shows head text, days, hours, minutes, seconds and tail text.
#include "common/Piece.h"
#include "generators/home/CarouselForm.h"
#include "generators/home/FullScreenCarouselWindow.h"

namespace {
// One cell: opening (by class), width, colour, font size, then the content when it has one.
QList<Piece> cell(const CarouselForm& f, CodeBox* opening, QWidget* width, QWidget* colour, QWidget* fontSize,
                  std::optional<Piece> content) {
    QList<Piece> pieces{opening,  width,           f.倒计时_格颜色, colour,       f.倒计时_格字体,
                        fontSize, f.倒计时_格间距, f.时间文本间距,  f.倒计时_格尾};
    if (content) pieces << *content;
    pieces << "</div>";
    return pieces;
}
}  // namespace

void FullScreenCarouselWindow::CountdownBlockBuilder() {
    const CarouselForm& f = *form;
    QList<Piece> pieces{f.倒计时_开头,
                        f.年,
                        "-",
                        f.月,
                        "-",
                        f.日,
                        " ",
                        f.时,
                        ":",
                        f.分,
                        ":",
                        f.秒,
                        f.倒计时_配置,
                        f.大图尺寸宽,
                        "px;height:",
                        f.大图尺寸高,
                        f.倒计时_图层,
                        f.时间文本距顶部,
                        "px;padding-left:",
                        f.时间文本距左部,
                        "px;\">"};
    pieces << cell(f, f.倒计时_格空, f.倒计时_首文本宽度编辑框, f.倒计时_首文本颜色, f.倒计时_首文本字号,
                   Piece(f.倒计时_首文本内容));
    const struct {
        CodeBox* opening;
        QLineEdit* unitColour;
        const char* unit;
    } units[] = {{f.倒计时_格天, f.倒计时_天的颜色, "天"},
                 {f.倒计时_格时, f.倒计时_时的颜色, "时"},
                 {f.倒计时_格分, f.倒计时_分的颜色, "分"},
                 {f.倒计时_格秒, f.倒计时_秒的颜色, "秒"}};
    for (const auto& u : units) {
        pieces << cell(f, u.opening, f.倒计时_时间宽度, f.文本颜色, f.文本字号,
                       std::nullopt);  // the widget fills it
        pieces << cell(f, u.opening, f.倒计时_时间宽度, u.unitColour, f.文本字号, Piece(u.unit));
    }
    pieces << cell(f, f.倒计时_格秒, f.倒计时_尾文本宽度编辑框, f.倒计时_尾文本颜色, f.倒计时_尾文本字号,
                   Piece(f.倒计时_尾文本内容));
    pieces << "</div>"
           << "</div>"
           << "</div>";
    Q_ASSERT(pieces.size() == 130);
    f.倒计时_汇总->setText(QString());
    f.倒计时_汇总->appendText(joinPieces(pieces));
}
