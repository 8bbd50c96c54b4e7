#pragma once

#include <QByteArray>
#include <QList>
#include <functional>
#include <memory>
#include <vector>

// Undoes an answer's Content-Encoding as its body arrives, handing the decoded bytes on in
// pieces. A body counts as whole only when every compressed stream in it ended: zlib checks a
// gzip member's checksum and length and a zlib stream's checksum, and a raw deflate stream must
// reach its last block, so a body cut short (even one sent with a matching Content-Length)
// fails where libcurl's own decoding took it as whole.
//
// What it takes, as browsers do: "gzip" (and its old name "x-gzip"), every member of it in a
// row; "deflate", zlib-wrapped or, where the first two bytes are no zlib header, raw;
// "identity". Bytes after a finished stream that do not start another gzip member are ignored,
// as browsers ignore them: what came before was checked whole. Several encodings are undone in
// the reverse of the order the answer lists them, at most maxLayers of them.
class ContentDecoder {
public:
    // For Accept-Encoding: only what is decoded here.
    static constexpr const char* accepted = "gzip, deflate";
    // As libcurl when it decodes: a header of thousands of "gzip" must not make thousands of
    // zlib streams.
    static constexpr int maxLayers = 5;

    // Takes the decoded bytes; false stops the decoding, and decode() then fails.
    using Sink = std::function<bool(const char* data, qsizetype size)>;

    explicit ContentDecoder(Sink sink);
    ~ContentDecoder();
    ContentDecoder(const ContentDecoder&) = delete;
    ContentDecoder& operator=(const ContentDecoder&) = delete;

    // Starts a new body. encodings: the values of the answer's Content-Encoding lines, in order.
    // False when one of them is not decoded here; nothing is decoded then.
    bool start(const QList<QByteArray>& encodings);
    bool isEncoded() const { return !m_layers.empty(); }

    // False when the bytes are no sound stream of the encoding, or the sink said no.
    bool decode(const char* data, qsizetype size) {
        if (m_layers.empty()) return size == 0 || m_sink(data, size);
        m_any = m_any || size > 0;
        return feed(0, data, size);
    }

    // Every compressed stream ended (an empty body counts as whole, as browsers take it).
    bool ended() const;

private:
    struct Layer;
    bool feed(size_t layer, const char* data, qsizetype size);

    Sink m_sink;
    std::vector<std::unique_ptr<Layer>> m_layers;  // the outermost encoding first
    bool m_any = false;                            // a byte of the body came
};
