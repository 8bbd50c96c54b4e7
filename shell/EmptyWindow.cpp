/*
 * Registers a series of window ids that share one class and differ just in title, so another
 * placeholder window needs one more registration line and no new class. The constructor builds the
 * common form and then sets the title it was given, with a blank for those registered without one.
 */
#include "shell/EmptyWindow.h"

#include "shell/WindowRegistry.h"
#include "ui_EmptyWindow.h"

// The id is the text in the first argument, and the second is the expression that creates the
// window. It passes no parent, so Qt's parent ownership will not delete the window. A QString() as
// title selects the blank title in the constructor.
REGISTER_WINDOW_AS("SecuritySettings", new EmptyWindow(QStringLiteral("安全设置")))
REGISTER_WINDOW_AS("Module950Row1", new EmptyWindow(QStringLiteral("950模块一行一个商品")))
REGISTER_WINDOW_AS("Module950Row2", new EmptyWindow(QStringLiteral("950模块一行二个商品")))
REGISTER_WINDOW_AS("Module950Row3", new EmptyWindow(QStringLiteral("950模块一行三个商品")))
REGISTER_WINDOW_AS("Module950Row4", new EmptyWindow(QStringLiteral("950模块一行四个商品")))
REGISTER_WINDOW_AS("Module950Row5", new EmptyWindow(QStringLiteral("950模块一行五个商品")))
REGISTER_WINDOW_AS("Module750Row1", new EmptyWindow(QStringLiteral("750模块一行一个商品")))
REGISTER_WINDOW_AS("Module750Row2", new EmptyWindow(QStringLiteral("750模块一行二个商品")))
REGISTER_WINDOW_AS("Module750Row3", new EmptyWindow(QStringLiteral("750模块一行三个商品")))
REGISTER_WINDOW_AS("Module750Row4", new EmptyWindow(QStringLiteral("750模块一行四个商品")))
REGISTER_WINDOW_AS("Module750Row5", new EmptyWindow(QStringLiteral("750模块一行五个商品")))
REGISTER_WINDOW_AS("DividerMaker", new EmptyWindow(QStringLiteral("分隔栏目制作")))
REGISTER_WINDOW_AS("OnePicturePerRow", new EmptyWindow(QStringLiteral("一行一个图片")))
REGISTER_WINDOW_AS("ItemMainDetail", new EmptyWindow(QStringLiteral("商品主详情模块制作")))
REGISTER_WINDOW_AS("ReviewInfo", new EmptyWindow(QStringLiteral("好评信息制作")))
REGISTER_WINDOW_AS("ItemShippingInfo", new EmptyWindow(QStringLiteral("商品详情物流信息制作")))
REGISTER_WINDOW_AS("ItemFooterInfo", new EmptyWindow(QStringLiteral("商品详情尾部信息制作")))
REGISTER_WINDOW_AS("PictureMaterials", new EmptyWindow(QStringLiteral("图片素材")))
REGISTER_WINDOW_AS("TwoPicturesPerRow", new EmptyWindow(QString()))
REGISTER_WINDOW_AS("ThreePicturesPerRow", new EmptyWindow(QString()))
REGISTER_WINDOW_AS("FourPicturesPerRow", new EmptyWindow(QString()))
REGISTER_WINDOW_AS("FivePicturesPerRow", new EmptyWindow(QString()))
REGISTER_WINDOW_AS("AboutUs", new EmptyWindow(QString()))
REGISTER_WINDOW_AS("TutorialVideos", new EmptyWindow(QString()))
REGISTER_WINDOW_AS("ContactService", new EmptyWindow(QString()))

EmptyWindow::EmptyWindow(const QString& title, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::EmptyWindow>()) {
    // Comes before the title is set, because generated form code may set a title of its own, which
    // would otherwise win.
    ui->setupUi(this);
    // An empty title would show the program's name; the untitled windows show a blank.
    setWindowTitle(title.isEmpty() ? QStringLiteral(" ") : title);
}

// Defined here, where the generated form class is complete; the header just declares it, and the
// unique_ptr could not delete an incomplete type there.
EmptyWindow::~EmptyWindow() = default;
