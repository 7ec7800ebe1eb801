#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace cereal {
class PortableBinaryOutputArchive;
}

namespace Quib {

class QuibSaveInputArchive;

// The byte layout of a save file. The model tree goes through cereal's portable binary
// archive; around it sits a small frame so that a damaged file is recognised before a
// single field is decoded:
//   "QSAV" | format version (u16) | body length (u32) | CRC-32 of the body (u32) | body
// all little-endian. A file is at most MAX_FILE_BYTES long; anything larger is refused
// unread. The body starts with a presence byte, so a stored "no object" is representable.
// Every failure is thrown as an exception whose what() names the problem.
class QuibSerializer {
public:
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{1} << 20;
    static constexpr std::uint16_t FORMAT_VERSION = 1;
    static constexpr std::size_t HEADER_BYTES = 14;

    // T is a record with `template <class Archive> void serialize(Archive&)` instantiated
    // for both archive types.
    template <class T> static std::vector<std::byte> Serialize(const T& model) {
        return Encode([&model](cereal::PortableBinaryOutputArchive& ar) {
            // The records share one member for both directions; writing does not modify.
            const_cast<T&>(model).serialize(ar);
        });
    }

    // Returns null when the file holds "no object".
    template <class T> static std::unique_ptr<T> Deserialize(std::span<const std::byte> file) {
        std::unique_ptr<T> model;
        Decode(file, [&model](QuibSaveInputArchive& ar) {
            model = std::make_unique<T>();
            model->serialize(ar);
        });
        return model;
    }

    using Writer = std::function<void(cereal::PortableBinaryOutputArchive&)>;
    using Reader = std::function<void(QuibSaveInputArchive&)>;

    // A framed file whose body holds the presence byte and what `write` produced;
    // `write` null gives the "no object" file.
    static std::vector<std::byte> Encode(const Writer& write);
    // Checks the frame, then calls `read` when the body says an object is present.
    // Throws on a bad frame, a decoding error or bytes left over.
    static void Decode(std::span<const std::byte> file, const Reader& read);

    static std::vector<std::byte> Frame(std::span<const std::byte> body);
    // The body of a well-formed file; throws when the frame does not hold.
    static std::span<const std::byte> Unframe(std::span<const std::byte> file);
    static std::uint32_t Crc32(std::span<const std::byte> bytes);
};

} // namespace Quib
