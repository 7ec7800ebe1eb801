#pragma once

#include "framework/Systems/IQuibSystem.h"

#include <string>
#include <vector>

namespace ContextFixture {

using Log = std::vector<std::string>;

// Systems that write every pass they take part in to a shared log as "<pass>:<name>".
class Recorder : public Quib::IQuibSystem {
public:
    Recorder(Log& log, std::string name) : _log(log), _name(std::move(name)) {}

protected:
    void Note(const char* pass) { _log.push_back(std::string(pass) + ":" + _name); }

private:
    Log& _log;
    std::string _name;
};

class InitRunResume : public Recorder,
                      public Quib::IQuibInitSystem,
                      public Quib::IQuibRunSystem,
                      public Quib::IQuibResumeSystem {
public:
    using Recorder::Recorder;
    void Init(Quib::IQuibSystemsInitData&) override { Note("Init"); }
    void Run() override { Note("Run"); }
    void Resume(Quib::IQuibSystemsInitData&) override { Note("Resume"); }
};

class AllPasses : public InitRunResume, public Quib::IQuibPauseSystem {
public:
    using InitRunResume::InitRunResume;
    void Pause() override { Note("Pause"); }
};

class RunOnly : public Recorder, public Quib::IQuibRunSystem {
public:
    using Recorder::Recorder;
    void Run() override { Note("Run"); }
};

} // namespace ContextFixture
