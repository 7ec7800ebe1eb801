#pragma once

namespace Quib {

class FieldVisitor;
class QuibOrderHints;

// Marker of the object handed to every system's Init and Resume (the game passes its root context).
class IQuibSystemsInitData {
public:
    virtual ~IQuibSystemsInitData() = default;
};

// Base of every system. A system lists its injectable members in Fields, in declaration order:
//   void Fields(Quib::FieldVisitor& f) override { f(_createCmd, _createdEv, _towers); Base::Fields(f); }
// The same list tells the orderer which signals it reads and writes.
class IQuibSystem {
public:
    virtual ~IQuibSystem() = default;
    IQuibSystem(const IQuibSystem&) = delete;
    IQuibSystem& operator=(const IQuibSystem&) = delete;

    virtual void Fields(FieldVisitor&) {}
    // Explicit ordering wishes (Before/After another class, BeforeAll/AfterAll bands).
    virtual void OrderHints(QuibOrderHints&) const {}

protected:
    IQuibSystem() = default;
};

// The passes a system may take part in; a system derives from IQuibSystem and any of these.
class IQuibInitSystem {
public:
    // Once, on its group's first activation, before the first Resume.
    virtual void Init(IQuibSystemsInitData& initData) = 0;

protected:
    ~IQuibInitSystem() = default;
};

class IQuibRunSystem {
public:
    // Once per frame while its group is active.
    virtual void Run() = 0;

protected:
    ~IQuibRunSystem() = default;
};

class IQuibPauseSystem {
public:
    // When its group stops being the active one.
    virtual void Pause() = 0;

protected:
    ~IQuibPauseSystem() = default;
};

class IQuibResumeSystem {
public:
    // At every activation of its group, after Init on the first.
    virtual void Resume(IQuibSystemsInitData& initData) = 0;

protected:
    ~IQuibResumeSystem() = default;
};

} // namespace Quib
