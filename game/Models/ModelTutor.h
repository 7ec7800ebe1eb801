#pragma once

namespace Game {

class ModelTutor {
public:
    bool IsCompleted = false;
    int CurrStep = 0; // index of the current tutorial location

    template <class Archive> void serialize(Archive& ar);
};

} // namespace Game
