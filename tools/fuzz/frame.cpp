/*
 * Checks the splitting of a byte stream into frames against arbitrary bytes. The first byte of an
 * input sets the piece size and the others are the stream, which is split once in pieces and once
 * whole; both must give the same frames and the same oversized state. The frames are then encoded
 * again and compared with the start of the stream, and their bodies are read as fields. What is
 * left over must not hold a complete frame.
 */
#include "wire/frame.h"

#include "fuzz/targets.h"
#include "wire/fields.h"

namespace fuzz {
namespace {

using Frames = std::vector<wire::Frame>;

/// Reads the body as fields of every kind, in an order that the body itself gives.
void readFields(std::string_view body) {
    wire::Reader reader(body);
    // Each round uses up at least the byte that picks the kind, so the loop ends for any body. A
    // byte of 8 gives 8 % 6 = 2 and reads an Int64; the values are dropped, as only the reading is
    // tried.
    while (!reader.atEnd() && !reader.oversized()) {
        switch (static_cast<std::uint8_t>(reader.readByte()) % 6) {
        case 0:
            reader.readShort();
            break;
        case 1:
            reader.readInt();
            break;
        case 2:
            reader.readInt64();
            break;
        case 3:
            reader.readString();
            break;
        case 4:
            reader.readBinary();
            break;
        default: {
            std::vector<wire::Int> list;
            reader(list);
        }
        }
    }
}

// The piece must be at least 1, or the loop would not move on. A stream of 10 bytes with piece 4
// arrives as 4, 4 and 2 bytes. After each piece next is called until it has nothing more, since
// one piece can complete several frames.
Frames splitInto(std::string_view stream, std::size_t piece, bool& oversized) {
    wire::FrameSplitter splitter;
    Frames frames;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        splitter.feed(stream.substr(at, piece));
        while (auto frame = splitter.next())
            frames.push_back(std::move(*frame));
    }
    oversized = splitter.oversized();
    return frames;
}

class FrameTarget : public Target {
public:
    std::vector<std::string> seeds() override {
        wire::Writer numbers;
        numbers(wire::Int{7}, wire::Int{8});
        const wire::Frame login{.command = 0x116, .version = 1, .gameId = 2, .body = numbers.body()};
        wire::Writer compressed;
        compressed.writeBinary(std::string(300, 'a'));
        const wire::Frame packed{.command = 0x2001, .body = compressed.body()};
        const wire::Frame empty{.command = 0x1041};
        wire::Writer writer;
        writer(wire::Int{3}, std::string("ab"), std::vector<wire::Int>{1, 2, 3}, wire::Int64{-1});
        const wire::Frame fields{.command = 0x1001, .version = 1, .body = writer.body()};
        // Joins encoded frames without anything between them, as they follow each other in a
        // stream. One seed keeps at most the first 20 bytes of such a text, so that a stream
        // ending early is among the inputs.
        const auto join = [](std::initializer_list<wire::Frame> frames) {
            std::string bytes;
            for (const wire::Frame& frame : frames)
                bytes += wire::encodeFrame(frame);
            return bytes;
        };
        // The first byte gives the size of the pieces that the stream arrives in.
        return {std::string(1, '\0') + join({login}), "\x03" + join({login, packed, empty}),
                "\x07" + join({fields, empty}), "\x01" + join({packed}).substr(0, 20)};
    }

    void feed(std::string_view input) override {
        if (input.empty())
            return;
        // The cast keeps the remainder from being negative, and the result lies between 1 and 32:
        // a byte of 0 gives pieces of 1 byte, 35 gives 4.
        const std::size_t piece = static_cast<std::uint8_t>(input[0]) % 32 + 1;
        const std::string_view stream = input.substr(1);
        bool oversized = false;
        const Frames frames = splitInto(stream, piece, oversized);
        bool wholeOversized = false;
        require(splitInto(stream, stream.size() + 1, wholeOversized) == frames && wholeOversized == oversized,
                "the frames depend on how the stream was cut");

        std::string rebuilt;
        for (const wire::Frame& frame : frames) {
            rebuilt += wire::encodeFrame(frame);
            readFields(frame.body);
        }
        // Frames come from the front of the stream without gaps, so their encodings joined in
        // order must equal its first bytes.
        require(stream.starts_with(rebuilt), "a frame does not give back its bytes");
        const std::string_view rest = stream.substr(rebuilt.size());
        // The stream may end inside a frame. A remainder with a full header starts with the
        // announced size, and must be shorter than header plus that size: with 10 announced, at
        // most 9 bytes may follow the header. After an oversized frame the remainder is not
        // judged.
        if (!oversized && rest.size() >= wire::kHeaderSize) {
            const auto announced = wire::decode<std::uint32_t>(rest);
            require(rest.size() < wire::kHeaderSize + announced, "a whole frame was left in the stream");
        }
    }
};

} // namespace

std::unique_ptr<Target> makeFrameTarget() {
    return std::make_unique<FrameTarget>();
}

} // namespace fuzz
