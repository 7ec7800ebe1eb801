/*
 * Formats the error text as "file: path: expected ...", with "/" for an empty path, which means
 * the whole document.
 */
#include "game/Configs/Loading/DataError.h"

namespace Game {

namespace {

std::string Compose(const std::string& file, const std::string& path, const std::string& expected) {
    return file + ": " + (path.empty() ? std::string("/") : path) + ": expected " + expected;
}

} // namespace

// The base class is initialised first, so Compose reads the strings before they are moved.
DataError::DataError(std::string file, std::string path, std::string expected)
    : std::runtime_error(Compose(file, path, expected)), _file(std::move(file)), _path(std::move(path)),
      _expected(std::move(expected)) {}

} // namespace Game
