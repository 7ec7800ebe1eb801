#pragma once
#include <cereal/archives/portable_binary.hpp>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Quib {

// Reading side of the save format. Every length read from a file is charged against a
// byte budget before anything is allocated, so a hostile length prefix fails cleanly
// instead of asking the allocator for gigabytes.
class QuibSaveInputArchive : public cereal::PortableBinaryInputArchive {
public:
    QuibSaveInputArchive(std::istream& stream, std::size_t budgetBytes)
        : cereal::PortableBinaryInputArchive(stream), _budget(budgetBytes) {}

    void Spend(std::size_t count, std::size_t unitBytes) {
        if (unitBytes != 0 && count > _budget / unitBytes)
            throw std::runtime_error("length " + std::to_string(count) + " exceeds the file's size limit");
        _budget -= count * unitBytes;
    }

private:
    std::size_t _budget;
};

using QuibSaveOutputArchive = cereal::PortableBinaryOutputArchive;

// Field helpers shared by every persisted record: one function per field shape, the
// same code path for writing and reading. Records declare
// `template <class Archive> void serialize(Archive&)` and call these.
class QuibArchive {
public:
    template <class Archive> static constexpr bool IsLoading = Archive::is_loading::value;

    // A bool travels as one byte, 0 or 1; anything else is a corrupt file (and would
    // be undefined behaviour if copied into a bool).
    template <class Archive> static void Bool(Archive& ar, bool& value) {
        std::uint8_t byte = value ? 1 : 0;
        ar(byte);
        if constexpr (IsLoading<Archive>) {
            if (byte > 1) throw std::runtime_error("bad bool value " + std::to_string(byte));
            value = byte == 1;
        }
    }

    template <class Archive, class E>
    requires std::is_enum_v<E>
    static void Enum(Archive& ar, E& value) {
        auto raw = static_cast<std::int32_t>(value);
        ar(raw);
        if constexpr (IsLoading<Archive>) value = static_cast<E>(raw);
    }

    template <class Archive> static void Str(Archive& ar, std::string& value) {
        auto size = static_cast<std::uint64_t>(value.size());
        ar(size);
        if constexpr (IsLoading<Archive>) {
            ar.Spend(static_cast<std::size_t>(size), 1);
            value.resize(static_cast<std::size_t>(size));
        }
        ar(cereal::binary_data(value.data(), value.size()));
    }

    // An absent sub-record is a presence byte of 0.
    template <class Archive, class T> static void Ptr(Archive& ar, std::unique_ptr<T>& value) {
        std::uint8_t present = value ? 1 : 0;
        ar(present);
        if constexpr (IsLoading<Archive>) {
            if (present > 1) throw std::runtime_error("bad presence flag " + std::to_string(present));
            value.reset();
            if (present == 0) return;
            ar.Spend(1, sizeof(T));
            value = std::make_unique<T>();
        }
        if (value) value->serialize(ar);
    }

    template <class Archive, class T> static void Vec(Archive& ar, std::vector<T>& value) {
        auto size = static_cast<std::uint64_t>(value.size());
        ar(size);
        if constexpr (IsLoading<Archive>) {
            ar.Spend(static_cast<std::size_t>(size), sizeof(T));
            value.assign(static_cast<std::size_t>(size), T{});
        }
        for (auto& item : value)
            item.serialize(ar);
    }

    template <class Archive, class T> static void OptVec(Archive& ar, std::optional<std::vector<T>>& value) {
        std::uint8_t present = value ? 1 : 0;
        ar(present);
        if constexpr (IsLoading<Archive>) {
            if (present > 1) throw std::runtime_error("bad presence flag " + std::to_string(present));
            value.reset();
            if (present == 0) return;
            value.emplace();
        }
        if (value) Vec(ar, *value);
    }
};

} // namespace Quib
