/*
 * Turns what a model writes into a checked file image and back. Encode puts a presence byte and
 * the writer's output into a body, and Frame sets the 14-byte header before it; Decode lets
 * Unframe check the whole frame before the archive reads anything. A failure leaves as an
 * exception. Frame's order of fields and Unframe's literal offsets describe the same layout, so
 * they must change together.
 */
#include "saves/QuibSerializer.h"

#include "saves/QuibArchive.h"

#include <array>
#include <cstring>
#include <istream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Quib {
namespace {

constexpr std::array<std::byte, 4> Magic{std::byte{'Q'}, std::byte{'S'}, std::byte{'A'}, std::byte{'V'}};

// Entry i is the CRC register after the eight bits of i have been shifted out, lowest bit first;
// Crc32 can then take a whole byte per step.
constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr auto CrcTable = MakeCrcTable();

// Lowest byte first whatever the machine's own order: 0x0102 in two bytes becomes 02 01. Bits
// above the requested bytes are dropped.
void PutLe(std::vector<std::byte>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
}

// Does not check bounds; Unframe compares the size with HEADER_BYTES before the first call.
std::uint32_t GetLe(std::span<const std::byte> in, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value |= std::to_integer<std::uint32_t>(in[at + i]) << (8 * i);
    return value;
}

// Read-only stream over bytes already in memory, so decoding copies nothing.
class ByteSpanBuf : public std::streambuf {
public:
    explicit ByteSpanBuf(std::span<const std::byte> bytes) {
        // std::streambuf wants char*; the buffer is only ever read.
        auto* begin = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
        // The whole span is the get area and nothing refills it, so a read past its end meets end
        // of file.
        setg(begin, begin, begin + bytes.size());
    }
    std::size_t Left() const { return static_cast<std::size_t>(egptr() - gptr()); }
};

} // namespace

std::uint32_t QuibSerializer::Crc32(std::span<const std::byte> bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (auto b : bytes)
        c = CrcTable[(c ^ std::to_integer<std::uint32_t>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::vector<std::byte> QuibSerializer::Frame(std::span<const std::byte> body) {
    // The largest body is 1048576 - 14 = 1048562 bytes, which also keeps the 32-bit length below
    // exact.
    if (body.size() > MAX_FILE_BYTES - HEADER_BYTES)
        throw std::length_error("model too large to save (" + std::to_string(body.size()) + " bytes)");
    std::vector<std::byte> out;
    out.reserve(HEADER_BYTES + body.size());
    out.insert(out.end(), Magic.begin(), Magic.end());
    PutLe(out, FORMAT_VERSION, 2);
    PutLe(out, static_cast<std::uint32_t>(body.size()), 4);
    PutLe(out, Crc32(body), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::span<const std::byte> QuibSerializer::Unframe(std::span<const std::byte> file) {
    if (file.size() > MAX_FILE_BYTES)
        throw std::runtime_error("file too large (" + std::to_string(file.size()) + " bytes)");
    if (file.size() < HEADER_BYTES)
        throw std::runtime_error("file too short (" + std::to_string(file.size()) + " bytes)");
    if (std::memcmp(file.data(), Magic.data(), Magic.size()) != 0)
        throw std::runtime_error("not a save file");
    auto version = GetLe(file, 4, 2);
    if (version != FORMAT_VERSION)
        throw std::runtime_error("unsupported format version " + std::to_string(version));
    auto length = GetLe(file, 6, 4);
    auto body = file.subspan(HEADER_BYTES);
    if (length != body.size())
        throw std::runtime_error("body length " + std::to_string(length) + " does not match the " +
                                 std::to_string(body.size()) + " bytes present");
    if (GetLe(file, 10, 4) != Crc32(body)) throw std::runtime_error("checksum mismatch");
    // A view into `file`, valid only as long as the caller's bytes are.
    return body;
}

std::vector<std::byte> QuibSerializer::Encode(const Writer& write) {
    std::ostringstream stream(std::ios::binary);
    {
        // cereal promises complete output only once the archive is destroyed, hence the inner
        // scope before the text is taken.
        QuibSaveOutputArchive ar(stream, QuibSaveOutputArchive::Options::LittleEndian());
        std::uint8_t present = write ? 1 : 0;
        ar(present);
        if (write) write(ar);
    }
    auto text = std::move(stream).str();
    return Frame(std::as_bytes(std::span(text)));
}

void QuibSerializer::Decode(std::span<const std::byte> file, const Reader& read) {
    auto body = Unframe(file);
    ByteSpanBuf buffer(body);
    std::istream stream(&buffer);
    QuibSaveInputArchive ar(stream, MAX_FILE_BYTES);
    std::uint8_t present = 0;
    ar(present);
    if (present > 1) throw std::runtime_error("bad presence flag " + std::to_string(present));
    if (present == 1) read(ar);
    // Also holds without an object: a body with flag 0 must contain nothing after it.
    if (buffer.Left() != 0)
        throw std::runtime_error(std::to_string(buffer.Left()) + " bytes left after the model");
}

} // namespace Quib
