/*
 * Fills a panel of links by looking up each address under a key made from the link's visible
 * caption. The captions thus double as keys: changing one in the form needs the same change in the
 * address table.
 */
#include "shell/hubs/CommonSitesPanel.h"

#include "shell/Addresses.h"
#include "shell/WindowRegistry.h"
#include "ui_CommonSitesPanel.h"

REGISTER_WINDOW(CommonSitesPanel)

CommonSitesPanel::CommonSitesPanel(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::CommonSitesPanel>()) {
    // Has to run first, since it creates the links and sets the captions read below.
    ui->setupUi(this);
    // Each link's address is kept under its caption.
    for (HyperlinkLabel* link :
         {ui->超级链接框1,  ui->超级链接框2,  ui->超级链接框3,  ui->超级链接框4,  ui->超级链接框5,
          ui->超级链接框6,  ui->超级链接框7,  ui->超级链接框8,  ui->超级链接框9,  ui->超级链接框10,
          ui->超级链接框11, ui->超级链接框12, ui->超级链接框13, ui->超级链接框14, ui->超级链接框15,
          ui->超级链接框16, ui->超级链接框17, ui->超级链接框18, ui->超级链接框19, ui->超级链接框20,
          ui->超级链接框21, ui->超级链接框22, ui->超级链接框23, ui->超级链接框24})
        link->setAddress(Addresses::of(QStringLiteral("hubs.commonSites.") + link->text()));
}

CommonSitesPanel::~CommonSitesPanel() = default;
