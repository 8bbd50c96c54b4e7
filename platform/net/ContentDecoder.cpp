#include "platform/net/ContentDecoder.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace {
constexpr uInt pieceBytes = 64 * 1024;  // decoded bytes handed on at a time
}

struct ContentDecoder::Layer {
    enum class Kind { Gzip, Deflate };
    enum class State {
        Sniffing,  // deflate: its first two bytes tell zlib-wrapped from raw
        Inflating,
        BetweenMembers,  // gzip: a member ended; another may follow
        Ignoring,        // the stream ended; what follows is not read
    };

    explicit Layer(Kind k) : kind(k), out(std::make_unique_for_overwrite<Bytef[]>(pieceBytes)) {}
    ~Layer() {
        if (initialised) inflateEnd(&z);
    }

    const Kind kind;
    State state = State::Sniffing;
    z_stream z{};
    bool initialised = false;
    bool holding = false;  // one byte of the two that decide is held back
    Bytef held = 0;
    const std::unique_ptr<Bytef[]> out;
};

ContentDecoder::ContentDecoder(Sink sink) : m_sink(std::move(sink)) {}

ContentDecoder::~ContentDecoder() = default;

bool ContentDecoder::start(const QList<QByteArray>& encodings) {
    m_layers.clear();
    m_any = false;
    std::vector<Layer::Kind> kinds;
    for (const QByteArray& line : encodings)
        for (const QByteArray& token : line.split(',')) {
            const QByteArray name = token.trimmed().toLower();
            if (name.isEmpty() || name == "identity") continue;
            if (name == "gzip" || name == "x-gzip")
                kinds.push_back(Layer::Kind::Gzip);
            else if (name == "deflate")
                kinds.push_back(Layer::Kind::Deflate);
            else
                return false;
            if (kinds.size() > size_t(maxLayers)) return false;
        }
    // The encoding applied last is undone first.
    for (auto kind = kinds.rbegin(); kind != kinds.rend(); ++kind) {
        auto layer = std::make_unique<Layer>(*kind);
        if (*kind == Layer::Kind::Gzip) {
            if (inflateInit2(&layer->z, MAX_WBITS + 16) != Z_OK) {
                m_layers.clear();
                return false;
            }
            layer->initialised = true;
            layer->state = Layer::State::Inflating;
        }
        m_layers.push_back(std::move(layer));
    }
    return true;
}

bool ContentDecoder::ended() const {
    return !m_any || std::all_of(m_layers.begin(), m_layers.end(), [](const std::unique_ptr<Layer>& l) {
        return l->state == Layer::State::BetweenMembers || l->state == Layer::State::Ignoring;
    });
}

bool ContentDecoder::feed(size_t index, const char* data, qsizetype size) {
    if (index == m_layers.size()) return size == 0 || m_sink(data, size);
    Layer& l = *m_layers[index];
    // zlib reads the bytes where they lie and writes into the layer's piece, handed on full.
    const auto inflateSome = [&](const Bytef* in, qsizetype length) -> qsizetype {
        l.z.next_in = const_cast<Bytef*>(in);
        l.z.avail_in = uInt(std::min<qsizetype>(length, std::numeric_limits<uInt>::max()));
        const uInt given = l.z.avail_in;
        for (;;) {
            l.z.next_out = l.out.get();
            l.z.avail_out = pieceBytes;
            const int result = inflate(&l.z, Z_NO_FLUSH);
            if (result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) return -1;
            const uInt made = pieceBytes - l.z.avail_out;
            if (made > 0 && !feed(index + 1, reinterpret_cast<const char*>(l.out.get()), made)) return -1;
            if (result == Z_STREAM_END) {
                l.state = l.kind == Layer::Kind::Gzip ? Layer::State::BetweenMembers : Layer::State::Ignoring;
                break;
            }
            if (result == Z_BUF_ERROR) break;                   // no progress: more input needed
            if (l.z.avail_in == 0 && l.z.avail_out > 0) break;  // all taken in, all given out
        }
        return qsizetype(given - l.z.avail_in);
    };

    const auto* in = reinterpret_cast<const Bytef*>(data);
    while (size > 0) {
        if (l.state == Layer::State::Ignoring) return true;
        if (l.state == Layer::State::Inflating) {
            const qsizetype used = inflateSome(in, size);
            // Short of its end zlib takes all it is given: taking nothing is a stream it cannot read.
            if (used < 0 || (used == 0 && l.state == Layer::State::Inflating)) return false;
            in += used;
            size -= used;
            continue;
        }
        // Two bytes decide, and they may come in two pieces.
        if (!l.holding && size == 1) {
            l.held = in[0];
            l.holding = true;
            return true;
        }
        const Bytef first = l.holding ? l.held : in[0];
        const Bytef second = l.holding ? in[0] : in[1];
        if (l.state == Layer::State::Sniffing) {
            const bool zlibHeader =
                (first & 0x0f) == Z_DEFLATED && (first >> 4) <= 7 && ((first << 8) | second) % 31 == 0;
            if (inflateInit2(&l.z, zlibHeader ? MAX_WBITS : -MAX_WBITS) != Z_OK) return false;
            l.initialised = true;
        } else {  // between gzip members
            if (first != 0x1f || second != 0x8b) {
                l.state = Layer::State::Ignoring;
                return true;
            }
            if (inflateReset(&l.z) != Z_OK) return false;
        }
        l.state = Layer::State::Inflating;
        if (std::exchange(l.holding, false) && inflateSome(&l.held, 1) < 0) return false;
    }
    return true;
}
