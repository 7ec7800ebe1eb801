/*
 * Checks the life of services held by a services context: creation on request, a single init,
 * deferred references, finalizing, and the errors for cycles and failed inits. Each fixture
 * service writes its name to a log in the init data as its init starts, so the log shows the order
 * of inits. Some services read others from inside their own init, which produces the nested inits
 * and the cycles. The knobs travel in the same init data and must be set before the service that
 * reads them is initialised.
 */
#include "framework/Common/Error.h"
#include "framework/Services/QuibServicesContext.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ServicesFixture {

struct InitData : Quib::IQuibServicesInitData {
    std::vector<std::string> Log;
    // Knobs for the services below.
    bool RegisterLateService = false;
    // Failing reads this but does not reset it, so it keeps failing until a test clears it.
    bool FailOnce = true;
};

InitData& Data(Quib::IQuibServicesInitData& initData) {
    // A cast to a reference throws std::bad_cast on a wrong type, so there is no null to check
    // for.
    return dynamic_cast<InitData&>(initData);
}

// Self is the derived service itself. An OnInit defined there hides the empty one below and is
// chosen at compile time, without a virtual call, so its parameters must fit the call in InitImpl.
template <class Self> struct Logged : Quib::QuibServiceBase {
    void InitImpl(Quib::IQuibServicesInitData& initData, Quib::IQuibServicesContext& services) override {
        // Logged before OnInit, so a service that pulls in another one stands ahead of it in the
        // log.
        Data(initData).Log.push_back(Self::Name);
        static_cast<Self*>(this)->OnInit(Data(initData), services);
    }
    void OnInit(InitData&, Quib::IQuibServicesContext&) {}
};

struct Alpha : Logged<Alpha> {
    static constexpr const char* Name = "Alpha";
};
struct Beta : Logged<Beta> {
    static constexpr const char* Name = "Beta";
};
struct Late : Logged<Late> {
    static constexpr const char* Name = "Late";
};
// Takes a deferred Beta and reads it at once, so Beta is initialised inside Gamma's own init.
struct Gamma : Logged<Gamma> {
    static constexpr const char* Name = "Gamma";
    void OnInit(InitData& data, Quib::IQuibServicesContext& services) {
        auto beta = services.GetLazy<Beta>();
        beta.Get();
        data.Log.push_back("Gamma done");
        // GetLazy registers Late without initialising it, and the registration alone is what
        // FinalizeInit must reject.
        if (data.RegisterLateService) services.GetLazy<Late>();
    }
};
struct SelfRef : Logged<SelfRef> {
    static constexpr const char* Name = "SelfRef";
    // Its own init is still running when Get is called, which makes this the shortest possible
    // cycle.
    void OnInit(InitData&, Quib::IQuibServicesContext& services) { services.GetLazy<SelfRef>().Get(); }
};
struct CycleB;
struct CycleA : Logged<CycleA> {
    static constexpr const char* Name = "CycleA";
    // Only declared here, because the body uses CycleB, which is not yet a complete type.
    void OnInit(InitData&, Quib::IQuibServicesContext& services);
};
struct CycleB : Logged<CycleB> {
    static constexpr const char* Name = "CycleB";
    void OnInit(InitData&, Quib::IQuibServicesContext& services) { services.GetLazy<CycleA>().Get(); }
};
void CycleA::OnInit(InitData&, Quib::IQuibServicesContext& services) {
    services.GetLazy<CycleB>().Get();
}
struct Failing : Logged<Failing> {
    static constexpr const char* Name = "Failing";
    void OnInit(InitData& data, Quib::IQuibServicesContext&) {
        if (data.FailOnce) throw std::runtime_error("boom");
    }
};
// Registers Alpha and Beta without reading them.
struct Registrar : Logged<Registrar> {
    static constexpr const char* Name = "Registrar";
    void OnInit(InitData&, Quib::IQuibServicesContext& services) {
        services.GetLazy<Beta>();
        // If Alpha is already registered, it keeps its earlier place and this call adds nothing.
        services.GetLazy<Alpha>();
    }
};

} // namespace ServicesFixture

namespace {

using namespace ServicesFixture;
using Strings = std::vector<std::string>;
using State = Quib::QuibServiceBase::EState;

class Services : public testing::Test {
protected:
    // Must stay declared before the context, which is constructed from it and destroyed ahead of
    // it. Each test gets a new fixture, so logs and knobs do not carry over.
    InitData data;
    Quib::QuibServicesContext services{data};

    // Catches Quib::Error only; an exception of another type goes on to the test framework and
    // fails the test.
    template <class F> std::string ErrorOf(F&& action) {
        try {
            action();
        } catch (const Quib::Error& error) {
            return error.what();
        }
        return "no error";
    }
};

TEST_F(Services, GetCreatesAndInitialisesOnceInRequestOrder) {
    Beta& beta = services.Get<Beta>();
    Alpha& alpha = services.Get<Alpha>();
    EXPECT_EQ(&services.Get<Beta>(), &beta);
    EXPECT_EQ(&services.Get<Alpha>(), &alpha);
    EXPECT_EQ(beta.State(), State::Inited);
    // Four Get calls leave two entries, so asking again does not run the init again.
    EXPECT_EQ(data.Log, (Strings{"Beta", "Alpha"}));
    EXPECT_EQ(services.Count(), 2u);
}

TEST_F(Services, DeferredReferencesResolveToOneServiceOnFirstRead) {
    auto first = services.GetLazy<Alpha>();
    auto second = services.GetLazy<Alpha>();
    EXPECT_TRUE(data.Log.empty()) << "registering does not initialise";
    Alpha& resolved = first.Get();
    EXPECT_EQ(&second.Get(), &resolved);
    EXPECT_EQ(&services.Get<Alpha>(), &resolved);
    EXPECT_EQ(data.Log, (Strings{"Alpha"}));
}

TEST_F(Services, ReadingADeferredReferenceInsideAnInitInitialisesTheOtherThere) {
    services.Get<Gamma>();
    EXPECT_EQ(data.Log, (Strings{"Gamma", "Beta", "Gamma done"}));
}

TEST_F(Services, FinalizeInitInitialisesUnreadServicesInRegistrationOrder) {
    auto lazyAlpha = services.GetLazy<Alpha>();
    services.Get<Registrar>(); // registers Beta (new) after Alpha
    EXPECT_EQ(data.Log, (Strings{"Registrar"}));
    services.FinalizeInit();
    // Alpha was registered by the test before Registrar ran, and Beta by Registrar's init, hence
    // this order. Registrar itself is already initialised and is passed over.
    EXPECT_EQ(data.Log, (Strings{"Registrar", "Alpha", "Beta"}));
    lazyAlpha.Get();
    services.FinalizeInit();
    EXPECT_EQ(data.Log, (Strings{"Registrar", "Alpha", "Beta"})) << "nothing is initialised twice";
}

TEST_F(Services, CyclesReportTheServiceReachedTwice) {
    EXPECT_EQ(ErrorOf([&] { services.Get<SelfRef>(); }),
              "services ServicesFixture::SelfRef is already initing, perhaps, there is some cycling "
              "dependencies in init");
    // CycleA starts, reads CycleB, and CycleB reads CycleA again. The error names CycleA, the
    // service found still initialising, not CycleB, which asked for it.
    EXPECT_EQ(ErrorOf([&] { services.Get<CycleA>(); }),
              "services ServicesFixture::CycleA is already initing, perhaps, there is some cycling "
              "dependencies in init");
}

TEST_F(Services, FailedInitLeavesTheServiceInitingForGood) {
    EXPECT_THROW(services.Get<Failing>(), std::runtime_error);
    // With the knob cleared a second init would succeed, so the error below shows that none is
    // attempted.
    data.FailOnce = false;
    EXPECT_EQ(ErrorOf([&] { services.Get<Failing>(); }),
              "services ServicesFixture::Failing is already initing, perhaps, there is some cycling "
              "dependencies in init");
}

TEST_F(Services, InitialisingTwiceIsRejected) {
    Alpha& alpha = services.Get<Alpha>();
    // Calls Init directly, past the context, so the service's own state check has to answer.
    EXPECT_EQ(ErrorOf([&] { alpha.Init(data, services); }),
              "service ServicesFixture::Alpha is already inited");
}

TEST_F(Services, RegisteringDuringFinalizeInitIsAnError) {
    data.RegisterLateService = true;
    // Only registers Gamma. Its init, and the registration of Late inside it, therefore happen
    // during FinalizeInit.
    services.GetLazy<Gamma>();
    EXPECT_EQ(ErrorOf([&] { services.FinalizeInit(); }),
              "service ServicesFixture::Late was registered while the services were being finalized");
}

} // namespace
