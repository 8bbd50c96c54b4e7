#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include "platform/net/ContentDecoder.h"

// One GET through libcurl, driven by the event loop of the thread that made it: it has no
// thread of its own, and ending it closes its connection at once, so a server that never
// stops sending costs nothing once its transfer is over. Redirects are followed one hop at a
// time under the session's policy (Session), each hop checked before it is asked for. A
// request that a dead kept-alive connection spoilt is made once more on a fresh one. Each
// failure is logged once under the network's category. libcurl rejects a broken chunk or a
// short body; the header bytes are bounded here, and the body's content encoding is undone here
// (ContentDecoder), so a compressed body counts only when its stream ended and an encoding not
// decoded here fails the transfer.
class CurlTransfer : public QObject {
    Q_OBJECT

public:
    struct Options {
        QUrl url;                    // an http or https address (WebAddress::parse)
        int silenceMs = 20000;       // no byte for this long, headers included, fails it
        int deadlineMs = 30000;      // the whole transfer, every hop
        QString userName, password;  // sent only when both are set, and only to that origin
    };

    // The final answer's head, once its header lines are in.
    struct Head {
        long status = 0;
        qint64 announcedLength = -1;  // -1 when none was announced
        bool encoded = false;         // a content encoding: the length is not the body's
        QByteArray contentType;
    };

    ~CurlTransfer() override;

    bool isRunning() const { return m_easy != nullptr; }
    // Ends the transfer without a word; ended() is not called.
    virtual void cancel();
    // Ends every transfer of this thread without a word and lets libcurl's shared state go.
    static void endAll();

protected:
    CurlTransfer();
    // Starts; false (and nothing running) when the session or libcurl refused the transfer.
    bool start(const Options& options);

    // These two run inside libcurl: they may not end or start transfers, nor call anything that
    // might. False fails the transfer.
    virtual bool headReceived(const Head& head) = 0;                  // a 2xx answer only
    virtual bool bodyReceived(const char* data, qsizetype size) = 0;  // decoded bytes

    // These run from the event loop: they may do anything, deleting the transfer included.
    // delivered() comes after one or more calls of the two above; ended() once, at the end,
    // after a last delivered(). ok: the whole body arrived, as announced, with a 2xx status.
    virtual void delivered() {}
    virtual void ended(bool ok) = 0;

private:
    friend class CurlMulti;
    static size_t onHeaderLine(char* data, size_t size, size_t count, void* self);
    static size_t onBody(char* data, size_t size, size_t count, void* self);
    void noteActivity();
    void done(int result);
    bool ask(const QUrl& hop, bool fresh);
    void fail(const char* why);
    void finish(bool ok);
    void release();
    void noteNews();

    void* m_easy = nullptr;  // CURL*
    QTimer m_silence;
    Options m_options;
    QDeadlineTimer m_deadline;
    QUrl m_hop;                 // the address being asked for
    int m_hops = 0;             // redirects followed
    bool m_afterHttps = false;  // a hop was https
    bool m_fresh = false;       // this hop was asked for once more, on a fresh connection
    QByteArray m_location;      // the answer being read redirects there
    ContentDecoder m_decoder;
    qsizetype m_headerBytes = 0;      // of the answer being read
    bool m_head = false;              // the answer being read is the page, and its head was taken
    bool m_refused = false;           // a hook said no: the transfer fails, whatever libcurl says
    const char* m_refusal = nullptr;  // why, for the failure's log line
    bool m_news = false;              // bytes or a head came that delivered() is still to tell
    char m_error[256] = {};           // libcurl's words for a failure (CURL_ERROR_SIZE)
};
