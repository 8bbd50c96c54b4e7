#pragma once

#include <QWidget>
#include <memory>

namespace Ui {
class MessengerOnlineCodeBuilder;
}

// Looks a messenger name up on the marketplace's shop search and builds the web-chat link,
// the status-picture addresses and two contact buttons from the nick found there.
class MessengerOnlineCodeBuilder : public QWidget {
    Q_OBJECT

public:
    explicit MessengerOnlineCodeBuilder(QWidget* parent = nullptr);
    ~MessengerOnlineCodeBuilder() override;

private slots:
    void GenerateMessengerCodes();
    void CopyStyle2Code();
    void CopyChatLink();
    void CopyStyle2PictureUrl();
    void CopyStyle3Code();
    void CopyStyle3PictureUrl();

private:
    bool FetchMessengerNick();
    void BuildChatLink();
    void BuildStatusPictureUrl();
    void BuildMessengerOnlineCode();

    const std::unique_ptr<Ui::MessengerOnlineCodeBuilder> ui;
};
