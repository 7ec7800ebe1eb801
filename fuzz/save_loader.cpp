// Feeds arbitrary bytes to the save loader: once as a whole file (frame checks first),
// once wrapped in a valid frame so the decoder of the model tree sees them too.
#include "game/Models/ModelsCtx.h"
#include "saves/QuibSerializer.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {

void Load(std::span<const std::byte> file) {
    try {
        auto model = Quib::QuibSerializer::Deserialize<Game::ModelsCtx>(file);
        if (!model) return;
        // Whatever loads must save and load again.
        auto again =
            Quib::QuibSerializer::Deserialize<Game::ModelsCtx>(Quib::QuibSerializer::Serialize(*model));
        if (!again) __builtin_trap();
    } catch (const std::exception&) {
        // A refused file is the expected outcome for almost every input.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto bytes = std::as_bytes(std::span(data, size));
    Load(bytes);
    if (size <= Quib::QuibSerializer::MAX_FILE_BYTES - Quib::QuibSerializer::HEADER_BYTES) {
        try {
            Load(Quib::QuibSerializer::Frame(bytes));
        } catch (const std::exception&) {
        }
    }
    return 0;
}
