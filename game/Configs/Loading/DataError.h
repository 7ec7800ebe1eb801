#pragma once

#include <stdexcept>
#include <string>

namespace Game {

// Bad authored data: names the file (relative to the data folder), the JSON path in it and what was
// expected there. Start-up refuses to go on with it.
class DataError : public std::runtime_error {
public:
    DataError(std::string file, std::string path, std::string expected);

    const std::string& File() const { return _file; }
    const std::string& Path() const { return _path; }
    const std::string& Expected() const { return _expected; }

private:
    std::string _file;
    std::string _path;
    std::string _expected;
};

} // namespace Game
