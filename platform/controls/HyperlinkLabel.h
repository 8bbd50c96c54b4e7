#pragma once

#include <QLabel>

// A caption that opens its address in the default browser when clicked.
class HyperlinkLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString address READ address WRITE setAddress)

public:
    explicit HyperlinkLabel(QWidget* parent = nullptr);

    QString address() const { return m_address; }
    void setAddress(const QString& address) { m_address = address; }

    // Acts as a click: opens the address.
    void activate();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString m_address;
};
