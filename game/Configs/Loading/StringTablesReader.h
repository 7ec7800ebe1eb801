#pragma once

#include "game/Configs/StringTables.h"

namespace Game {

class DataFiles;

// strings/<locale>/<table>.json for every locale and table the game shows, each with every key it asks for.
class StringTablesReader {
public:
    static void Read(DataFiles& files, StringTables& strings);
};

} // namespace Game
